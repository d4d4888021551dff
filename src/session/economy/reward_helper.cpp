/*
 * Keeps the evolution stone popup, the callback for its closing and the event for received stones
 * in one global object that the static methods share. `InitEvolutionStonePopup` has to run before
 * the popup can be shown; until then, or if loading it fails, showing and hiding do nothing.
 */
#include "session/economy/reward_helper.h"

#include "engine/engine.h"
#include "foundation/resources/object_util.h"
#include "rewards/quests/views/evolution_stone_popup_view.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

namespace {

constexpr std::string_view EVOLUTION_STONE_VIEW_PATH = "Prefab/UI/EvolutionStonePopupView";

struct Stones : Object {
    Ref<EvolutionStonePopupView> evolutionStonePopup;
    std::function<void()> onCloseStonePopup;
    Event<int> onReceiveStone;

    // The callback is read at the moment of closing, so the one given to the latest
    // `InitEvolutionStonePopup` runs. It may be empty.
    void OnClose() const {
        if (onCloseStonePopup) onCloseStonePopup();
    }
};

}  // namespace

void RewardHelper::InitEvolutionStonePopup(const std::set<int>& activeStoneIdxSet, std::function<void()> onClosePopup) {
    Stones& stones = Global<Stones>();
    stones.onCloseStonePopup = std::move(onClosePopup);
    stones.evolutionStonePopup =
        ObjectUtil::LoadAndInstantiate<EvolutionStonePopupView>(EVOLUTION_STONE_VIEW_PATH, nullptr);
    if (!stones.evolutionStonePopup) {
        Log::Error("[QuestManager] EvolutionStonePopupView 진화석 퀘스트 팝업뷰가 없습니다.");
        return;
    }
    stones.evolutionStonePopup->Init(activeStoneIdxSet);
}

void RewardHelper::ShowEvolutionStonePopup() {
    if (const auto popup = Global<Stones>().evolutionStonePopup) popup->Show();
}

void RewardHelper::HideEvolutionStonePopup() {
    if (const auto popup = Global<Stones>().evolutionStonePopup) popup->Hide();
}

void RewardHelper::ReceiveStone(int idx) {
    Stones& stones = Global<Stones>();
    if (const auto popup = stones.evolutionStonePopup) {
        // Subscribing here and not at set-up keeps the callback from running when the popup is
        // closed without a stone. It comes before `GatherStone`, so a close during that call would
        // be heard too.
        popup->DisposableEvtOnClose.AddOnce(&stones, &Stones::OnClose);
        popup->GatherStone(idx - 1);
    }
    // The popup and the listeners count from 0, so stone 3 is announced as 2.
    stones.onReceiveStone.Raise(idx - 1);
}

Event<int>& RewardHelper::onReceiveStone() {
    return Global<Stones>().onReceiveStone;
}

}  // namespace Tarnwick
