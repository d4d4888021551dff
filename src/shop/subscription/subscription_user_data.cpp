/*
 * Stores the last rewarded day of one product in a save file. The constructor reads it back, and
 * both changes write the file again at once.
 */
#include "shop/subscription/subscription_user_data.h"

#include <algorithm>

#include "data/save/file_save_util.h"
#include "engine/core/json.h"
#include "foundation/logging/log_printer.h"
#include "foundation/text/string_extensions.h"

namespace Tarnwick {
namespace {

using namespace Engine;

constexpr Quillane::LogClassPrinter LOG("SubscriptionUserData", "aa2904");

DateTime Yesterday() {
    return WallClock::Today().AddDays(-1);
}

}  // namespace

// The date starts at yesterday and is replaced only by a usable stored one, so each early return
// below leaves one reward due.
SubscriptionUserData::SubscriptionUserData(EProductName productName)
    : _productName(productName), _lastRewardedDate(Yesterday()) {
    const std::string text = Quillane::FileSaveUtil::Load(FileName(), UseEncript, UseEncript);
    if (text.empty()) {
        LOG.Log("json이 null입니다.");
        return;
    }
    const Json json = Json::Parse(text);
    if (!json) {
        LOG.Warning("node가 null입니다.");
        return;
    }
    const DateTime stored = Quillane::StringExtensions::ToDateTime(json[KEY_LAST_REWARDED_DATE].AsText());
    // MinValue counts as no date. Taken as real, it would leave a reward due for every day since
    // then.
    if (stored != DateTime::MinValue()) _lastRewardedDate = stored;
}

void SubscriptionUserData::MoveDate(int days) {
    _lastRewardedDate = _lastRewardedDate.AddDays(days);
    Save();
}

void SubscriptionUserData::ForgoPastDays() {
    // With today the 10th, a stored 3rd becomes the 9th, so one reward is due. A stored 10th
    // stays, so today is not paid twice.
    _lastRewardedDate = std::max(_lastRewardedDate, Yesterday());
    Save();
}

std::string SubscriptionUserData::FileName() const {
    return Text::Format("{0}_{1}", FILE_NAME_PREFIX, _productName);
}

void SubscriptionUserData::Save() const {
    Json json;
    // The key and the flags must match those the constructor reads with.
    json.Set(KEY_LAST_REWARDED_DATE, Quillane::StringExtensions::DateTimeToString(_lastRewardedDate));
    Quillane::FileSaveUtil::Save(FileName(), json.ToString(), UseEncript, UseEncript);
}

}  // namespace Tarnwick
