#pragma once

#include <functional>
#include <vector>

#include "data/kinds/currency_type.h"
#include "engine/scene/asset.h"
#include "foundation/ui/ui_base.h"

namespace Engine {
class Animator;
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace Tarnwick {

namespace Legacy {
class ProgressView;
}
class IRewardInst;

/// The button of the video offer. It slides in while the offer is active and hurries as its time runs out.
class RVButton : public Quillane::UIBase {
public:
    using PressHandler = std::function<void(const IRewardInst&)>;

    /// The picture of one currency.
    struct IconInfo {
        ECurrencyType CurrencyType = ECurrencyType::Unknown;
        Engine::Asset<Engine::Sprite> Icon;

        ENGINE_FIELDS(IconInfo, CurrencyType, Icon)
    };

    void Init(IRewardInst& offer, PressHandler onPress);
    void OnButtonEvent(Engine::Button& button) override;

private:
    /// The values of the animator's "iState".
    enum EState { NeverShown = 0, Shown = 1, Hidden = 2 };

    static constexpr float HURRIED_SPEED = 3.0f;

    void Update() override;
    void ShowOffer();

    std::vector<IconInfo> _iconInfos;
    float _redLimit = 0.3f;  ///< The elapsed share from which the gauge is red.
    Engine::Color _normalColor;
    Engine::Color _redColor;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Animator> _iconAnimator;
    Engine::Ref<Legacy::ProgressView> _progressView;
    Engine::Ref<Engine::Label> _priceText;
    Engine::Ref<Engine::Image> _icon;

    Engine::Ref<IRewardInst> _offer;
    PressHandler _onPress;

    ENGINE_COMPONENT(RVButton, Quillane::UIBase, _iconInfos, _redLimit, _normalColor, _redColor, _button, _animator,
                     _iconAnimator, _progressView, _priceText, _icon)
};

}  // namespace Tarnwick
