/*
 * Turns a product row into a usable product: Init checks that costs and items exist, wraps them
 * and loads the purchase count, which UpdateNumberOfPurchased later raises and saves. The index
 * getters return pointers into the vectors that Init filled, so those vectors must not change
 * afterwards.
 */
#include "shop/catalogue/shop_product_inst.h"

#include <algorithm>

#include "engine/core/preferences.h"
#include "foundation/logging/log_printer.h"

namespace Tarnwick {
namespace {

constexpr Quillane::LogClassPrinter LOG("ShopProductInst", "faebd7");

}  // namespace

// Dynamic currency asks the function at each call, so two calls can give different amounts.
int ShopProductItemInst::Amount() const {
    return ItemTypeEnum() == EShopProductItemType::DynamicCurrency ? _getDynamicAmount(ItemId()) : _rawData.amount;
}

bool ShopProductInst::Init(DynamicAmountFunction getDynamicAmount) {
    const Quillane::Rows<ShopCostData>* costs = _rawData.CostDatas();
    if (!costs) {
        LOG.Error("비용 정보가 하나도 없습니다. id: {0}", ProductId());
        return false;
    }
    const Quillane::Rows<ShopProductItem>* items = _rawData.Items();
    if (!items) {
        LOG.Error("아이템 정보가 하나도 없습니다. id: {0}", ProductId());
        return false;
    }

    // Must run once: a second Init would append the rows again and could move costs already handed
    // out by pointer.
    for (const ShopCostData* cost : *costs) _costDatas.emplace_back(*cost);
    // Stable, so costs of equal order keep the sequence of their rows.
    std::ranges::stable_sort(_costDatas, {}, &IShopCostData::Order);
    for (const ShopProductItem* item : *items) _items.emplace_back(*item, getDynamicAmount);
    _pityData = ShopPityData::GetPityData(_rawData.pity_id);
    // A negative stored count reads as 0.
    _numberOfPurchased = std::max(0, Engine::Preferences::GetInt(PreferenceKey()));
    return true;
}

EShopCategory ShopProductInst::ShopCategoryEnum() const {
    const ShopProductCategory* category = _rawData.GetShopProductCategory();
    return category ? category->ShopCategoryEnum() : EShopCategory::Unknown;
}

IShopCostData* ShopProductInst::GetCostGroupData(int index) {
    return CheckIndex(index, CountOfCostDatas()) ? &_costDatas[index] : nullptr;
}

const IShopProductItem* ShopProductInst::GetProductItem(int index) const {
    return CheckIndex(index, CountOfItems()) ? &_items[index] : nullptr;
}

void ShopProductInst::UpdateNumberOfPurchased() {
    // At the largest int the count stays there instead of wrapping.
    _numberOfPurchased = Engine::Math::SaturatingAdd(_numberOfPurchased, 1);
    Engine::Preferences::SetInt(PreferenceKey(), _numberOfPurchased);
}

bool ShopProductInst::CheckIndex(int index, int count) const {
    if (index >= 0 && index < count) return true;
    LOG.Error("잘못된 인덱스 정보 입니다. id: {0},  index: {1}", ProductId(), index);
    return false;
}

std::string ShopProductInst::PreferenceKey() const {
    return Engine::Text::Format("twk_s_spi_nopck_{0}", ProductId());
}

}  // namespace Tarnwick
