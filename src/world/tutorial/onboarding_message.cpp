#include "world/tutorial/onboarding_message.h"

#include "engine/animation/clip_player.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "foundation/logging/log_printer.h"
#include "foundation/routines/behaviour_extensions.h"
#include "foundation/ui/widgets/modal_dim.h"

namespace Tarnwick {
namespace {

using namespace Engine;
using Quillane::BehaviourExtensions::SwapCoroutine;

constexpr Quillane::LogClassPrinter LOG("OnboardingMessage", "#ffd700");

}  // namespace

ENGINE_REGISTER(OnboardingMessage)

void OnboardingMessage::Show(std::string_view text, Callback doneCallback) {
    TMP_Text->SetText(std::string(text));
    _isMessageExist = true;
    ShowWithoutTextModification(std::move(doneCallback));
}

void OnboardingMessage::ShowWithoutTextModification(Callback doneCallback) {
    if (_isMessageExist) SwapCoroutine(*this, _coMessage, Co_Play(ANI_SHOW, std::move(doneCallback)));
}

void OnboardingMessage::ShowAndHide(std::string_view text, float duration, Callback showDoneCallback,
                                    Callback hideDoneCallback) {
    TMP_Text->SetText(std::string(text));
    SwapCoroutine(*this, _coMessage,
                  Co_ShowAndHide(duration, std::move(showDoneCallback), std::move(hideDoneCallback)));
}

void OnboardingMessage::ShowAndHide(std::string_view text, Callback showDoneCallback, Callback hideDoneCallback) {
    ShowAndHide(text, _defaultShowDuration, std::move(showDoneCallback), std::move(hideDoneCallback));
}

void OnboardingMessage::Hide(bool isImmediately, Callback doneCallback) {
    if (isImmediately) {
        ANI_Text->Play(ANI_DEFAULT);
        return;
    }
    _isMessageExist = false;
    SwapCoroutine(*this, _coMessage, Co_Play(ANI_HIDE, std::move(doneCallback)));
}

void OnboardingMessage::LateUpdate() {
    // Its own canvas, not the text's group, whose fading belongs to the clips.
    if (auto* canvas = GetComponent<Canvas>()) canvas->SetEnabled(!Quillane::ModalDim::IsAnyUp());
}

void OnboardingMessage::SetY(float perScreen) {
    RTF_Text->SetAnchoredPosition({RTF_Text->AnchoredPosition().x, Math::Clamp01(perScreen) * RTF_Self->Size().y});
}

Routine OnboardingMessage::Co_Play(std::string_view clip, Callback done) {
    if (!ANI_Text->Play(clip)) {
        LOG.Error("There is no clip named {0}.", clip);
        co_return;
    }
    co_await Seconds(ANI_Text->ClipLength(clip));
    if (done) done();
}

Routine OnboardingMessage::Co_ShowAndHide(float duration, Callback showDone, Callback hideDone) {
    _isMessageExist = true;
    co_await Co_Play(ANI_SHOW, std::move(showDone));
    co_await Seconds(duration);
    _isMessageExist = false;
    co_await Co_Play(ANI_HIDE, std::move(hideDone));
}

}  // namespace Tarnwick
