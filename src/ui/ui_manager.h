#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Tarnwick {

class BottomUIView;
class CheatView;
class DamageView;
class FadeInOutView;
class IPlayableCharacter;
class MiddleUIView;
class OptionPopupView;
class PanelJoypad;
class TextView;
class TopUIView;
class TreasureBoxIndicatorView;
class TreasureBoxPopupView;
struct HPData;

/// Holds the views of the play screen; the session's states show and hide them through it.
///
/// A request for a view that is absent does nothing.
class UIManager : public Engine::Component {
public:
    /// Leaves the top strip hidden, the options closed and the scene uncovered.
    void Init(IPlayableCharacter* player, Engine::Transform* fromTarget, bool isOnboardingDone);
    /// Keeps only the options and the treasure-box views.
    void Release();

    MiddleUIView* GetMiddleUIView() const { return _middleUIView; }
    BottomUIView* GetBottomUIView() const { return _bottomUIView; }
    TextView* GetTextView() const { return _textView; }
    PanelJoypad* Joypad() const { return _panelJoypad; }
    OptionPopupView* OptionView() const { return _optionPopupView; }
    TreasureBoxPopupView* GetTreasureBoxPopupView() const { return _treasureBoxPopupView; }
    TreasureBoxIndicatorView* GetTreasureBoxIndicatorView() const { return _treasureBoxIndicatorView; }

    void Show_InGameView();
    void Hide_InGameView();
    void Show_TopView();
    void Hide_TopView();
    void Show_MiddleUIView();
    void Hide_MiddleUIView();
    void Show_BottomUIView();
    void Hide_BottomUIView();

    void EnableJoypad(bool isEnable);
    void Show_DamageView();
    void OnChangedHP(const HPData& hpData);
    void Refresh_AbilityBtn();
    void Show_AbilityBtn();
    void Show_ShopBtn();

    /// Uncovers the scene.
    void FadeIn(bool immediate, std::function<void()> doneCallback = {});
    /// Covers the scene.
    void FadeOut(bool immediate, std::function<void()> doneCallback = {});

private:
    Engine::Ref<Engine::RectTransform> _canvas;
    Engine::Ref<PanelJoypad> _panelJoypad;
    Engine::Ref<TopUIView> _topUIView;
    Engine::Ref<MiddleUIView> _middleUIView;
    Engine::OptionalRef<BottomUIView> _bottomUIView;
    Engine::OptionalRef<CheatView> _cheatView;
    Engine::OptionalRef<TextView> _textView;
    Engine::OptionalRef<DamageView> _damageView;
    Engine::Ref<OptionPopupView> _optionPopupView;
    Engine::OptionalRef<FadeInOutView> _fadeInOutView;
    Engine::OptionalRef<TreasureBoxPopupView> _treasureBoxPopupView;
    Engine::Ref<TreasureBoxIndicatorView> _treasureBoxIndicatorView;

    ENGINE_COMPONENT(UIManager, Engine::Component, _canvas, _panelJoypad, _topUIView, _middleUIView, _bottomUIView,
                     _cheatView, _textView, _damageView, _optionPopupView, _fadeInOutView, _treasureBoxPopupView,
                     _treasureBoxIndicatorView)
};

}  // namespace Tarnwick
