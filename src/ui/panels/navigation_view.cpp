/*
 * Keeps an arrow on the canvas beside one transform, turned towards another, with the distance
 * written on it. Init gives the transform to measure from and ChangeToTarget the one to point at;
 * Update does nothing until both are set and the view is switched on. From then on Update takes
 * the distance and either hides the view or shows it, writes the text and lets RotateInfos place
 * and turn the arrow.
 */
#include "ui/panels/navigation_view.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/routines/behaviour_extensions.h"
#include "foundation/scene/transform_extensions.h"
#include "ui/format/int_extension.h"
#include "ui/ui_helper.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

ENGINE_REGISTER(NavigationView_Base)
ENGINE_REGISTER(NavigationView)

namespace {

constexpr int KEY_APPEAR_ANIM = Animator::StringToHash("Appear");
/// The heading at which the arrow points straight up the screen.
constexpr float UPRIGHT_YAW = 50;

}  // namespace

void NavigationView::Init(Transform* from, bool isEnable) {
    if (!from) return Log::Error("[[NavigationView] - [Init] from Transform이 null입니다.");
    _fromTarget = from;
    _isEnable = isEnable;
}

void NavigationView::ChangeToTarget(Transform* target) {
    _toTarget = target;
}

void NavigationView::Show(bool immediate) {
    // Update asks for this on each pass beyond the minimum distance, so a view already at full
    // alpha returns early.
    if (_CVG_Root->Alpha() == 1) return;
    BehaviourExtensions::Show(*_CVG_Root, false, false);
    if (!immediate && _AMT_Root) _AMT_Root->SetTrigger(KEY_APPEAR_ANIM);
}

void NavigationView::Hide() {
    BehaviourExtensions::Hide(*_CVG_Root);
}

void NavigationView::RotateInfos() {
    const Vector3 from = _fromTarget->Position();
    // The first level adds nothing to the base reach: level 4 gives 8 + 2 * 3 = 14.
    const float reach = DIR_CORRECTION_VALUE + CORRECTION_VALUE_PER_LEVEL * static_cast<float>(_correctionValue - 1);
    // The direction is normalized before it is scaled, so the arrow's distance from the origin
    // depends on the level alone and not on how far away the target is.
    const Vector3 point = from + Math::Normalize(_toTarget->Position() - from) * reach;
    UIHelper::PlaceOnCanvas(*RTF_Infos, UIHelper::Cal_ScreenPosition(*RTF_Root, *RTF_Anchor, point));

    // A heading of 50 gives a roll of 0, and a heading of 90 gives -40.
    const float roll = UPRIGHT_YAW - TransformExtensions::LookAngle_OnlyYAxis(*_fromTarget, *_toTarget);
    RTF_Infos->SetEulerAngles({0, 0, roll});
    // The opposite local roll cancels the turn of RTF_Infos, so the distance text stays level
    // while the arrow rotates: -40 there is met by 40 here.
    _RTF_Distance->SetLocalEulerAngles({0, 0, -roll});
}

void NavigationView::PlayAnim_Appear() {
    if (!_AMT_Root) return;
    _AMT_Root->SetTrigger(KEY_APPEAR_ANIM);
    _isEnable = true;
}

void NavigationView::Update() {
    // RotateInfos dereferences both transforms without a check of its own, so this test has to
    // come before it.
    if (!_isEnable || !_fromTarget || !_toTarget) return;
    const int distance = Math::FloorToInt(glm::distance(_fromTarget->Position(), _toTarget->Position()));
    // The distance is already rounded down, so 14.9 counts as 14 and hides the view, while exactly
    // 15 shows it.
    if (distance < MIN_DISTANCE_VALUE) return Hide();
    Show(true);
    TMP_Distance->SetText(IntExtension::ToStringWithUnit(distance) + "m");
    RotateInfos();
}

}  // namespace Tarnwick
