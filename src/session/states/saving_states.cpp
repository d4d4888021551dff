/*
 * Writes the progress to storage when play is interrupted or ends, then hands control back to
 * `InGame`. Both states need a field: without one they stop before saving. They share
 * `SaveProgress` for the parts reached through static calls, and then each saves what hangs on
 * `Field`. The quitting state has a second path, which wipes the stored data and stays where it
 * is, with no save and no change of state.
 */
#include "session/states/saving_states.h"

#include <filesystem>

#include "app/device/session_time_tracker.h"
#include "characters/player/playable_character.h"
#include "data/save/user.h"
#include "engine/core/files.h"
#include "engine/core/preferences.h"
#include "engine/engine.h"
#include "progression/abilities/ability_manager.h"
#include "progression/allies/ally_management_manager.h"
#include "progression/talents/talent_manager.h"
#include "rewards/buffs/reward_buff_manager.h"
#include "rewards/hatchers/egg_hatcher_manager.h"
#include "rewards/quests/quest_manager.h"
#include "session/counters/event_collector.h"
#include "session/economy/currency_manager.h"
#include "session/progress/user_data.h"
#include "session/units/enemy_manager.h"
#include "world/buildings/building_manager.h"
#include "world/nests/nest_manager.h"
#include "world/tutorial/onboarding_manager.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

namespace {

/// What both states save first.
void SaveProgress() {
    User::Save();
    UserData::Save();
    CurrencyManager::Save();
    EventCollector::Save();
    QuestManager::SaveUserData();
    BuildingManager::Save();
    RewardBuffManager::Save();

    // These two save themselves a frame after each change, and there may be no next frame.
    AllyManagementManager::FlushSave();
    TalentManager::FlushSave();
}

/// Leaves the folders. A symbolic link is deleted, not followed.
void DeleteFiles_Recursive(const std::filesystem::path& directoryPath) {
    std::error_code error;
    // The entries are collected before the first is deleted, because the standard leaves open
    // whether a running iterator notices files that go away meanwhile. A folder that cannot be
    // opened gives an empty list and is passed over.
    const std::vector<std::filesystem::directory_entry> entries(
        std::filesystem::directory_iterator(directoryPath, error), {});
    for (const auto& entry : entries) {
        // `symlink_status` describes the link itself, so a link to a folder is no directory here
        // and falls to `remove`, which takes away the link and not its target.
        if (std::filesystem::is_directory(entry.symlink_status(error))) {
            DeleteFiles_Recursive(entry.path());
        } else if (std::filesystem::remove(entry.path(), error); error) {
            Log::Warning("[DevUI - DeleteFiles_FromDirectory] " + error.message() + "\n\n" + entry.path().string());
        }
    }
}

}  // namespace

void GameManagerState_Pause::_Start(GameManagerStateType, const std::any&) {
    if (!HasField("[GameManagerState_Pause] - [_Start] Field이/가 null이어서 파일 저장에 실패했습니다.")) return;
    Save();
    Log::Info("[GameManagerState_Pause] - [_Start] 완료");
    ChangeState(GameManagerStateType::InGame);
}

void GameManagerState_Pause::Save() const {
    SaveProgress();
    OnboardingManager::Save();
    Field->AbilityManager->Save();
    Field->NestManager->Save();
    Field->EggHatcherManager->Save();
    Field->EnemyManager->Save();
}

void GameManagerState_Quit::_Start(GameManagerStateType, const std::any&) {
    if (!HasField("[GameManagerState_Quit] - [_Start] Field이/가 null이어서 파일 저장에 실패했습니다.")) return;

    // Saving is skipped on this path, or the data in memory would be written back into the emptied
    // folder.
    if (UserData::IsRemovingAllDatas()) {
        // Its thread would write its file again.
        SessionTimeTracker::Quit();
        Preferences::DeleteAll();
        Files::Flush();  // Or a save still on its way would come back after the folder has been emptied.
        DeleteFiles_Recursive(Application::PersistentDataPath());
        return;
    }
    Save();
    ChangeState(GameManagerStateType::InGame);
    Log::Info("[GameManagerState_Quit] - [_Start] 완료");
}

void GameManagerState_Quit::Save() const {
    SaveProgress();
    // The player can be missing at this point, and the rest is still saved.
    if (Field->Player) Field->Player->Save();
    Field->EnemyManager->Save();
    Field->AbilityManager->Save();
    OnboardingManager::Save();
    Field->NestManager->Save();
    Field->EggHatcherManager->Save();
}

}  // namespace Tarnwick
