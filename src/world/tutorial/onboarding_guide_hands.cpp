#include "world/tutorial/onboarding_guide_hands.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/ui/canvas_group.h"
#include "foundation/routines/behaviour_extensions.h"

namespace Tarnwick {

using namespace Engine;
namespace BehaviourExtensions = Quillane::BehaviourExtensions;

ENGINE_REGISTER(GuideHand)
ENGINE_REGISTER(OnboardingGuideHands)

void GuideHand::Awake() {
    BehaviourExtensions::Hide(*CVG_Group);
}

void GuideHand::Show() {
    if (!std::exchange(_isVisible, true)) BehaviourExtensions::SwapCoroutine(*this, _coFade, Co_FadeIn());
}

void GuideHand::Hide() {
    if (std::exchange(_isVisible, false)) BehaviourExtensions::SwapCoroutine(*this, _coFade, Co_FadeOut());
}

Routine GuideHand::Co_FadeIn() {
    CVG_Group->SetInteractable(false);
    CVG_Group->SetBlocksHits(true);
    co_await Co_Fade(_fadeInCurve, _fadeInDuration, 0, 1);
    BehaviourExtensions::Show(*CVG_Group);
}

Routine GuideHand::Co_FadeOut() {
    co_await Co_Fade(_fadeOutCurve, _fadeOutDuration, 1, 0);
    BehaviourExtensions::Hide(*CVG_Group);
}

Routine GuideHand::Co_Fade(Curve curve, float duration, float from, float to) {
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        CVG_Group->SetAlpha(Math::Lerp(from, to, curve.Evaluate(elapsed / duration)));
        co_await NextFrame();
    }
}

void OnboardingGuideHands::ShowHand(EGuideHandType type, Vector3 position) {
    ShowHand(type, Pose{position, IsNearTheRightEdge(position)});
}

void OnboardingGuideHands::ShowHand(EGuideHandType type, Pose pose) {
    const auto info = std::ranges::find(_handInfos, type, &HandInfo::HandType);
    if (info == _handInfos.end()) {
        Log::Error(Text::Format("[OnboardingGuideHands - ShowHand] {0}에 대응되는 가이드 핸드가 바인딩되지 않았습니다.",
                                type));
        return;
    }
    _target = nullptr;
    _currentHand = info->Hand;
    _currentHand->Show();
    Place(pose);
}

void OnboardingGuideHands::Place(Pose pose) {
    Transform& hand = _currentHand->GetTransform();
    hand.SetPosition(pose.fingertip);
    // The wrist lies to the right of the fingertip, so near that edge of the screen the hand is mirrored, and there it
    // is turned to point along the level.
    hand.SetLocalScale({pose.isMirrored ? -1.0f : 1.0f, 1, 1});
    hand.SetLocalEulerAngles({0, 0, pose.isMirrored ? MIRRORED_TURN : 0});
}

void OnboardingGuideHands::ShowHand(EGuideHandType type, const RectTransform& target) {
    ShowHand(type, PoseFor(target));
    if (!_currentHand) return;
    _target = &target;
    _targetVersion = target.WorldVersion();
}

OnboardingGuideHands::Pose OnboardingGuideHands::PoseFor(const RectTransform& target) const {
    // The fingertip touches the lower right corner, so that the glove lies outside the target and leaves its picture,
    // label and price to be read. Near the right edge or the foot of the screen, where the glove would hang off it,
    // the hand is mirrored and lies level, and touches the middle of the left side.
    const Rect rect = target.LocalRect();
    const Vector3 corner = target.TransformPoint(Vector3(rect.Max().x + CORNER_OFFSET, rect.y - CORNER_OFFSET, 0));
    if (!IsNearTheRightEdge(corner) && !IsNearTheFoot(corner)) return {corner, false};
    return {target.TransformPoint(Vector3(rect.x - CORNER_OFFSET, rect.Center().y, 0)), true};
}

bool OnboardingGuideHands::IsNearTheRightEdge(Vector3 position) const {
    const float x = GetRectTransform().InverseTransformPoint(position).x;
    return GetRectTransform().LocalRect().Max().x - x < HAND_WIDTH;
}

bool OnboardingGuideHands::IsNearTheFoot(Vector3 position) const {
    return GetRectTransform().InverseTransformPoint(position).y - GLOVE_REACH < GetRectTransform().LocalRect().y;
}

void OnboardingGuideHands::LateUpdate() {
    // A button that slides in, or a screen laid out anew, takes the hand along.
    if (!_target || !_currentHand || _target->WorldVersion() == _targetVersion) return;
    _targetVersion = _target->WorldVersion();
    Place(PoseFor(*_target));
}

void OnboardingGuideHands::HideHand() {
    _target = nullptr;
    if (GuideHand* hand = std::exchange(_currentHand, nullptr)) hand->Hide();
}

}  // namespace Tarnwick
