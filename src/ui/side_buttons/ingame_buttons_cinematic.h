#pragma once

#include "engine/core/curve.h"
#include "foundation/ui/ui_base.h"
#include "ui/side_buttons/ingame_button_inst.h"

namespace Engine {
class CanvasGroup;
class ClipPlayer;
class Label;
}  // namespace Engine

namespace Tarnwick {

/// The widgets of `IngameButtonsCinematic`.
class IngameButtonsCinematic_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::ClipPlayer> ANI_UnlockCinematic;
    Engine::Ref<Engine::Button> BTN_TapToContinue;
    Engine::Ref<Engine::SceneObject> GO_TapToContinue;
    Engine::Ref<Engine::RectTransform> RTF_IconRoot;
    Engine::Ref<Engine::Label> TMP_Description;

    ENGINE_COMPONENT(IngameButtonsCinematic_Base, Quillane::UIBase, ANI_UnlockCinematic, BTN_TapToContinue,
                     GO_TapToContinue, RTF_IconRoot, TMP_Description)
};

/// Announces a new side button, waits for a tap, and flies its icon to where the button will be.
class IngameButtonsCinematic : public IngameButtonsCinematic_Base {
public:
    void Init(IngameButtonAction onStart, IngameButtonAction onComplete);
    void Play(IIngameButtonInst* inst);
    /// Goes on to the flight, as the tap does.
    void PlayMoveIcon();
    /// Ends it, and completes without a button.
    void Stop();
    bool IsPlaying() const { return _isPlaying; }

    void OnButtonEvent(Engine::Button& button) override;

private:
    // The flight's control point lies this share of the way to the button, and this much higher.
    static constexpr float BEZIER_LERP_PERCENT = 0.1f;
    static constexpr float BEZIER_UP_PIXEL = 250;
    static constexpr float CINEMATIC_INTERVAL = 0.25f;

    void Awake() override { HideRoots(); }
    void HideRoots();
    void ReplaceIcon(Engine::Ref<Engine::RectTransform>& icon, Engine::RectTransform& parent);
    Engine::Vector3 ButtonCenter();
    Engine::Routine Co_Unlock();
    Engine::Routine Co_MoveIcon();

    IngameButtonAction _onStart;
    IngameButtonAction _onComplete;
    Engine::Ref<Engine::SceneObject> GO_UnlockCinematic;
    Engine::Ref<Engine::SceneObject> GO_MoveIconCinematic;
    Engine::Ref<Engine::CanvasGroup> CVG_UnlockCinematic;
    Engine::Ref<Engine::RectTransform> _moveButton;
    float _moveDuration = 1;
    Engine::Curve _speedCurve = Engine::Curve::Linear(0, 0, 1, 1);
    Engine::Curve _scaleCurve = Engine::Curve::Linear(0, 0, 1, 1);
    Engine::Curve _amplitudeCurve = Engine::Curve::Linear(0, 0, 1, 1);  ///< Of the pulse on landing.
    float _amplitude = 1;
    float _amplitudeDuration = 0.2f;
    Engine::Ref<Engine::RectTransform> _posHelper;
    Engine::Ref<IIngameButtonInst> _inst;
    Engine::Ref<Engine::RectTransform> _cinematicIcon;
    Engine::Ref<Engine::RectTransform> _moveIcon;
    Engine::RoutineHandle _coCinematic;
    bool _isPlaying = false;

    ENGINE_COMPONENT(IngameButtonsCinematic, IngameButtonsCinematic_Base, GO_UnlockCinematic, GO_MoveIconCinematic,
                     CVG_UnlockCinematic, _moveButton, _moveDuration, _speedCurve, _scaleCurve, _amplitudeCurve,
                     _amplitude, _amplitudeDuration)
};

}  // namespace Tarnwick
