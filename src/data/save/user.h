#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/big_integer.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/fields.h"

namespace Quillane {

/// The general player profile. The game keeps its progress elsewhere, and uses this for what the ads need to know.
///
/// Changes stay in memory until `Save`. Any accessor loads the profile if `Init` has not yet done so.
class User {
public:
    static constexpr int SKIN_ID_MAX = 100;
    static constexpr int BANNER_ID_MAX = 10;
    static constexpr std::string_view FILENAME_BIGCOIN = "UserData_BigCoin";
    static constexpr bool USE_ENCODE_BIGCOIN = true;

    using ChangedCoinEvent = Engine::Event<int>;
    using ChangeBigCoinEvent = Engine::Event<const Engine::BigInteger&>;

    /// The saved record. The file has these names in this order.
    struct UserData {
        int score = 0;
        int last_ranking = 0;
        std::string fb_id;
        int color = -1;
        int skin = -1;
        int item = -1;
        int coin = 0;
        int key = 0;
        int stage = 1;
        int adimpressionCount = 0;
        int rvimpressionCount = 0;
        int isimpressionCount = 0;
        std::string nick_name;
        std::string country = "US";
        std::string createTime;
        std::string updateTime;
        std::vector<int> banner_total_cnt = std::vector<int>(BANNER_ID_MAX + 1);
        std::vector<int> banner_daily_cnt = std::vector<int>(BANNER_ID_MAX + 1);
        std::vector<int> banner_daily_time = std::vector<int>(BANNER_ID_MAX + 1);  ///< Days of the month.
        std::vector<int> skin_piece_cnt = std::vector<int>(SKIN_ID_MAX + 1);
        std::vector<bool> skin_unlock = std::vector<bool>(SKIN_ID_MAX + 1);
        std::vector<bool> skin_find = std::vector<bool>(SKIN_ID_MAX + 1);
        bool is_country_unlocked = false;
        bool is_reward_shown = false;
        bool no_ads = false;
        int roundCoin = 0;
        bool isOnOpenAppAds = false;

        /// Without a readable file, makes a new record and saves it at once.
        static UserData LoadFromLocal();
        void SaveToLocal();
        void InitCPBannerInfo();

        ENGINE_FIELDS(UserData, score, last_ranking, fb_id, color, skin, item, coin, key, stage, adimpressionCount,
                      rvimpressionCount, isimpressionCount, nick_name, country, createTime, updateTime,
                      banner_total_cnt, banner_daily_cnt, banner_daily_time, skin_piece_cnt, skin_unlock, skin_find,
                      is_country_unlocked, is_reward_shown, no_ads, roundCoin, isOnOpenAppAds)
    };

    /// Loads the record the first time, and the big coin balance every time.
    static void Init();
    static bool IsInitialize();
    /// Writes the files if anything has changed.
    static void Save();

    static ChangedCoinEvent& OnChangedCoinEvent();
    static ChangeBigCoinEvent& OnChangeBigCoinEvent();
    /// Called, if set, when `NoAds` changes.
    static std::function<void()>& RefreshNoAds();

    /// When an ad last closed, or else when the profile was first touched. Not saved.
    static Engine::DateTime LastAdTime();
    static void SetLastAdTime(Engine::DateTime time);
    /// Not saved.
    static int LastLoseCoin();
    static void SetLastLoseCoin(int value);

    // The four balances never go below 0.
    static int Coin() { return Read().coin; }
    static void SetCoin(int value);
    static int RoundCoin() { return Read().roundCoin; }
    static void SetRoundCoin(int value);
    static int Key() { return Read().key; }
    static void SetKey(int value);
    static Engine::BigInteger BigCoin();
    static void SetBigCoin(const Engine::BigInteger& value);

    static bool NoAds() { return Read().no_ads; }
    static void SetNoAds(bool value);
    static bool IsOnOpenAppAds() { return Read().isOnOpenAppAds; }
    static void SetIsOnOpenAppAds(bool value);

    static int Stage() { return Read().stage; }
    static void SetStage(int value) { Edit().stage = value; }
    static std::string NickName() { return Read().nick_name; }
    static void SetNickName(std::string value) { Edit().nick_name = std::move(value); }
    static std::string Country() { return Read().country; }
    static void SetCountry(std::string value) { Edit().country = std::move(value); }
    static std::string FIREBASE_UID() { return Read().fb_id; }
    static void SetFIREBASE_UID(std::string value) { Edit().fb_id = std::move(value); }
    static int Skin() { return Read().skin; }
    static void SetSkin(int value) { Edit().skin = value; }
    static int Item() { return Read().item; }
    static void SetItem(int value) { Edit().item = value; }
    static int Color() { return Read().color; }
    static void SetColor(int value) { Edit().color = value; }
    static int Score() { return Read().score; }
    static void SetScore(int value) { Edit().score = value; }
    static int LastRanking() { return Read().last_ranking; }
    static void SetLastRanking(int value) { Edit().last_ranking = value; }
    static int AdImpressionCount() { return Read().adimpressionCount; }
    static void SetAdImpressionCount(int value) { Edit().adimpressionCount = value; }
    static int IsImpressionCount() { return Read().isimpressionCount; }
    static void SetIsImpressionCount(int value) { Edit().isimpressionCount = value; }
    static int RvImpressionCount() { return Read().rvimpressionCount; }
    static void SetRvImpressionCount(int value) { Edit().rvimpressionCount = value; }
    static bool IsCountryUnlocked() { return Read().is_country_unlocked; }
    static void SetIsCountryUnlocked(bool value) { Edit().is_country_unlocked = value; }
    static bool IsRewardShown() { return Read().is_reward_shown; }
    static void SetIsRewardShown(bool value) { Edit().is_reward_shown = value; }

    // The skin lists grow to take any id from 0 up.
    static int GetSkinCnt(int skinID);
    static bool IsSkinFound(int skinID);
    static bool IsSkinUnlocked(int skinID);
    static void IncreaseSkinCnt(int skinID, int val);
    static void SetSkinFound(int skinID);
    static void SetSkinUnlocked(int skinID);
    static void SetSkinUnlockedAll();

    // A banner id beyond the list is ignored.
    static int GetBannerCount(int bannerID);
    static int GetDailyBannerCount(int bannerID);
    static void IncreaseBannerCount(int bannerID);

private:
    static const UserData& Read();
    /// Marks the profile as changed.
    static UserData& Edit();
    static void RollBannerDay(int bannerID);
};

}  // namespace Quillane
