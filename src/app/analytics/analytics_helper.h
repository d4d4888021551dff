#pragma once

#include <cstdint>
#include <string>

#include "data/kinds/ally_rarity_type.h"
#include "engine/core/enum.h"

namespace Tarnwick {

/// The game's own analytics events, and the three lifetime counters that some of them carry.
///
/// Event names and parameter keys are what the dashboards filter by, odd spellings included.
class AnalyticsHelper {
public:
    enum class EPurchaseUserType { Unknown = -1, NeverPurchased = 0, Minow = 1, Dolphin = 2, Shark = 3, Whale = 4 };

    /// Later levels have no name and are sent as their number: level + 100.
    enum class EFunnelStep : int {
        tutorial1 = 1,
        tutorial2,
        tutorial3,
        tutorial4,
        tutorial5,
        tutorial6,
        tutorial7,
        tutorial8,
        tutorial9,
        tutorial10,
        tutorial11,
        level1 = 101,
        level2,
        level3,
        level4,
        level5,
        level6,
        level7,
        level8,
        level9,
        level10,
    };

    static constexpr const char* FILE_NAME_TPS = "twk_ah_tps";
    static constexpr const char* FILE_NAME_COSPIE = "twk_ah_cospie";
    static constexpr const char* FILE_NAME_AOSC = "twk_ah_AOSC";
    static constexpr bool USE_ENCODE = true;

    /// Loads the counters and starts counting play time, once.
    static void Init();
    static bool IsInited();

    /// Scaled game time, in steps of five seconds.
    static int TotalPlayingSeconds();
    static int CountOfSendedPurchasedIAPEvent();
    /// The sum of the prices reported, whatever their currency.
    static double AmountOfSpentCurrency();
    static EPurchaseUserType GetPurchaseUserType();

    static void SendOpendZone(int zoneNumber);
    static void SendFunnel(EFunnelStep step, bool isStart);

    /// A purchase is reported through both of these, and each adds its price to the amount spent.
    static void SendPurchasedShopItem(const std::string& productCategory, const std::string& productName,
                                      const std::string& currency, float currencyAmount, int playerLevel, int playerExp,
                                      std::int64_t totalPlaytime, int playDay);
    static void SendPurchasedShopItem2(const std::string& productCategory, const std::string& productName,
                                       const std::string& currency, float currencyAmount, int playerLevel,
                                       int playerExp, int dinoLevel, int dinoExp, int playDay);
    /// Counts a purchase for money.
    static void SendPurchasedIAPEvent(const std::string& productName, int playerLevel, int playerEXP, int countOfAlly,
                                      int dinoLevel, int dinoExp, std::int64_t amountOfMeat, std::int64_t amountOfAmber,
                                      std::int64_t amountOfGem);
    /// A rewarded video was watched to its reward.
    static void SendADExtensionRVEvent(int playerLevel, const std::string& placement);

    // The portrait of a player that goes out at each level-up.
    static void SendLevelUpStatusEvent(int playerLevel, int dinoLevel, int powerLevel, int capacityLevel,
                                       int speedLevel, int hpLevel, int criticalChanceLevel, int attackSpeedLevel,
                                       int attackCountLevel, std::int64_t totalPlaytime);
    static void SendLevelUpTalentEvent(int playerLevel, std::int64_t normalTalentLevel, std::int64_t specialTalentLevel,
                                       int dinoLevel, std::int64_t totalPlaytime);
    static void SendLevelUpAllyStatusEvent(int playerLevel, int openedSlotCount, int equippedSlotCount, int totalCount,
                                           int rareCount, int epicCount, int legendaryCount);
    /// These four take the allies in the order of their ids: 0 for one not collected, -1 for an unknown id.
    static void SendLevelUpAllyLvStatus1(int playerLevel, int mintLevel, int cobaltLevel, int greenLevel,
                                         int deltaLevel, int echoLevel, int charlieLevel, int tailLevel, int finLevel);
    static void SendLevelUpAllyLvStatus2(int playerLevel, int hornLevel, int mecaLevel, int jokerLevel,
                                         int cuborneLevel, int dragoLevel, int igniteLevel, int glaceonLevel);
    static void SendLevelUpAllyGetStatus(int playerLevel, int mintCards, int cobaltCards, int greenCards,
                                         int deltaCards, int echoCards, int charlieCards, int tailCards, int finCards);
    static void SendLevelUpAllyGetStatus2(int playerLevel, int hornCards, int mecaCards, int jokerCards,
                                          int cuborneCards, int dragoCards, int igniteCards, int glaceonCards);
    static void SendLevelUpSpendStatus(int playerLevel, std::int64_t meatGet, std::int64_t amberGet,
                                       std::int64_t crystallGet, std::int64_t rvMeatGet, std::int64_t rvAmberGet,
                                       std::int64_t rvCrystallGet, std::int64_t fieldCrystallGet);
    static void SendLvUpSpendTypeStatus(int playerLevel, std::int64_t totalMeatSpend, std::int64_t meatSpendOnUpgrade,
                                        std::int64_t meatSpendOnAlly, std::int64_t totalAmberSpend,
                                        std::int64_t amberSpendOnUpgrade, std::int64_t amberSpendOnSpecialUpgrade,
                                        std::int64_t totalCrystallSpend);
    static void SendLevelUpEggStatus(int playerLevel, std::int64_t bronzeEggOpenCnt, std::int64_t silverEggOpenCnt,
                                     std::int64_t goldEggOpenCnt, std::int64_t sapphireEggOpenCnt,
                                     std::int64_t emeraldEggOpenCnt);

    /// `RVCnt` and `CrystallCnt` are the videos and gems that sped up this hatcher since its last report.
    static void SendEggOpenStatus(int playerLevel, std::int64_t eggOpenCnt, const std::string& eggType, int RVCnt,
                                  int CrystallCnt);
    /// `showRV` is 1 when the player chose the video, else 0.
    static void SendTreasureBoxStatus(int playerLevel, const std::string& boxType, std::int64_t fieldBoxOpenCnt,
                                      int showRV);
    /// `allyUnlockedMethodId` is the id of the egg.
    static void SendAllyUnlockedEvent(const std::string& allyName, int allyUnlockedMethodId, int playerLevel,
                                      int playerExp, int allySlotNum, int allyEquippedSlotNum);
    static void SendEggOpenEvent(int playerLevel, int playerExp, std::int64_t totalPlaytime, int dinoLevel,
                                 const std::string& allyGainedName, EAllyRarityType rarity, int eggId);
    static void SendFirstKillChampionEvent_Status(const std::string& enemyName, int playerLevel, int dinoLevel,
                                                  int powerLevel, int capacityLevel, int speedLevel, int hpLevel,
                                                  int criticalChanceLevel, int attackSpeedLevel, int attackCountLevel);
    static void SendFirstKillChampionEvent_Ally(const std::string& enemyName, int playerLevel,
                                                std::int64_t totalPlaytime, int totalCount, int rareCount,
                                                int epicCount, int legendaryCount, int playDay);
    static void SendDeathCnt(std::int64_t deathCnt, int deathCntPerDay, int playerLevel, int playerExp);
    /// `choice`: 0 gave up, 1 revived by video, 2 revived with gems.
    static void SendDeathRVStat(int deathRVPopupCnt, int choice);
    static void SendProgressionStat(int playerLevel, int playerExp, std::int64_t totalPlaytime, int calendarDay,
                                    int playDay);
};

ENGINE_ENUM(AnalyticsHelper::EFunnelStep, tutorial1, tutorial2, tutorial3, tutorial4, tutorial5, tutorial6, tutorial7,
            tutorial8, tutorial9, tutorial10, tutorial11, level1, level2, level3, level4, level5, level6, level7,
            level8, level9, level10)

}  // namespace Tarnwick
