/*
 * Turns facts passed in by the game into named analytics events, and keeps running totals of play
 * time, purchases and money spent. Init loads the totals from their files and starts a coroutine
 * that advances the play time; the purchase methods update and save the other two. Most events are
 * sorted into text, whole-number and decimal parameters and go through the local Send to
 * AnalyticsSender, while zones and funnel steps use channels of their own. Init has to run before
 * purchases are reported, because it replaces the totals in memory with the stored ones.
 */
#include "app/analytics/analytics_helper.h"

#include <algorithm>
#include <array>

#include "app/analytics/analytics_sender.h"
#include "app/app.h"
#include "data/save/file_save_util.h"
#include "engine/core/global.h"
#include "engine/core/math.h"
#include "engine/core/text.h"
#include "foundation/collections/collection_extensions.h"

namespace Tarnwick {
namespace {

using namespace Quillane;

// Serves both as the wait and as the amount added after it, so the two cannot drift apart. A
// larger step means fewer file writes but more play time lost when the game closes between two
// steps.
constexpr int TIMER_STEP_SECONDS = 5;
constexpr const char* UNKNOWN = "unknown";
// Indexed by the value of EPurchaseUserType, from NeverPurchased at 0 to Whale at 4, so the order
// here must follow the enum. The texts are sent as PU_Category.
constexpr std::array ARRAY_PURCHSE_USER = {"Never Purchased", "Minow", "Dolphin", "Shark", "Whale"};

struct EggTexts {
    int id;
    const char* kind;
    const char* category;
};

// Several ids share one pair of texts: 4, 101 and 201 all read as platinum from the shop, so the
// id cannot be recovered from an event. An id that is not listed is reported as unknown, which
// makes this table the place to extend when an egg is added.
constexpr EggTexts EGG_TEXTS[] = {
    {1, "bronze", "field"},        {2, "silver", "field"},    {3, "gold", "field"},      {4, "platinum", "shop"},
    {5, "diamond", "shop"},        {6, "legendary", "shop"},  {7, "ice", "field"},       {8, "leaf", "field"},
    {100, "tutorial", "tutorial"}, {101, "platinum", "shop"}, {201, "platinum", "shop"}, {202, "diamond", "shop"},
    {203, "legendary", "shop"},
};

// Init fills this by position, so the order of the fields must match the order of the values
// there.
struct Counters {
    bool isInited = false;
    int playingSeconds = 0;
    int purchaseCount = 0;
    double amountSpent = 0.0;
};

// Returns a reference to the one shared instance, so an assignment through it changes what all the
// methods here read.
Counters& State() {
    return Engine::Global<Counters>();
}

// Passes the same two flags as Save, so that reading and writing agree on the stored form.
int Load(const char* fileName) {
    return CollectionExtensions::IntValue(
        FileSaveUtil::Load(fileName, AnalyticsHelper::USE_ENCODE, AnalyticsHelper::USE_ENCODE));
}

void Save(const char* fileName, int value) {
    FileSaveUtil::Save(fileName, std::to_string(value), AnalyticsHelper::USE_ENCODE, AnalyticsHelper::USE_ENCODE);
}

// Waits before it counts, so a session of 12 seconds adds 10: steps are counted at 5 and 10, and
// the last 2 seconds are dropped. Each step is saved at once, so a sudden exit loses less than one
// step. The loop has no end of its own, and a second copy running beside it would count the time
// twice.
Engine::Routine Co_UpdateTimer() {
    while (true) {
        co_await Engine::Seconds(TIMER_STEP_SECONDS);
        // Saturating addition keeps the total at the largest int instead of overflowing, which
        // would be undefined behaviour for a signed value.
        State().playingSeconds = Engine::Math::SaturatingAdd(State().playingSeconds, TIMER_STEP_SECONDS);
        Save(AnalyticsHelper::FILE_NAME_TPS, State().playingSeconds);
    }
}

// Looks the id up by a linear search and returns a copy. The texts point to string literals, so
// they stay valid after the returned object is gone, as in EggOf(id).kind. For example, 202 gives
// diamond and shop, while 9 is not in the table and gives unknown for both.
EggTexts EggOf(int id) {
    const auto* found = std::ranges::find(EGG_TEXTS, id, &EggTexts::id);
    return found != std::end(EGG_TEXTS) ? *found : EggTexts{id, UNKNOWN, UNKNOWN};
}

std::string RarityText(EAllyRarityType rarity) {
    // The range is checked before the name is looked up, so a number cast to the enum from outside
    // it is sent as unknown. This relies on Common and Legendary staying the lowest and highest
    // values.
    const bool isKnown = rarity >= EAllyRarityType::Common && rarity <= EAllyRarityType::Legendary;
    return isKnown ? Engine::Text::ToLower(Engine::EnumName(rarity)) : UNKNOWN;
}

// Follows the count of IAP events, not the amount spent, so it can say NO while PU_Category
// already names a spender: the shop item reports raise only the amount.
const char* IsPaidText() {
    return State().purchaseCount > 0 ? "YES" : "NO";
}

const char* PurchaseUserText() {
    // The cast is valid because GetPurchaseUserType returns only 0 to 4. Unknown is -1 and would
    // become a huge index, for which at() throws.
    return ARRAY_PURCHSE_USER.at(static_cast<std::size_t>(AnalyticsHelper::GetPurchaseUserType()));
}

// The common exit for the custom events. The groups are taken by value and moved on, and an event
// without decimal values can leave out the last one.
void Send(const char* eventName, CustomEventStringParamGroup texts, CustomEventLongParamGroup longs,
          CustomEventDoubleParamGroup doubles = {}) {
    AnalyticsSender::CustomEvent().Send(eventName, {std::move(texts), std::move(longs), std::move(doubles)});
}

// Shared by both shop item reports. The price is added before the texts are built, so PU_Category
// already includes this purchase: with nothing spent before, a price of 3 is sent as Minow, not as
// Never Purchased.
void SendPurchase(const char* eventName, const std::string& productCategory, const std::string& productName,
                  const std::string& currency, double price, CustomEventLongParamGroup longs) {
    // The file is read as a 32-bit integer, so a fraction or a larger number would come back as 0.
    State().amountSpent += price;
    // Memory keeps the fraction, but only the whole part outlives the session: a total of 9.98 is
    // written as 9, and the next Init starts from 9.0.
    Save(AnalyticsHelper::FILE_NAME_AOSC, Engine::Math::TruncateToInt(State().amountSpent));

    // Spaces become underscores, so "Gem Pack" is sent as "Gem_Pack". The design event and the
    // custom event use the same converted texts, which lets the two be matched; the currency is
    // passed unchanged.
    const std::string category = Engine::Text::Replace(productCategory, " ", "_");
    const std::string name = Engine::Text::Replace(productName, " ", "_");
    AnalyticsSender::DesignEvent().SendEvent({"Shop", category, name});
    Send(eventName,
         {{"product_category", category},
          {"product_name", name},
          {"currency", currency},
          {"PU_Category", PurchaseUserText()}},
         std::move(longs), {{"currency_amount", price}});
}

}  // namespace

void AnalyticsHelper::Init() {
    // A second call must stop here: it would reload the totals from the files, dropping the
    // unsaved fraction of the amount spent, and start another timer.
    if (IsInited()) return;
    // The cast is required, since braces do not allow an int variable to turn into a double
    // implicitly.
    State() = {true, Load(FILE_NAME_TPS), Load(FILE_NAME_COSPIE), static_cast<double>(Load(FILE_NAME_AOSC))};
    // Started after the totals are in place, so that the first step adds to the stored play time.
    App::Coroutine(Co_UpdateTimer());
}

bool AnalyticsHelper::IsInited() {
    return State().isInited;
}

int AnalyticsHelper::TotalPlayingSeconds() {
    return State().playingSeconds;
}

int AnalyticsHelper::CountOfSendedPurchasedIAPEvent() {
    return State().purchaseCount;
}

double AnalyticsHelper::AmountOfSpentCurrency() {
    return State().amountSpent;
}

AnalyticsHelper::EPurchaseUserType AnalyticsHelper::GetPurchaseUserType() {
    const double spent = AmountOfSpentCurrency();
    if (spent == 0.0) return EPurchaseUserType::NeverPurchased;
    if (spent <= 5.0) return EPurchaseUserType::Minow;
    if (spent <= 10.0) return EPurchaseUserType::Dolphin;
    return spent <= 50.0 ? EPurchaseUserType::Shark : EPurchaseUserType::Whale;
}

void AnalyticsHelper::SendOpendZone(int zoneNumber) {
    AnalyticsSender::StageEvent().StartStage(zoneNumber);
}

// Level steps go out under the Tutorial category too, so only the step name tells them apart from
// the tutorial steps. That name comes from the enum, so renaming an enumerator changes what is
// sent.
void AnalyticsHelper::SendFunnel(EFunnelStep step, bool isStart) {
    AnalyticsSender::FunnelEvent().SendFunnelEvent(
        EFunnelCategory::Tutorial, isStart ? EFunnelAction::Start : EFunnelAction::End, Engine::EnumName(step));
}

// Its purchaseCount is the number of IAP events counted so far. It includes the current purchase
// only if SendPurchasedIAPEvent ran before this call.
void AnalyticsHelper::SendPurchasedShopItem(const std::string& productCategory, const std::string& productName,
                                            const std::string& currency, float currencyAmount, int playerLevel,
                                            int playerExp, std::int64_t totalPlaytime, int playDay) {
    SendPurchase("purchase", productCategory, productName, currency, currencyAmount,
                 {{"playerlevel", playerLevel},
                  {"playerExp", playerExp},
                  {"purchaseCount", CountOfSendedPurchasedIAPEvent()},
                  {"totalplaytime", totalPlaytime},
                  {"PlayDay", playDay}});
}

// Carries the special level and its experience in place of the purchase count and the total play
// time of the first report.
void AnalyticsHelper::SendPurchasedShopItem2(const std::string& productCategory, const std::string& productName,
                                             const std::string& currency, float currencyAmount, int playerLevel,
                                             int playerExp, int dinoLevel, int dinoExp, int playDay) {
    SendPurchase("purchase2", productCategory, productName, currency, currencyAmount,
                 {{"playerlevel", playerLevel},
                  {"playerExp", playerExp},
                  {"playerSpecialLevel", dinoLevel},
                  {"playerSpecialExp", dinoExp},
                  {"PlayDay", playDay}});
}

// The count is raised and saved before the event is built, so transactionCount includes this
// purchase and is 1 for the first one. The amount spent is not touched here; that is left to the
// shop item reports.
void AnalyticsHelper::SendPurchasedIAPEvent(const std::string& productName, int playerLevel, int playerEXP,
                                            int countOfAlly, int dinoLevel, int dinoExp, std::int64_t amountOfMeat,
                                            std::int64_t amountOfAmber, std::int64_t amountOfGem) {
    State().purchaseCount = Engine::Math::SaturatingAdd(State().purchaseCount, 1);
    Save(FILE_NAME_COSPIE, State().purchaseCount);
    Send("transaction", {{"itemGainedID", productName}},
         {{"playerLevel", playerLevel},
          {"playerSpecialLevel", dinoLevel},
          {"playerPlaytime", TotalPlayingSeconds()},
          {"playerExp", playerEXP},
          {"playerSpecialExp", dinoExp},
          {"playerFriendNum", countOfAlly},
          {"playerMeatEx", amountOfMeat},
          {"playerAmberEx", amountOfAmber},
          {"playerCrystalEx", amountOfGem},
          {"transactionCount", CountOfSendedPurchasedIAPEvent()}});
}

void AnalyticsHelper::SendADExtensionRVEvent(int playerLevel, const std::string& placement) {
    Send("ad_ex_rv", {{"placement", placement}}, {{"playerlevel", playerLevel}});
}

// Most arguments are plain ints in a row, so two swapped by a caller would still compile and end
// up under the wrong keys. The same holds for the other status events.
void AnalyticsHelper::SendLevelUpStatusEvent(int playerLevel, int dinoLevel, int powerLevel, int capacityLevel,
                                             int speedLevel, int hpLevel, int criticalChanceLevel, int attackSpeedLevel,
                                             int attackCountLevel, std::int64_t totalPlaytime) {
    Send("lvup_STATUS", {},
         {{"playerlevel", playerLevel},
          {"playerSpecialLevel", dinoLevel},
          {"powerLV", powerLevel},
          {"capacityLV", capacityLevel},
          {"speedLV", speedLevel},
          {"hpLV", hpLevel},
          {"criticalChanceLV", criticalChanceLevel},
          {"attackSpeedLV", attackSpeedLevel},
          {"attackCountLV", attackCountLevel},
          {"totalplaytime", totalPlaytime}});
}

void AnalyticsHelper::SendLevelUpTalentEvent(int playerLevel, std::int64_t normalTalentLevel,
                                             std::int64_t specialTalentLevel, int dinoLevel,
                                             std::int64_t totalPlaytime) {
    Send("lvup_talent_STATUS", {},
         {{"playerlevel", playerLevel},
          {"normal_talentLV", normalTalentLevel},
          {"special_talentLV", specialTalentLevel},
          {"playerSpecialLevel", dinoLevel},
          {"totalplaytime", totalPlaytime}});
}

// The only level-up event that sends both the paid flag and the spender category, together with
// the purchase count behind the flag.
void AnalyticsHelper::SendLevelUpAllyStatusEvent(int playerLevel, int openedSlotCount, int equippedSlotCount,
                                                 int totalCount, int rareCount, int epicCount, int legendaryCount) {
    Send("lvup_ally_STATUS", {{"ispaid", IsPaidText()}, {"PU_Category", PurchaseUserText()}},
         {{"playerlevel", playerLevel},
          {"ally_slot", openedSlotCount},
          {"ally_equipped_slot", equippedSlotCount},
          {"ally_total_type", totalCount},
          {"ally_rare_type", rareCount},
          {"ally_epic_type", epicCount},
          {"ally_legendary_type", legendaryCount},
          {"purchaseCount", CountOfSendedPurchasedIAPEvent()}});
}

// The allies are spread over two events, eight here and seven in SendLevelUpAllyLvStatus2. Both
// carry the player level, so a full picture needs the pair.
void AnalyticsHelper::SendLevelUpAllyLvStatus1(int playerLevel, int mintLevel, int cobaltLevel, int greenLevel,
                                               int deltaLevel, int echoLevel, int charlieLevel, int tailLevel,
                                               int finLevel) {
    Send("lvup_allylv1_STATUS", {{"ispaid", IsPaidText()}},
         {{"playerlevel", playerLevel},
          {"mint_level", mintLevel},
          {"cobalt_level", cobaltLevel},
          {"green_level", greenLevel},
          {"delta_level", deltaLevel},
          {"echo_level", echoLevel},
          {"charlie_level", charlieLevel},
          {"tail_level", tailLevel},
          {"fin_level", finLevel}});
}

void AnalyticsHelper::SendLevelUpAllyLvStatus2(int playerLevel, int hornLevel, int mecaLevel, int jokerLevel,
                                               int cuborneLevel, int dragoLevel, int igniteLevel, int glaceonLevel) {
    Send("lvup_allylv2_STATUS", {{"ispaid", IsPaidText()}},
         {{"playerlevel", playerLevel},
          {"horn_level", hornLevel},
          {"meca_level", mecaLevel},
          {"joker_level", jokerLevel},
          {"cuborne_level", cuborneLevel},
          {"drago_level", dragoLevel},
          {"ignite_level", igniteLevel},
          {"glaceon_level", glaceonLevel}});
}

// Splits the allies exactly as the level events do, with card counts instead of levels, so a new
// ally has to be added to both kinds.
void AnalyticsHelper::SendLevelUpAllyGetStatus(int playerLevel, int mintCards, int cobaltCards, int greenCards,
                                               int deltaCards, int echoCards, int charlieCards, int tailCards,
                                               int finCards) {
    Send("lvup_allyget1_STATUS", {{"ispaid", IsPaidText()}},
         {{"playerlevel", playerLevel},
          {"mint_cards", mintCards},
          {"cobalt_cards", cobaltCards},
          {"green_cards", greenCards},
          {"delta_cards", deltaCards},
          {"echo_cards", echoCards},
          {"charlie_cards", charlieCards},
          {"tail_cards", tailCards},
          {"fin_cards", finCards}});
}

void AnalyticsHelper::SendLevelUpAllyGetStatus2(int playerLevel, int hornCards, int mecaCards, int jokerCards,
                                                int cuborneCards, int dragoCards, int igniteCards, int glaceonCards) {
    Send("lvup_allyget2_STATUS", {{"ispaid", IsPaidText()}},
         {{"playerlevel", playerLevel},
          {"horn_cards", hornCards},
          {"meca_cards", mecaCards},
          {"joker_cards", jokerCards},
          {"cuborne_cards", cuborneCards},
          {"drago_cards", dragoCards},
          {"ignite_cards", igniteCards},
          {"glaceon_cards", glaceonCards}});
}

void AnalyticsHelper::SendLevelUpSpendStatus(int playerLevel, std::int64_t meatGet, std::int64_t amberGet,
                                             std::int64_t crystallGet, std::int64_t rvMeatGet, std::int64_t rvAmberGet,
                                             std::int64_t rvCrystallGet, std::int64_t fieldCrystallGet) {
    Send("lvup_spend_STATUS", {},
         {{"playerlevel", playerLevel},
          {"MeatGet", meatGet},
          {"AmberGet", amberGet},
          {"CrystallGet", crystallGet},
          {"RVMeatGet", rvMeatGet},
          {"RVAmberGet", rvAmberGet},
          {"RVCrystallGet", rvCrystallGet},
          {"FieldCrystallGet", fieldCrystallGet}});
}

// The totals are sent as given; they are neither computed from the parts nor checked against them.
void AnalyticsHelper::SendLvUpSpendTypeStatus(int playerLevel, std::int64_t totalMeatSpend,
                                              std::int64_t meatSpendOnUpgrade, std::int64_t meatSpendOnAlly,
                                              std::int64_t totalAmberSpend, std::int64_t amberSpendOnUpgrade,
                                              std::int64_t amberSpendOnSpecialUpgrade,
                                              std::int64_t totalCrystallSpend) {
    Send("lvup_spendtype_STATUS", {{"ispaid", IsPaidText()}},
         {{"playerlevel", playerLevel},
          {"TotalMeatSpend", totalMeatSpend},
          {"UpgradeMeatSpend", meatSpendOnUpgrade},
          {"AllyMeatSpend", meatSpendOnAlly},
          {"TotalAmberSpend", totalAmberSpend},
          {"UpgradeAmberSpend", amberSpendOnUpgrade},
          {"SpecialAmberSpend", amberSpendOnSpecialUpgrade},
          {"TatalCrystallSpend", totalCrystallSpend}});
}

void AnalyticsHelper::SendLevelUpEggStatus(int playerLevel, std::int64_t bronzeEggOpenCnt,
                                           std::int64_t silverEggOpenCnt, std::int64_t goldEggOpenCnt,
                                           std::int64_t sapphireEggOpenCnt, std::int64_t emeraldEggOpenCnt) {
    Send("lvup_egg_STATUS", {},
         {{"playerlevel", playerLevel},
          {"field_bronze_egg", bronzeEggOpenCnt},
          {"field_silver_egg", silverEggOpenCnt},
          {"field_gold_egg", goldEggOpenCnt},
          {"field_sapphire_egg", sapphireEggOpenCnt},
          {"field_emerald_egg", emeraldEggOpenCnt}});
}

void AnalyticsHelper::SendEggOpenStatus(int playerLevel, std::int64_t eggOpenCnt, const std::string& eggType, int RVCnt,
                                        int CrystallCnt) {
    Send("eggOPEN_STATUS", {{"eggOPEN_count", eggType}},
         {{"playerlevel", playerLevel},
          {"eggOPEN_count", eggOpenCnt},
          {"RV_amount", RVCnt},
          {"Crystall_amount", CrystallCnt}});
}

void AnalyticsHelper::SendTreasureBoxStatus(int playerLevel, const std::string& boxType, std::int64_t fieldBoxOpenCnt,
                                            int showRV) {
    Send("TreasureBox_STATUS", {{"box_type", boxType}},
         {{"playerlevel", playerLevel}, {"field_box_open", fieldBoxOpenCnt}, {"acceptStatus", showRV}});
}

// Sends only the kind of the egg, so ids 1 and 101 arrive as bronze and platinum with nothing
// about where the egg came from. SendEggOpenEvent adds the category.
void AnalyticsHelper::SendAllyUnlockedEvent(const std::string& allyName, int allyUnlockedMethodId, int playerLevel,
                                            int playerExp, int allySlotNum, int allyEquippedSlotNum) {
    Send("ally_unlocked", {{"ally_ID", allyName}, {"ally_unlocked_method", EggOf(allyUnlockedMethodId).kind}},
         {{"playerlevel", playerLevel},
          {"playerExp", playerExp},
          {"ally_slot", allySlotNum},
          {"ally_equipped_slot", allyEquippedSlotNum}});
}

// Rarity and egg id are turned into text here, so a value outside the known ones still produces an
// event, marked unknown, and is not dropped.
void AnalyticsHelper::SendEggOpenEvent(int playerLevel, int playerExp, std::int64_t totalPlaytime, int dinoLevel,
                                       const std::string& allyGainedName, EAllyRarityType rarity, int eggId) {
    Send("eggOpen",
         {{"PU_Category", PurchaseUserText()},
          {"ally_type", RarityText(rarity)},
          {"ally_gainedID", allyGainedName},
          {"ally_unlocked_method", EggOf(eggId).kind},
          {"ally_unlocked_category", EggOf(eggId).category}},
         {{"playerlevel", playerLevel},
          {"playerExp", playerExp},
          {"totalplaytime", totalPlaytime},
          {"playerSpecialLevel", dinoLevel}});
}

// Nothing here remembers earlier kills: each call sends an event, so the caller must make sure
// that it is the first. The stat keys match those of lvup_STATUS, which allows a direct
// comparison.
void AnalyticsHelper::SendFirstKillChampionEvent_Status(const std::string& enemyName, int playerLevel, int dinoLevel,
                                                        int powerLevel, int capacityLevel, int speedLevel, int hpLevel,
                                                        int criticalChanceLevel, int attackSpeedLevel,
                                                        int attackCountLevel) {
    Send("champion_STATUS", {{"championID", enemyName}},
         {{"playerlevel", playerLevel},
          {"playerSpecialLevel", dinoLevel},
          {"powerLV", powerLevel},
          {"capacityLV", capacityLevel},
          {"speedLV", speedLevel},
          {"hpLV", hpLevel},
          {"criticalChanceLV", criticalChanceLevel},
          {"attackSpeedLV", attackSpeedLevel},
          {"attackCountLV", attackCountLevel}});
}

void AnalyticsHelper::SendFirstKillChampionEvent_Ally(const std::string& enemyName, int playerLevel,
                                                      std::int64_t totalPlaytime, int totalCount, int rareCount,
                                                      int epicCount, int legendaryCount, int playDay) {
    Send("champion_ally_STATUS", {{"ispaid", IsPaidText()}, {"championID", enemyName}},
         {{"playerlevel", playerLevel},
          {"totalplaytime", totalPlaytime},
          {"ally_total_type", totalCount},
          {"ally_rare_type", rareCount},
          {"ally_epic_type", epicCount},
          {"ally_legendary_type", legendaryCount},
          {"PlayDay", playDay}});
}

void AnalyticsHelper::SendDeathCnt(std::int64_t deathCnt, int deathCntPerDay, int playerLevel, int playerExp) {
    Send("deathCount", {},
         {{"deathCnt", deathCnt},
          {"deathCnt_Day", deathCntPerDay},
          {"playerlevel", playerLevel},
          {"playerExp", playerExp}});
}

// The key acceptStatus is also used by TreasureBox_STATUS with a different set of values, so the
// number has a meaning only together with the event name.
void AnalyticsHelper::SendDeathRVStat(int deathRVPopupCnt, int choice) {
    Send("deathRV_STATUS", {}, {{"deathRVpopup_Day", deathRVPopupCnt}, {"acceptStatus", choice}});
}

void AnalyticsHelper::SendProgressionStat(int playerLevel, int playerExp, std::int64_t totalPlaytime, int calendarDay,
                                          int playDay) {
    Send("progression_STATUS", {},
         {{"playerlevel", playerLevel},
          {"playerExp", playerExp},
          {"totalplaytime", totalPlaytime},
          {"CalendarDay", calendarDay},
          {"PlayDay", playDay}});
}

}  // namespace Tarnwick
