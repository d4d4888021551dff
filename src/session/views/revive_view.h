#pragma once

#include <functional>

#include "foundation/ui/ui_base.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine

namespace Tarnwick {

/// How a revive is paid for.
enum class EPayment : int {
    Unknown = -1,
    Free = 1,
    Ads = 2,
    Gem = 3,
};

/// The widgets of `ReviveView`.
class ReviveView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Button> BTN_RV, BTN_Gem, BTN_Free, BTN_Skip;
    Engine::Ref<Engine::CanvasGroup> CVG_Top, CVG_Middle, CVG_Bottom;
    Engine::Ref<Engine::SceneObject> GO_Root;
    Engine::Ref<Engine::Image> IMG_FillBg, IMG_Fill;
    Engine::Ref<Engine::Label> TMP_Subtitle, TMP_Timer, TMP_Desc, TMP_RemainingCount, TMP_GemCost;

    ENGINE_COMPONENT(ReviveView_Base, Quillane::UIBase, BTN_RV, BTN_Gem, BTN_Free, BTN_Skip, CVG_Top, CVG_Middle,
                     CVG_Bottom, GO_Root, IMG_FillBg, IMG_Fill, TMP_Subtitle, TMP_Timer, TMP_Desc, TMP_RemainingCount,
                     TMP_GemCost)
};

/// Offers a fallen dinosaur another chance, against a countdown.
class ReviveView : public ReviveView_Base {
public:
    /// Answers through `done` whether the dinosaur was revived.
    using ReviveRequest = std::function<void(EPayment payment, std::function<void(bool)> done)>;

    /// With `isFree` the first offer is a gift. The view starts hidden.
    void Init(bool isFree, int gemCost, ReviveRequest onTryRevive, std::function<void()> onSkip);
    void Show(bool isGemReviveAvailable);
    void Hide();

    /// True once the countdown has faded in.
    bool IsTimerViewShowing() const;
    /// True while a payment is under way.
    bool IsLockButton() const { return _isLockButton; }
    /// `progress` is the share of the time that has run out.
    void SetTime(float progress, int remainingTime);
    /// Shows how many of the day's chances are left.
    void SetCount(int count, int countLimit);

    void OnButtonEvent(Engine::Button& button) override;

private:
    void SetFree(bool isFree);
    void Pay(EPayment payment);

    bool _isShowing = false;
    bool _isLockButton = false;
    int _cachedRemainingTime = 0;
    ReviveRequest _onTryRevive;
    std::function<void()> _onSkip;

    ENGINE_COMPONENT(ReviveView, ReviveView_Base)
};

}  // namespace Tarnwick
