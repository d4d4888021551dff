/*
 * Checks reward, currency and product rows as they are parsed and files them in one shared set of
 * lookups that the getters read. A reward or currency row that fails a check returns early and is
 * never filed, so later lookups behave as if it did not exist. Settings take another path:
 * GetValue asks the DataBase for the row by its key.
 */
#include "data/records/subscription_records.h"

#include <unordered_map>

#include "data/records/lookup.h"
#include "data/statics/data_base.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "foundation/text/record_json.h"

namespace Tarnwick {

using Engine::Global;
using Engine::Log;
using Engine::Resources;
using Engine::Text::Format;
using Quillane::Rows;
using namespace Quillane::Lookup;

namespace {

// Serves both a lookup of an unknown group and a row whose own group is not positive.
constexpr std::string_view BAD_GROUP = "올바르지 않은 그룹 인덱스입니다. group : {0}";

struct SubscriptionLookups {
    std::unordered_map<int, Rows<SubscriptionRewardData>> rewardsByGroup;
    std::unordered_map<int, const SubscriptionCurrencyData*> currencies;
    std::unordered_map<EProductName, const IAPProduct*> products;
};

}  // namespace

// The caller gets its own copy, and can't tell a missing row from one whose value is empty.
std::string GemSubscriptionExtension::GetValue(std::string_view key) {
    const auto* row = Quillane::DataBase::Get<GemSubscriptionData>(key);
    return row ? row->value : std::string();
}

const Rows<SubscriptionRewardData>* SubscriptionRewardData::GetDatas(int group) {
    const auto* rewards = Find(Global<SubscriptionLookups>().rewardsByGroup, group);
    if (!rewards) Log::Error(Format(BAD_GROUP, group));
    return rewards;
}

void SubscriptionRewardData::ParseJson() {
    const auto type = Engine::EnumFromNumber<ESubscriptionRewardType>(reward_type);
    if (!type) return Log::Error(Format("구독 보상 타입에 정의가 되지 않았습니다. reward_type : {0}", reward_type));
    _rewardType = *type;
    // Groups start at 1. A row with group 0 already has its reward type by now, but joins no list.
    if (group <= 0) return Log::Error(Format(BAD_GROUP, group));
    Global<SubscriptionLookups>().rewardsByGroup[group].push_back(this);
}

const SubscriptionCurrencyData* SubscriptionCurrencyData::GetData(int id) {
    const SubscriptionCurrencyData* currency = FindRow(Global<SubscriptionLookups>().currencies, id);
    if (!currency) Log::Error(Format("올바르지 않은 id입니다. id : {0}", id));
    return currency;
}

void SubscriptionCurrencyData::ParseJson() {
    const auto type = Engine::EnumFromNumber<ECurrencyType>(currency_type);
    if (!type) return Log::Error(Format("재화 타입에 정의가 되지 않았습니다. currency_type : {0}", currency_type));
    _currencyType = *type;
    _thumbnail = Resources::Load<Engine::Sprite>(thumbnail_path);
    // The sprite is loaded during parsing, and a row without one is not filed. GetData then gives
    // null for its id, even though the row itself exists.
    if (!_thumbnail) return Log::Warning(Format("ID({0})의 썸네일 경로({1})가 유효하지 않습니다.", id, thumbnail_path));
    // The first row with an id stays; a later one is only reported.
    if (!Global<SubscriptionLookups>().currencies.try_emplace(id, this).second) {
        Log::Error(Format("이미 재화가 dictionary에 삽입되어 있습니다. currency_type : {0}", currency_type));
    }
}

const IAPProduct* IAPProduct::GetIAPProductByName(EProductName name) {
    return FindRow(Global<SubscriptionLookups>().products, name);
}

void IAPProduct::ParseJson() {
    _productCategoryEnum = Quillane::StringExtensions::ParseEnumCell<EProductCategory>(category);
    _productNameEnum = Quillane::StringExtensions::ParseEnumCell<EProductName>(product_name);
    // Assignment replaces the earlier entry, where try_emplace would keep it. Of two rows with the
    // same name, the one parsed last is found.
    Global<SubscriptionLookups>().products[_productNameEnum] = this;
}

}  // namespace Tarnwick
