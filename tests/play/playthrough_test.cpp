/*
 * Plays long games with a simulated player and checks where they end and how long they take. The
 * first test keeps copies of the saves on its way to the last level, and afterwards loads them
 * again to set a player of the right strength before each champion. The second plays one stretch
 * twice from the same saves, without and with videos, and compares the times. The fixture's
 * `pacing` supplies the times and its `habits` steers the player.
 */
#include <fmt/format.h>

#include "characters/enemies/enemy_character.h"
#include "characters/player/playable_character.h"
#include "data/records/quest_records.h"
#include "data/records/world_records.h"
#include "data/statics/data_base.h"
#include "progression/abilities/tier_data_model.h"
#include "rewards/quests/quest_inst.h"
#include "rewards/quests/quest_manager.h"
#include "session/counters/event_collector.h"
#include "session/progress/user_data.h"
#include "support/player/play_fixture.h"
#include "support/stand_ins.h"
#include "world/tutorial/onboarding_manager.h"
#include "world/zones/zone_manager.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Tarnwick;
using Quillane::DataBase;

constexpr double MINUTE = 60;
constexpr double HOUR = 60 * MINUTE;
constexpr int LAST_LEVEL = 15;

/// A champion, and the level from which a player can walk up to it.
struct Champion {
    int enemyId;
    int level;
};
// Each level here must be one at which ReachesTheEndAtAGoodPace keeps its saves, since they are
// looked up by level. Two champions may share a level, as 300 and 301 do.
constexpr Champion CHAMPIONS[] = {{300, 2}, {301, 2}, {304, 3}, {307, 4}, {305, 6}, {308, 8}, {309, 10}, {400, 12}};

/// The main line is the quests that need no giver.
bool IsMainLineComplete() {
    // A quest with an owner passes whatever its state, so only the others can hold the result
    // back.
    return std::ranges::all_of(DataBase::GetIds<RenewalQuestData>(), [](int id) {
        const QuestInst& quest = *QuestManager::GetQuest(id);
        return quest.HasOwnerNpc() || quest.IsCompleted();
    });
}

class LongPlaythrough : public PlayFixture {
protected:
    std::filesystem::path SavesAt(int level) const { return _saves.Path() / std::to_string(level); }

    void ExpectEverythingDone() {
        EXPECT_EQ(OnboardingManager::CurrType(), EOnboardingType::SpecialAbility_Done);
        for (const int zone : DataBase::GetIds<ZoneData>()) {
            EXPECT_TRUE(Field().ZoneManager->GetUnlockSpecificZone(zone)) << "zone " << zone;
        }
        EXPECT_EQ(UserData::Level(), LAST_LEVEL);
        EXPECT_EQ(TierDataModel::GetCurrTierLevel(), 5);
        EXPECT_THAT(QuestManager::GetReceivedStoneIdxSet(), testing::SizeIs(8));
        EXPECT_TRUE(IsMainLineComplete());
        EXPECT_GE(EventCollector::GetEventCountWithParam(EGlobalEventType::Kill_SpecificEnemy,
                                                         static_cast<int>(EEnemyType::Fire_Dragon)),
                  1);
    }

    void ExpectGoodPace() {
        EXPECT_LE(pacing.FirstKill().value(), MINUTE);
        EXPECT_LE(pacing.FirstAlly().value(), 5 * MINUTE);
        EXPECT_LE(pacing.Levels().at(2), 8 * MINUTE);
        EXPECT_GE(pacing.Now(), 2 * HOUR);
        EXPECT_LE(pacing.Now(), 3 * HOUR);
        EXPECT_LE(pacing.LongestLull().length, 3 * MINUTE);

        EXPECT_THAT(VideosShown(), testing::IsEmpty());
        const std::vector<double>& interstitials = pacing.Ads();
        // The loop below would pass on an empty list, so this makes sure there was something to
        // space out.
        EXPECT_THAT(interstitials, testing::Not(testing::IsEmpty()));
        for (std::size_t i = 1; i < interstitials.size(); ++i) {
            EXPECT_GE(interstitials[i] - interstitials[i - 1], 5 * MINUTE);
        }
    }

    /// Careless is to go for a champion the moment its zone opens, and to stand through every blow.
    void ExpectACarelessPlayerToFall(const Champion& champion) {
        // These saves were kept on reaching this same level, so the player fights with the
        // strength of that moment and not with that of the finished game.
        LoadSaves(SavesAt(champion.level));
        PlayUntilLevel(champion.level);
        const auto enemies = Scene::FindAll<EnemyCharacter>(true);
        const Ref<EnemyCharacter> enemy = *std::ranges::find(enemies, champion.enemyId, &EnemyCharacter::ID);
        // One radius from the enemy's centre, so that the player stands at its edge.
        Teleport(enemy->GetTransform().Position() + Math::FORWARD * enemy->Radius());
        EXPECT_TRUE(StepUntil([this] { return State() == GameManagerStateType::Fail; }, 2 * MINUTE))
            << enemy->Name() << " has " << enemy->HP() << " health left, the dinosaur " << Player().HP();
        // The defeat is not the end.
        PlayUntil([this] { return State() == GameManagerStateType::InGame; }, MINUTE);
    }

private:
    // Belongs to one test's fixture object, so the tests never see each other's saves.
    TemporaryFolder _saves;
};

TEST_F(LongPlaythrough, ReachesTheEndAtAGoodPace) {
    for (const int level : {2, 3, 4, 6, 8, 10, 12}) {
        PlayUntilLevel(level);
        KeepSaves(SavesAt(level));
    }
    PlayUntilLevel(LAST_LEVEL);
    // The last level alone does not finish the quests and the tiers, hence up to another hour of
    // play.
    PlayUntil([] { return IsMainLineComplete() && TierDataModel::IsMax(); }, HOUR);
    fmt::print("{}", pacing.Report());

    // The break restarts the game, so what follows is checked on the state as loaded.
    TakeABreak();
    // Both checks must come before the champions, whose saves put the player back to lower levels.
    ExpectEverythingDone();
    ExpectGoodPace();
    // Here, because only a playthrough knows how strong a player is at each level.
    for (const Champion& champion : CHAMPIONS) ExpectACarelessPlayerToFall(champion);
}

TEST_F(LongPlaythrough, VideosSpeedItUp) {
    PlayUntilLevel(3);
    KeepSaves(SavesAt(3));
    const auto secondsToLevel6 = [this](bool watchesVideos) {
        habits.watchesVideos = watchesVideos;
        LoadSaves(SavesAt(3));
        // Taken after loading, so that only the play from level 3 to 6 is measured.
        const double start = pacing.Now();
        PlayUntilLevel(6);
        return pacing.Now() - start;
    };
    const double without = secondsToLevel6(false);
    const double with = secondsToLevel6(true);

    fmt::print("From level 3 to 6: {:.1f} minutes without videos, {:.1f} with\n", without / MINUTE, with / MINUTE);
    // If 1000 seconds are needed without videos, the run with them must take less than 900.
    EXPECT_LT(with, 0.9 * without);
}

}  // namespace
}  // namespace Testing
