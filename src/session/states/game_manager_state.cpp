/*
 * Holds the session's shared `GameManagerField` for its states, together with steps that several
 * of them take: growth, level stats, overlays, camera. `_Init` fills `Field` and `_Release` clears
 * it, so the helpers that go through `Field` may run only between the two, once `HasField` has
 * said yes. The static helpers need no `Field` and act on game-wide managers. Growing takes more
 * than one call: `Grow` covers the growth and the sizes around it, while the caller changes the
 * model and the stats.
 */
#include "session/states/game_manager_state.h"

#include "characters/player/playable_character.h"
#include "characters/stats/stat_helpers.h"
#include "data/records/level_records.h"
#include "data/records/remote_config.h"
#include "engine/engine.h"
#include "rewards/buffs/rv_buff_manager.h"
#include "rewards/offer/ingame_rv_manager.h"
#include "rewards/quests/quest_manager.h"
#include "session/camera/cam_controller.h"
#include "session/units/ally_unit_manager.h"
#include "shop/subscription/gem_subscription_manager.h"
#include "ui/toast/interval_toast_message.h"
#include "world/treasure/treasure_box_manager.h"
#include "world/tutorial/onboarding_arrow.h"
#include "world/tutorial/onboarding_manager.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

namespace {

/// Every level uses the same key, so that each replaces the one before.
constexpr int LEVEL_STAT_ID = 2;

}  // namespace

void GameManagerState::_Init(const std::any& initParam) {
    if (!initParam.has_value()) {
        Log::Error("[GameManagerState] - [_Init] initParam이/가 null입니다.");
        return;
    }
    // The pointer form of `any_cast` gives null for a wrong type instead of throwing. The stored
    // type must be exactly `GameManagerField*`; a pointer to const would leave `Field` null.
    const auto* field = std::any_cast<GameManagerField*>(&initParam);
    Field = field ? *field : nullptr;
    HasField("[GameManagerState] - [_Init] Field이/가 null입니다.");
}

bool GameManagerState::HasField(std::string_view error) const {
    if (!Field) Log::Error(error);
    return Field != nullptr;
}

// As the shared key replaces the last entry, a record must hold the level's whole gain and not the
// step: 10 power at level 3 and 14 at level 4 leave 14, not 24. With null `data` the former gains
// stay.
void GameManagerState::ChangeStatByLevelUp(const LevelUpStatData* data, bool isShow) const {
    if (!data) return;
    const int key = StatHashHelper::GetHash(EBuffCategory::LevelUp, LEVEL_STAT_ID);
    PlayableCharacter& player = *Field->Player;
    player.ChangeStat(EStatType::Damage, EStatUnit::Value, key, data->power, isShow);
    player.ChangeStat(EStatType::Capacity, EStatUnit::Value, key, data->capacity, isShow);
    player.ChangeStat(EStatType::MaxHP, EStatUnit::Value, key, data->hp, isShow);
    player.ChangeStat(EStatType::Move_Speed, EStatUnit::Value, key, data->speed, false);
    player.ChangeStat(EStatType::Range, EStatUnit::Value, key, data->range, false);
}

void GameManagerState::Grow(int level) const {
    Field->Player->LevelUp(level);
    FitBuffEffect(level);
    Field->AllyUnitManager->ChangeSpeedAndScaleByPlayerLevel(level);
    OnboardingManager::Arrow()->ChangeScaleAndFromDistanceByLevel(level);
}

void GameManagerState::FitTreasureBoxes(int level) {
    // With a remote cap of 10, level 7 gives size 7 and level 12 gives size 10.
    TreasureBoxManager::SetBoxSize(
        std::min(level, StringExtension::RemoteConfigToInt(RemoteConfig::MODEL_CHANGE_MAX_LV)));
}

void GameManagerState::FitBuffEffect(int level) {
    // If no record is found for the level, the aura keeps the scale it has.
    if (const PlayerLevelData* data = PlayerLevelData::GetNearData(level))
        RVBuffManager::SetEffectScale(data->effect_scale);
}

void GameManagerState::SetOverlaysVisible(bool isVisible) {
    OnboardingManager::SetMSGVisibility(isVisible);
    OnboardingManager::SetWolrdVisibility(isVisible);
    TreasureBoxManager::SetIndicatorVisibility(isVisible);
    QuestManager::SetVisibilityPanelView(isVisible);
    IntervalToastMessage::SetVisibility(isVisible);
    if (isVisible) {
        IngameRVManager::ShowView();
        RVBuffManager::ShowButtonRoot();
        GemSubscriptionManager::ShowEnterButtonRoot();
    } else {
        IngameRVManager::HideView();
        RVBuffManager::HideButtonRoot();
        GemSubscriptionManager::HideEnterButtonRoot();
    }
}

void GameManagerState::SnapCameraToPlayer() const {
    Field->Cam()->ChangeTarget(&Field->Player->GetTransform(), true);
}

}  // namespace Tarnwick
