/*
 * Runs a presentation in two coroutines that share one handle: `Co_Unlock` shows the announcement
 * and then waits for a tap, and `Co_MoveIcon` flies the icon to the button and reports completion.
 * `Init` must come first, as it stores the callbacks and creates the helper rectangle used to find
 * the target. `_isPlaying` spans both parts, including the wait for the tap, and `_inst` names the
 * button throughout.
 */
#include "ui/side_buttons/ingame_buttons_cinematic.h"

#include "engine/animation/clip_player.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "foundation/logging/log_printer.h"
#include "foundation/math/vector_extensions.h"
#include "foundation/resources/object_util.h"
#include "foundation/routines/behaviour_extensions.h"
#include "ui/motion.h"
#include "ui/side_buttons/rect_transform_helper.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

ENGINE_REGISTER(IngameButtonsCinematic_Base)
ENGINE_REGISTER(IngameButtonsCinematic)

namespace {

constexpr LogClassPrinter LOG("IngameButtonsCinematic", "246278");
constexpr std::string_view APPEAR_CLIP = "Cinematic_Appear";

}  // namespace

void IngameButtonsCinematic::Init(IngameButtonAction onStart, IngameButtonAction onComplete) {
    _onStart = std::move(onStart);
    _onComplete = std::move(onComplete);
    _posHelper = &CreateRectObject("PositionHelper", &GetTransform())->GetRectTransform();
}

void IngameButtonsCinematic::Play(IIngameButtonInst* inst) {
    if (!inst) return LOG.Error("inst is null");
    // Set before `ReplaceIcon`, which reads the icon's template from it.
    _inst = inst;
    ReplaceIcon(_cinematicIcon, *RTF_IconRoot);
    TMP_Description->SetText("<color=yellow>" + inst->Title() + "</color> Unlocked!");
    GO_MoveIconCinematic->SetActive(false);
    GO_UnlockCinematic->SetActive(true);
    BehaviourExtensions::SwapCoroutine(*this, _coCinematic, Co_Unlock());
    _isPlaying = true;
    LOG.Callback("onStart");
    if (_onStart) _onStart(inst);
}

void IngameButtonsCinematic::PlayMoveIcon() {
    // Taking over the shared handle means that an announcement still running gives way to the
    // flight.
    BehaviourExtensions::SwapCoroutine(*this, _coCinematic, Co_MoveIcon());
}

void IngameButtonsCinematic::Stop() {
    _isPlaying = false;
    BehaviourExtensions::ReleaseCoroutine(_coCinematic);
    HideRoots();
    // Cleared before the callback, which gets null and so cannot mistake this for a finished
    // flight.
    _inst = nullptr;
    if (_onComplete) _onComplete(nullptr);
}

void IngameButtonsCinematic::OnButtonEvent(Button& button) {
    if (BTN_TapToContinue != &button) return;
    LOG.Log("Press Button");
    PlayMoveIcon();
}

void IngameButtonsCinematic::HideRoots() {
    GO_UnlockCinematic->SetActive(false);
    GO_MoveIconCinematic->SetActive(false);
}

void IngameButtonsCinematic::ReplaceIcon(Ref<RectTransform>& icon, RectTransform& parent) {
    ObjectUtil::SafeDestroy(icon);
    icon = RectTransformHelper::CopyAtSize(_inst->IconOrigin(), parent, parent.Size());
}

// Finds the button's centre whatever its pivot. The helper is put on the pivot in world space,
// shifted in its parent's units, and read back in world space. For a size of 100 by 80, a scale of
// 0.5 and a pivot of (0, 1), the shown size is 50 by 40 and the shift is (25, -20).
Vector3 IngameButtonsCinematic::ButtonCenter() {
    const Vector2 shownSize = _inst->ButtonSizeDelta() * Vector2(_inst->ButtonLocalScale());
    _posHelper->SetPosition(_inst->ButtonWorldPosition());
    _posHelper->SetAnchoredPosition(_posHelper->AnchoredPosition() + (0.5f - _inst->ButtonPivot()) * shownSize);
    return _posHelper->Position();
}

Routine IngameButtonsCinematic::Co_Unlock() {
    GO_TapToContinue->SetActive(false);
    BehaviourExtensions::Show(*CVG_UnlockCinematic, true, false);
    ANI_UnlockCinematic->Play(APPEAR_CLIP);
    co_await Seconds(ANI_UnlockCinematic->ClipLength(APPEAR_CLIP));
    // The prompt appears only after the clip's full length, so the announcement is seen before a
    // tap is invited.
    GO_TapToContinue->SetActive(true);
    CVG_UnlockCinematic->SetInteractable(true);
}

Routine IngameButtonsCinematic::Co_MoveIcon() {
    co_await NextFrame();
    LOG.Begin();
    GO_UnlockCinematic->SetActive(false);
    GO_MoveIconCinematic->SetActive(true);
    BehaviourExtensions::Show(*CVG_UnlockCinematic, true, false);
    // The flying rectangle takes over the announced icon's place, so the flight starts where the
    // icon was. Its size must be set before `ReplaceIcon`, which scales the new copy to it.
    _moveButton->SetSizeDelta(RTF_IconRoot->Size());
    _moveButton->SetLocalScale(RTF_IconRoot->LocalScale());
    _moveButton->SetPosition(RTF_IconRoot->Position());
    ReplaceIcon(_moveIcon, *_moveButton);

    const Vector3 start = _moveButton->Position();
    const Vector3 target = ButtonCenter();
    // From (0, 0) to (1000, 400) the control point is (100, 40) raised by 250, that is (100, 290):
    // the icon climbs early and then sweeps across.
    const Vector3 control = Math::Lerp(start, target, BEZIER_LERP_PERCENT) + Math::UP * BEZIER_UP_PIXEL;
    const Vector3 targetScale = RectTransformHelper::GetSyncScale(*_moveButton, _inst->ButtonSizeDelta());
    LOG.Log("Start Tweening");
    co_await Motion::Co_StepNow(_moveDuration, [&](float ratio) {
        _moveButton->SetPosition(VectorExtensions::CalcBezier(start, control, target, _speedCurve.Evaluate(ratio)));
        _moveButton->SetLocalScale(Math::Lerp(Math::ONE, targetScale, _scaleCurve.Evaluate(ratio)));
    });
    // The curves are editable and need not end at 1, so the exact target is set here.
    _moveButton->SetPosition(target);
    co_await Motion::Co_StepNow(_amplitudeDuration, [&](float ratio) {
        // The pulse adds the same amount to each axis. With the default curve and amplitude a
        // scale of 0.5 grows to 1.5, and the line after the pulse brings it back.
        _moveButton->SetLocalScale(targetScale + _amplitudeCurve.Evaluate(ratio) * _amplitude);
    });
    _moveButton->SetLocalScale(targetScale);
    co_await Seconds(CINEMATIC_INTERVAL);

    CVG_UnlockCinematic->SetInteractable(true);
    LOG.Log("End Tweening");
    // Nothing suspends between here and the callback, so code that polls `IsPlaying` each frame
    // finds the completion already delivered.
    _isPlaying = false;
    GO_MoveIconCinematic->SetActive(false);
    LOG.Callback("onComplete");
    if (_onComplete) _onComplete(_inst);
}

}  // namespace Tarnwick
