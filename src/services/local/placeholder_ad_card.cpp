/*
 * Opens a card from a template, suspends the runtime and drives the countdown by a Tick that posts
 * itself to the mailbox again. Tick ends the card as finished after DURATION, Skip ends it early,
 * and both go through Close, which resumes the runtime and reports to the callback.
 */
#include "services/local/placeholder_ad_card.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/scene/runtime.h"
#include "engine/ui/label.h"
#include "services/local/mailbox.h"

namespace Services {

ENGINE_REGISTER(PlaceholderAdCard)

PlaceholderAdCard* PlaceholderAdCard::Open(EAdFormat format, std::function<void(bool)> onClosed) {
    const auto* original = Engine::Resources::LoadTemplate<PlaceholderAdCard>(TEMPLATE_PATH);
    if (!original) return nullptr;

    PlaceholderAdCard* card = Engine::Instantiate(*original);
    Engine::Scene::KeepAcrossLoads(card->GetObject());
    card->_rewardNotice->SetActive(format == EAdFormat::Rewarded);
    card->_breakNotice->SetActive(format != EAdFormat::Rewarded);
    card->_openedAt = Engine::Time::Real();
    card->_onClosed = std::move(onClosed);
    card->Tick();
    Engine::Runtime::SetSuspended(true);
    return card;
}

void PlaceholderAdCard::Skip() {
    Close(false);
}

void PlaceholderAdCard::Tick() {
    const double elapsed = Engine::Time::Real() - _openedAt;
    if (elapsed >= DURATION) return Close(true);

    // Rounding up keeps 0 off the display: after 0.6 seconds, 2.4 are left and the text is 3.
    _countdown->SetText(std::to_string(static_cast<int>(std::ceil(DURATION - elapsed))));
    _progress->SetAnchorMax({static_cast<float>(elapsed / DURATION), 1.0f});
    Mailbox::Post(Engine::WhileAlive(this, [this] { Tick(); }));
}

void PlaceholderAdCard::Close(bool isFinished) {
    // Emptying the callback makes a second Close do nothing, so Skip and the countdown cannot both
    // report.
    const auto onClosed = std::exchange(_onClosed, nullptr);
    if (!onClosed) return;

    Engine::Runtime::SetSuspended(false);
    GetObject().SetActive(false);
    Engine::Destroy(&GetObject());
    onClosed(isFinished);
}

}  // namespace Services
