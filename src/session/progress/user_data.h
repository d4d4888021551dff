#pragma once

#include "data/kinds/stat_type.h"
#include "engine/core/event.h"
#include "session/progress/cargo.h"
#include "session/progress/level_data.h"

namespace Tarnwick {

class IRewardBuff;

/// The player's level and experience, and the cargo that the dinosaur has not yet brought home.
///
/// The events are raised inside the setters: the level event takes the session to its level-up before the write of
/// experience that caused it has returned.
class UserData {
public:
    static Engine::Event<const ISubCargo&>& OnChangedCargo();
    static Engine::Event<int>& OnChangedExp();
    /// Raised by every write of the level, even one that changes nothing.
    static Engine::Event<int>& OnChangedLevelEvent();
    /// Answered by the dinosaur with its final stat. Until then every stat counts as 1.
    static Engine::Query<float, EStatType>& OnGetStat();

    /// Once; the tables must be loaded.
    static void Init();
    static bool IsInitialized();
    static void Release();

    /// Without a readable file the player starts afresh.
    static void Load();
    static void Save();
    static void Reset();

    static int Level();
    /// Stops at the last level.
    static void SetLevel(int level);
    static int Exp();
    /// Gains at most one level, and carries the surplus into it. At the last level experience no longer gathers.
    static void SetExp(int exp);
    static void AddExp(int gain);
    static LevelData GetLevelData();
    /// Which experience curve applies.
    static int LevelExpGroup();

    // An increase is counted as collected. Only meat is limited by a capacity.
    static int MeatAbsorbed();
    static int AmberAbsorbed();
    static int GemAbsorbed();
    static void SetMeatAbsorbed(int amount);
    static void SetAmberAbsorbed(int amount);
    static void SetGemAbsorbed(int amount);

    static int GetCargoCapacity(ECurrencyType type);
    /// Whether there is room for more of it.
    static bool CheckAbsorbable(ECurrencyType type);
    static void ClearCargo(ECurrencyType type);
    /// Pays the whole cargo into the wallet.
    static void ConvertResource();

    /// While the dinosaur's stats are being put together its capacity is too small, and must not cut the meat.
    static void SuspendMeatLimit();
    /// Cuts the meat to the capacity as it now stands.
    static void ResumeMeatLimit();

    // These three tell the cargo's displays that the capacity may have changed.
    static void OnChangeActivateBuff(const IRewardBuff& buff);
    static void OnChangeAbility();
    static void OnRefreshMeatCargo();

    static void Cheat_LevelUp();
    /// Whether the next quit wipes the saves. Never true outside a development build.
    static bool IsRemovingAllDatas();
    static void SetIsRemovingAllDatas(bool value);
};

}  // namespace Tarnwick
