/*
 * Files shop rows under the keys they are searched by as they are parsed, and answers lookups from
 * those shared maps. A product holds only the numbers of its category, cost group and item group,
 * which are resolved when asked for, so it may be parsed before the rows it points to. Amounts
 * that depend on progress are sorted within their group by one number made of level and
 * percentage. A pity row also gets a live counter, which callers receive instead of the row.
 */
#include "data/records/shop_records.h"

#include <algorithm>
#include <limits>
#include <map>
#include <unordered_map>

#include "data/counters/shop_product_pity_inst.h"
#include "data/records/lookup.h"
#include "data/statics/data_base.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "foundation/logging/log_printer.h"
#include "foundation/resources/resource_caches.h"

namespace Tarnwick {

using Engine::Global;
using Engine::Log;
using Engine::Text::Format;
using Quillane::Rows;
using namespace Quillane::Lookup;

namespace {

constexpr Quillane::LogClassPrinter AMOUNT_LOG("ShopDynamicAmountData", "627378");

struct ShopLookups {
    std::unordered_map<int, Rows<ShopProduct>> productsByCategory;
    std::unordered_map<int, const ShopProduct*> productsByCostGroup;
    std::unordered_map<int, Rows<ShopProductItem>> itemsByGroup;
    std::unordered_map<int, Rows<ShopCostData>> costsByGroup;
    std::unordered_map<int, const ShopCostData*> costsByValue;
    /// By group, then by growth rate.
    std::unordered_map<int, std::map<int, const ShopDynamicAmountData*>> amounts;
    std::unordered_map<EShopFirstPurchaseCategory, Rows<ShopFirstPurchaseData>> firstPurchases;
    // Elements of an unordered map keep their address when it grows, so a counter handed out by
    // `GetPityData` stays valid while more are added.
    std::unordered_map<int, ShopProductPityInst> pities;
};

}  // namespace

void ShopProductCategory::ParseJson() {
    _shopCategoryEnum = Engine::EnumFromNumber<EShopCategory>(id).value_or(EShopCategory::Unknown);
}

const Rows<ShopProductItem>* ShopProductItem::GetProductItems(int groupId) {
    const auto* items = Find(Global<ShopLookups>().itemsByGroup, groupId);
    if (!items)
        Log::Warning(
            Format("[ShopProductItem.GetItems] 해당 GroupId 의 목록을 찾을 수 없습니다. groupId: {0}", groupId));
    return items;
}

void ShopProductItem::ParseJson() {
    // An item of undefined type is still filed, so readers of the group must expect `Unknown`.
    _itemTypeEnum = Engine::EnumFromNumber<EShopProductItemType>(item_type).value_or(EShopProductItemType::Unknown);
    Global<ShopLookups>().itemsByGroup[group_id].push_back(this);
}

const Rows<ShopCostData>* ShopCostData::GetCostDatas(int groupId) {
    const auto* costs = Find(Global<ShopLookups>().costsByGroup, groupId);
    if (!costs)
        Log::Warning(Format("[ShopCostData.GetCostDatas] 해당 그룹 아이디의 비용 목록을 찾을 수 없습니다. groupId: {0}",
                            groupId));
    return costs;
}

const ShopCostData* ShopCostData::GetCostDataByCostValue(int value) {
    return FindRow(Global<ShopLookups>().costsByValue, value);
}

void ShopCostData::ParseJson() {
    _currencyTypeEnum = Engine::EnumFromNumber<ECurrencyType>(cost_type).value_or(ECurrencyType::Unknown);
    _costExposeStyleEnum =
        Engine::EnumFromNumber<EShopCostExposeStyle>(expose_style).value_or(EShopCostExposeStyle::Unknown);

    auto& lookups = Global<ShopLookups>();
    lookups.costsByGroup[group_id].push_back(this);
    // Assignment replaces an earlier row with the same value, whatever its group, while
    // `costsByGroup` keeps both.
    lookups.costsByValue[cost_value] = this;
}

const Rows<ShopProduct>* ShopProduct::GetProducts(int categoryId) {
    const auto* products = Find(Global<ShopLookups>().productsByCategory, categoryId);
    if (!products)
        Log::Warning(Format("{0} 카테고리로 추가된 Product가 없습니다.", static_cast<EShopCategory>(categoryId)));
    return products;
}

const ShopProduct* ShopProduct::GetProductByCostGroupId(int groupId) {
    return FindRow(Global<ShopLookups>().productsByCostGroup, groupId);
}

const ShopProductCategory* ShopProduct::GetShopProductCategory() const {
    return Quillane::DataBase::Get<ShopProductCategory>(category);
}

Engine::Asset<Engine::Sprite> ShopProduct::ThumbnailSprite() const {
    return Quillane::SimpleResourcePool<Engine::Sprite>::GetResource(thumbnail);
}

void ShopProduct::ParseJson() {
    auto& lookups = Global<ShopLookups>();
    auto& products = lookups.productsByCategory[category];
    // Inserting at the upper bound keeps the list sorted after every row, and products of equal
    // order stay in the order they were parsed. Into 10, 20, 20 a new 15 goes after the 10, and a
    // new 20 goes to the end.
    products.insert(std::ranges::upper_bound(products, order_in_category, {}, &ShopProduct::order_in_category), this);
    lookups.productsByCostGroup[cost_group_id] = this;
}

const ShopDynamicAmountData* ShopDynamicAmountData::GetNearData(int group, int level, int expPercent) {
    const auto* byRate = Find(Global<ShopLookups>().amounts, group);
    // With rows at rates 150 and 300, level 1 at 50% gives 150 and finds the row at 300, because
    // an equal rate does not count as beyond. From 300 on, that last row is kept.
    return byRate ? NextOrLast(*byRate, ConvertGrowthRate(level, expPercent)).second : nullptr;
}

std::optional<int> ShopDynamicAmountData::TryGetNearGrowthRate(int group, int level, int expPercent) {
    const ShopDynamicAmountData* row = GetNearData(group, level, expPercent);
    // Computed from the row's own columns, this is the same number as the key it was filed under.
    return row ? std::optional(ConvertGrowthRate(row->level, row->exp_percent)) : std::nullopt;
}

int ShopDynamicAmountData::ConvertGrowthRate(int level, int expPercent) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits and then clamped, as a large level would overflow an `int`. Level
    // 2 at 35% gives 235; level 30000000 at 0% gives the largest `int`, 2147483647.
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{level} * 100 + expPercent, Limits::min(), Limits::max()));
}

void ShopDynamicAmountData::ParseJson() {
    _currencyType = static_cast<ECurrencyType>(currency_type);
    // The cast accepts any number, so it is checked here. A row that fails this or a later check
    // is not filed, and `GetNearData` cannot return it.
    if (!Engine::IsDefined(_currencyType)) {
        return AMOUNT_LOG.Error(
            "ID({0}) : currency_type({1})은 ECurrencyType에 정의되지 않은 값입니다. 시트를 확인해주세요.", id,
            currency_type);
    }
    if (level <= 0) return AMOUNT_LOG.Error("ID({0}) : level 값이 음수입니다. 시트를 확인해주세요.", id);
    if (exp_percent < 0 || exp_percent > 100) {
        return AMOUNT_LOG.Error("ID({0}) : exp_percent({1})값이 유효하지 않습니다 [0, 100] 범위를 지켜주세요.", id,
                                exp_percent);
    }
    // The first row of a rate stays, and a later one is reported and left out. The group's map is
    // created only here, after the checks, and gets a row at once, so `NextOrLast` does not meet
    // an empty map.
    if (!Global<ShopLookups>().amounts[group].try_emplace(ConvertGrowthRate(level, exp_percent), this).second) {
        AMOUNT_LOG.Error(
            "ID({0}) : level({1}), exp_percent({2})값이 중복되는 요소가 같은 그룹 내 존재합니다. 시트를 확인해주세요.",
            id, level, exp_percent);
    }
}

const Rows<ShopFirstPurchaseData>* ShopFirstPurchaseData::GetDatas(EShopFirstPurchaseCategory category) {
    const auto& byCategory = Global<ShopLookups>().firstPurchases;
    const auto* rows = Find(byCategory, category);
    // An empty map means that no row of the table has been filed yet, which gets a message of its
    // own. Otherwise only this category is missing.
    if (byCategory.empty()) {
        Log::Error("초기화가 진행되지 않았습니다.");
    } else if (!rows) {
        Log::Error(Format("데이터가 존재하지 않는 category입니다. category : {0}", category));
    }
    return rows;
}

void ShopFirstPurchaseData::ParseJson() {
    // A row with an undefined category is reported and not filed, and its `Category` stays
    // `Unknown`.
    const auto category = Engine::EnumFromNumber<EShopFirstPurchaseCategory>(first_purchase_category);
    if (!category)
        return Log::Error(Format("정의되지 않은 ShopFirstPurchaseCategory입니다. {0}", first_purchase_category));
    _category = *category;
    Global<ShopLookups>().firstPurchases[_category].push_back(this);
}

IShopPityData* ShopPityData::GetPityData(int id) {
    // A product without pity has id 0, so this returns before the checks that log an error.
    if (id == 0) return nullptr;
    auto& pities = Global<ShopLookups>().pities;
    ShopProductPityInst* pity = Find(pities, id);
    if (pities.empty()) {
        Log::Error("_pityInstSet이 null입니다. ShopPityData 시트를 확인해주세요.");
    } else if (!pity) {
        Log::Error(Format("id : {0}의 천장 데이터는 존재하지 않습니다. ShopPityData 시트를 확인해주세요.", id));
    }
    return pity;
}

void ShopPityData::ParseJson() {
    // A repeated id leaves the first counter as it is and returns before `Load`, so that counter
    // is not loaded again.
    const auto [entry, isNew] = Global<ShopLookups>().pities.try_emplace(id, *this);
    if (!isNew)
        return Log::Error(
            Format("id : {0}의 천장 데이터는 이미 추가되어있습니다. ShopPityData 시트를 확인해주세요.", id));
    // Loading works on the stored counter, the same object that `GetPityData` hands out.
    entry->second.Load();
}

}  // namespace Tarnwick
