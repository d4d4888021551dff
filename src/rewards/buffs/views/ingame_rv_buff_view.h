#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/scene/asset.h"
#include "foundation/ui/ui_base.h"
#include "rewards/buffs/rv_buff_inst.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
class Sprite;
}  // namespace Engine

namespace Tarnwick {

/// The small picture of one buff, which is lit and moves while the buff runs.
class RVBuffIconView : public Quillane::UIBase {
public:
    void Init(const IRewardBuff& buff);
    /// Nothing before `Init`.
    void Refresh();

private:
    void ShowState();

    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Animator> _animator;  ///< On an object of its own, which is active only while the buff runs.

    const IRewardBuff* _buff = nullptr;
    Engine::Asset<Engine::Sprite> _activatedSprite;
    Engine::Asset<Engine::Sprite> _deactivatedSprite;
    bool _isShownActivated = false;

    ENGINE_COMPONENT(RVBuffIconView, Quillane::UIBase, _image, _animator)
};

/// The widgets of `IngameRVBuffView`.
class IngameRVBuffView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Button> BTN_RVBuff;
    Engine::Ref<Engine::CanvasGroup> CVG_Button;
    Engine::Ref<Engine::CanvasGroup> CVG_Contents;
    Engine::Ref<Engine::RectTransform> RTF_IngameRVBuffView;
    Engine::Ref<Engine::RectTransform> RTF_RVBuff;
    Engine::Ref<Engine::RectTransform> RTF_Onboarding_RVBuff;

    ENGINE_COMPONENT(IngameRVBuffView_Base, Quillane::UIBase, BTN_RVBuff, CVG_Button, CVG_Contents,
                     RTF_IngameRVBuffView, RTF_RVBuff, RTF_Onboarding_RVBuff)
};

/// The HUD button that opens the buffs' popup and shows which of them run.
class IngameRVBuffView : public IngameRVBuffView_Base {
public:
    Engine::RectTransform* ButtonRect() const { return RTF_RVBuff; }

    void Init(std::span<const RVBuffInst> buffs, std::function<void()> onClick);
    void Refresh();
    void ShowBuffButton();
    void HideBuffButton();
    void ShowRoot();
    void HideRoot();
    void StartOnboarding();
    void OnButtonEvent(Engine::Button& button) override;

private:
    std::vector<Engine::Ref<RVBuffIconView>> _iconViews;

    std::function<void()> _onClick;

    ENGINE_COMPONENT(IngameRVBuffView, IngameRVBuffView_Base, _iconViews)
};

}  // namespace Tarnwick
