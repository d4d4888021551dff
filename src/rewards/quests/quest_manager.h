#pragma once

#include <functional>
#include <set>

namespace Tarnwick {

class QuestInst;
class QuestPanelView;

/// Owns every quest, their save and their popup, and pays their rewards.
class QuestManager {
public:
    static constexpr const char* SAVE_QUEST_USER_DATA = "save_quest_user_data";
    static constexpr const char* QUEST_POPUP_VIEW_PATH = "Prefab/UI/QuestPopupView";

    QuestManager() = delete;

    /// Once. The event counters must be loaded and the quest givers registered.
    static void Init(std::function<void()> onCloseEvolutionStonePopup);
    /// Nothing before `Init`.
    static void SaveUserData();

    /// Null for an unknown id.
    static QuestInst* GetQuest(int id);
    /// The stones by their index from 0. The set is live.
    static const std::set<int>& GetReceivedStoneIdxSet();

    /// The scene's panel; null, with an error, if it has none.
    static QuestPanelView* GetQuestPanelView();
    static void SetVisibilityPanelView(bool isVisible);
    static void ShowPopUp(QuestInst& quest);

    /// Counts what the panel's first or last quest still lacks, unless that is levels.
    static void DEV_ForcedCompleteQuest(bool fromFirst);
};

}  // namespace Tarnwick
