/*
 * Shows one slot per evolution stone with a gauge of how many are found. `Init` fills the slots
 * and leaves the popup inactive; `GatherStone` opens it and lets `Co_Gather` grow the new stone
 * while the gauge rises. During that routine the popup cannot be closed. `Show` and `Hide` work
 * through the animator's `Open` flag.
 */
#include "rewards/quests/views/evolution_stone_popup_view.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "session/audio/audio_helper.h"
#include "session/counters/event_collector.h"
#include "session/props/animation_event_trigger.h"
#include "ui/progress/legacy_progress_view.h"

namespace Tarnwick {

using namespace Engine;

namespace {

constexpr const char* UNKNOWN_STONE_PATH = "Icon/UnknownStone";
constexpr const char* STONE_PATH = "Reward/Thumbnail/Stone/{0}";
constexpr Color UNKNOWN_STONE_COLOR{0xC2 / 255.0f, 0xBD / 255.0f, 0xA2 / 255.0f, 1.0f};
constexpr float SOUND_VOLUME = 0.5f;
constexpr float SOUND_DELAY = 0.5f;

}  // namespace

ENGINE_REGISTER(EvolutionStonePopupView_Base)
ENGINE_REGISTER(EvolutionStonePopupView)

void EvolutionStonePopupView::Init(const std::set<int>& activeStoneIdxSet) {
    // `Hide` only clears `Open`; the object itself is switched off here, when the animation
    // trigger calls back.
    _animEventTrigger->Init({}, [this] { GetObject().SetActive(false); });
    const Asset<Sprite> unknownSprite = Resources::Load<Sprite>(UNKNOWN_STONE_PATH);
    if (!unknownSprite) Log::Info(Text::Format("[EvolutionStonePopupView] {0} is missing.", UNKNOWN_STONE_PATH));

    _stoneSprites.clear();
    _shownCount = 0;
    for (int index = 0; Image * slot : LIST_IMG_Stone) {
        // The set counts from 0 but the sprite names from 1. The increment sits between the two
        // uses, so the first slot tests 0 and loads `Stone/1`.
        const bool isReceived = activeStoneIdxSet.contains(index++);
        // Loaded for missing stones too, because `GatherStone` takes its sprite from this list.
        _stoneSprites.push_back(Resources::Load<Sprite>(Text::Format(STONE_PATH, index)));
        slot->SetSprite(isReceived ? _stoneSprites.back() : unknownSprite);
        slot->SetColor(isReceived ? Color::White() : UNKNOWN_STONE_COLOR);
        if (isReceived) ++_shownCount;
    }
    RefreshGauge();
    GetObject().SetActive(false);
}

void EvolutionStonePopupView::Show() {
    GetObject().SetActive(true);
    AMT_BG->SetBool("Open", true);
}

void EvolutionStonePopupView::Hide() {
    if (!_coGather.IsRunning()) AMT_BG->SetBool("Open", false);
}

void EvolutionStonePopupView::GatherStone(int index) {
    if (index < 0 || index >= MaxStoneCount()) {
        Log::Error(Text::Format("[EvolutionStonePopupView] There is no slot for stone index {0}.", index));
        return;
    }
    // Raised before the routine starts, since `Co_Gather` uses the new share as its target. With 5
    // slots and a third stone, the gauge runs from 0.4 to 0.6.
    ++_shownCount;
    Show();
    Image* slot = LIST_IMG_Stone[static_cast<std::size_t>(index)];
    slot->SetSprite(_stoneSprites[static_cast<std::size_t>(index)]);
    slot->SetColor(Color::White());
    _coGather = StartRoutine(Co_Gather(slot));
    EventCollector::AddEventCount(EGlobalEventType::GatherStone, 1);
}

void EvolutionStonePopupView::OnButtonEvent(Button& button) {
    AudioHelper::PlaySFX(AudioName::Button_Click);
    if (&button != BTN_Close) return;
    Hide();
    // The handlers are taken out before they run, so one that subscribes again while being called
    // is kept for the next closing.
    std::exchange(DisposableEvtOnClose, {}).Raise();
}

Routine EvolutionStonePopupView::Co_Gather(Ref<Image> slot) {
    AudioHelper::PlaySFX(AudioName::EvolutionStone_UI, SOUND_VOLUME, 1.0f, false, SOUND_DELAY);
    // Hidden because `Hide` does nothing while this routine runs, yet a press would still raise
    // the close event.
    BTN_Close->GetObject().SetActive(false);
    const float startShare = _progressView->Progress();
    for (float elapsed = 0.0f; elapsed < GATHER_TIME; elapsed += Time::Delta()) {
        const float t = elapsed / GATHER_TIME;
        slot->GetTransform().SetLocalScale(Math::ONE * t);
        _progressView->SetProgress(Math::Lerp(startShare, GatheredShare(), t));
        co_await NextFrame();
    }
    // The loop ends before `t` reaches 1, so the full size and the exact gauge are set here. The
    // number in the text also changes only now.
    slot->GetTransform().SetLocalScale(Math::ONE);
    RefreshGauge();
    BTN_Close->GetObject().SetActive(true);
}

// Needs at least one slot, as their number is the divisor.
float EvolutionStonePopupView::GatheredShare() const {
    return static_cast<float>(_shownCount) / static_cast<float>(MaxStoneCount());
}

void EvolutionStonePopupView::RefreshGauge() {
    _progressView->SetProgress(GatheredShare());
    _progressView->SetText(Text::Format("{0}/{1}", _shownCount, MaxStoneCount()));
}

}  // namespace Tarnwick
