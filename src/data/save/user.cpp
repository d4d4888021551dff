/*
 * Keeps the player profile in one shared state object, which holds the saved record, a big coin
 * balance with a file of its own, the event handlers and some values that are not saved. Access to
 * saved values goes through Read or Edit, which load both files on first use, and Edit also sets
 * the dirty flag. Save does nothing unless that flag is set, so a change to a saved value that
 * bypasses Edit may never reach the disk. Record fields are read and written by name through the
 * ReadMember and WriteMember overloads.
 */
#include "data/save/user.h"

#include <algorithm>
#include <utility>

#include "data/save/file_save_util.h"
#include "engine/core/global.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/text.h"
#include "foundation/collections/collection_extensions.h"

namespace Quillane {

using Engine::Global;
using Engine::Text::Format;

using Engine::Json;

namespace {

constexpr std::string_view FILENAME = "UserData";

struct UserState {
    std::optional<User::UserData> data;
    bool isDirty = false;
    int lastLoseCoin = 0;
    Engine::BigInteger bigCoin;
    Engine::DateTime lastAdTime = Engine::WallClock::Now();
    User::ChangedCoinEvent onChangedCoin;
    User::ChangeBigCoinEvent onChangeBigCoin;
    std::function<void()> refreshNoAds;
};

/// As in 3/1/2031 9:00:00 AM.
std::string Timestamp() {
    const Engine::DateTime now = Engine::WallClock::Now();
    // Hours are turned to a 12-hour clock: 0 gives (0 + 11) % 12 + 1 = 12 AM, and 13 gives 1 PM.
    return Format("{0}/{1}/{2} {3}:{4:00}:{5:00} {6}", now.Month(), now.Day(), now.Year(), (now.Hour() + 11) % 12 + 1,
                  now.Minute(), now.Second(), now.Hour() < 12 ? "AM" : "PM");
}

// A member that is missing, or of the wrong kind, leaves the field as it is.
void ReadMember(const Json& member, int& field) {
    field = member.AsInt(field);
}

void ReadMember(const Json& member, bool& field) {
    field = Engine::Text::TryParse<bool>(member.AsText()).value_or(field);
}

void ReadMember(const Json& member, std::string& field) {
    if (member.GetKind() == Json::Kind::String) field = member.AsText();
}

template <class T>
void ReadMember(const Json& member, std::vector<T>& field) {
    if (!member.IsArray()) return;
    // The field arrives with its default entries, so without this the saved ones would be added
    // after them.
    field.clear();
    for (const Json& item : member.Items()) {
        // A separate element is needed because vector<bool> gives out proxies, which cannot bind
        // to the bool& of ReadMember. An item that cannot be read is stored as 0 or false, so the
        // later ones keep their index.
        T element{};
        ReadMember(item, element);
        field.push_back(element);
    }
}

Json WriteMember(const auto& field) {
    return field;
}

template <class T>
Json WriteMember(const std::vector<T>& field) {
    Json array = Json::Array();
    // Copying into T turns the proxy of a vector<bool> into a plain bool before it is added.
    for (const T element : field) array.Add(element);
    return array;
}

template <class T>
T EntryOf(const std::vector<T>& list, int id) {
    // A saved list replaces the default one at whatever length it has, so even a normal id may lie
    // outside it and then reads as 0 or false.
    return CollectionExtensions::IsWithinRange(list, id) ? list[id] : T{};
}

template <class T>
void SetEntry(std::vector<T>& list, int id, T value) {
    // A negative id would pass the size test below and index before the start of the list.
    if (id < 0) return;
    // Id 120 in a list of 101 grows it to 121, with the entries between set to 0 or false.
    if (id >= std::ssize(list)) list.resize(static_cast<std::size_t>(id) + 1);
    list[id] = value;
}

}  // namespace

User::UserData User::UserData::LoadFromLocal() {
    UserData data;
    // Set before the file is read, so a saved time replaces it and a record without one gets the
    // time of this load.
    data.createTime = Timestamp();
    const Json saved = Json::Parse(FileSaveUtil::Load(FILENAME));
    if (!saved.IsObject()) {
        data.SaveToLocal();
        return data;
    }
    // The field names are the keys in the file, so renaming a field loses its saved value.
    Engine::ForEachField(data, [&](const char* name, auto& field) { ReadMember(saved[name], field); });
    // An empty saved list would put every banner id out of range, and the counters would then
    // ignore them all.
    if (data.banner_total_cnt.empty()) data.InitCPBannerInfo();
    return data;
}

void User::UserData::SaveToLocal() {
    updateTime = Timestamp();
    Json saved = Json::Object();
    Engine::ForEachField(*this, [&](const char* name, const auto& field) { saved.Set(name, WriteMember(field)); });
    FileSaveUtil::Save(FILENAME, saved.ToString(Json::Style::Plain));
}

void User::UserData::InitCPBannerInfo() {
    // One entry more than the highest id, since ids start at 0.
    for (auto* list : {&banner_total_cnt, &banner_daily_cnt, &banner_daily_time}) list->assign(BANNER_ID_MAX + 1, 0);
}

void User::Init() {
    auto& state = Global<UserState>();
    // A repeated call keeps the record with its unsaved edits, while the balance below is taken
    // from the file again, or is 0 if the text does not parse.
    if (!state.data) state.data = UserData::LoadFromLocal();
    const std::string text = FileSaveUtil::Load(FILENAME_BIGCOIN, USE_ENCODE_BIGCOIN, USE_ENCODE_BIGCOIN);
    state.bigCoin = Engine::BigInteger::TryParse(text).value_or(0);
}

bool User::IsInitialize() {
    return Global<UserState>().data.has_value();
}

void User::Save() {
    auto& state = Global<UserState>();
    // The flag is cleared as it is tested, so a second call without a new edit writes nothing. It
    // covers both files, and a change to either writes both.
    if (!std::exchange(state.isDirty, false) || !state.data) return;
    state.data->SaveToLocal();
    FileSaveUtil::Save(FILENAME_BIGCOIN, state.bigCoin.ToString(), USE_ENCODE_BIGCOIN, USE_ENCODE_BIGCOIN);
}

User::ChangedCoinEvent& User::OnChangedCoinEvent() {
    return Global<UserState>().onChangedCoin;
}

User::ChangeBigCoinEvent& User::OnChangeBigCoinEvent() {
    return Global<UserState>().onChangeBigCoin;
}

std::function<void()>& User::RefreshNoAds() {
    return Global<UserState>().refreshNoAds;
}

Engine::DateTime User::LastAdTime() {
    return Global<UserState>().lastAdTime;
}

void User::SetLastAdTime(Engine::DateTime time) {
    Global<UserState>().lastAdTime = time;
}

int User::LastLoseCoin() {
    return Global<UserState>().lastLoseCoin;
}

void User::SetLastLoseCoin(int value) {
    Global<UserState>().lastLoseCoin = value;
}

void User::SetCoin(int value) {
    Edit().coin = std::max(0, value);
    // Raised after the value is stored and even if it is the same. Handlers get the clamped value:
    // setting -5 raises 0.
    OnChangedCoinEvent().Raise(Coin());
}

void User::SetRoundCoin(int value) {
    Edit().roundCoin = std::max(0, value);
}

void User::SetKey(int value) {
    Edit().key = std::max(0, value);
}

Engine::BigInteger User::BigCoin() {
    // Called only for its loading, as the balance is kept outside the record.
    Read();
    return Global<UserState>().bigCoin;
}

void User::SetBigCoin(const Engine::BigInteger& value) {
    // Must come before the assignment: a first load here reads the balance from its file and would
    // overwrite the new value.
    Edit();
    Global<UserState>().bigCoin = value < 0 ? 0 : value;
    OnChangeBigCoinEvent().Raise(BigCoin());
}

void User::SetNoAds(bool value) {
    if (value == NoAds()) return;
    Edit().no_ads = value;
    // The callback runs from a copy, so it may replace RefreshNoAds while running, and it already
    // sees the new value.
    if (const auto refresh = RefreshNoAds()) refresh();
}

void User::SetIsOnOpenAppAds(bool value) {
    if (value != IsOnOpenAppAds()) Edit().isOnOpenAppAds = value;
}

int User::GetSkinCnt(int skinID) {
    return EntryOf(Read().skin_piece_cnt, skinID);
}

bool User::IsSkinFound(int skinID) {
    return EntryOf(Read().skin_find, skinID);
}

bool User::IsSkinUnlocked(int skinID) {
    return EntryOf(Read().skin_unlock, skinID);
}

void User::IncreaseSkinCnt(int skinID, int val) {
    // The sum stops at the limit of int instead of wrapping round.
    SetEntry(Edit().skin_piece_cnt, skinID, Engine::Math::SaturatingAdd(GetSkinCnt(skinID), val));
}

void User::SetSkinFound(int skinID) {
    SetEntry(Edit().skin_find, skinID, true);
}

void User::SetSkinUnlocked(int skinID) {
    SetEntry(Edit().skin_unlock, skinID, true);
}

void User::SetSkinUnlockedAll() {
    auto& unlocked = Edit().skin_unlock;
    // Reaches only the ids that the list has now; entries added by later growth start locked.
    unlocked.assign(unlocked.size(), true);
}

int User::GetBannerCount(int bannerID) {
    return EntryOf(Read().banner_total_cnt, bannerID);
}

int User::GetDailyBannerCount(int bannerID) {
    if (!CollectionExtensions::IsWithinRange(Read().banner_total_cnt, bannerID)) return 0;
    // Resets a count left from another day before it is read, so this getter can mark the profile
    // as changed.
    RollBannerDay(bannerID);
    return EntryOf(Read().banner_daily_cnt, bannerID);
}

void User::IncreaseBannerCount(int bannerID) {
    if (!CollectionExtensions::IsWithinRange(Read().banner_total_cnt, bannerID)) return;
    SetEntry(Edit().banner_total_cnt, bannerID, Engine::Math::SaturatingAdd(GetBannerCount(bannerID), 1));
    // The daily getter resets an old count first, so 4 from yesterday becomes 0 and 1 is stored.
    SetEntry(Edit().banner_daily_cnt, bannerID, Engine::Math::SaturatingAdd(GetDailyBannerCount(bannerID), 1));
}

const User::UserData& User::Read() {
    if (!IsInitialize()) Init();
    return *Global<UserState>().data;
}

User::UserData& User::Edit() {
    if (!IsInitialize()) Init();
    auto& state = Global<UserState>();
    // Set on every call, whether or not the caller then changes the value, which is why some
    // setters compare first.
    state.isDirty = true;
    return *state.data;
}

void User::RollBannerDay(int bannerID) {
    const int today = Engine::WallClock::Now().Day();
    // A new list holds 0, which is no day of the month, so the first use of a banner always stamps
    // today.
    if (EntryOf(Read().banner_daily_time, bannerID) == today) return;
    SetEntry(Edit().banner_daily_cnt, bannerID, 0);
    SetEntry(Edit().banner_daily_time, bannerID, today);
}

}  // namespace Quillane
