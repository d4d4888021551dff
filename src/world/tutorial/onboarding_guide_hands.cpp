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
    const auto info = std::ranges::find(_handInfos, type, &HandInfo::HandType);
    if (info == _handInfos.end()) {
        Log::Error(Text::Format("[OnboardingGuideHands - ShowHand] {0}에 대응되는 가이드 핸드가 바인딩되지 않았습니다.",
                                type));
        return;
    }
    _target = nullptr;
    _currentHand = info->Hand;
    _currentHand->Show();
    Place(position);
}

void OnboardingGuideHands::Place(Vector3 position) {
    Transform& hand = _currentHand->GetTransform();
    hand.SetPosition(position);

    // The wrist lies to the right of the fingertip, so near that edge of the screen the hand is mirrored.
    const bool isMirrored = GetRectTransform().LocalRect().Max().x - hand.LocalPosition().x < HAND_WIDTH;
    hand.SetLocalScale({isMirrored ? -1.0f : 1.0f, 1, 1});
}

void OnboardingGuideHands::ShowHand(EGuideHandType type, const RectTransform& target) {
    ShowHand(type, target.TransformPoint(Vector3(target.LocalRect().Center(), 0)));
    if (!_currentHand) return;
    _target = &target;
    _targetVersion = target.WorldVersion();
}

void OnboardingGuideHands::LateUpdate() {
    // A button that slides in, or a screen laid out anew, takes the hand along.
    if (!_target || !_currentHand || _target->WorldVersion() == _targetVersion) return;
    _targetVersion = _target->WorldVersion();
    Place(_target->TransformPoint(Vector3(_target->LocalRect().Center(), 0)));
}

void OnboardingGuideHands::HideHand() {
    _target = nullptr;
    if (GuideHand* hand = std::exchange(_currentHand, nullptr)) hand->Hide();
}

}  // namespace Tarnwick
