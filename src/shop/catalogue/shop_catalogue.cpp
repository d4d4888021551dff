/*
 * Builds the whole catalogue in the constructor and afterwards only answers lookups. One list owns
 * the product objects, while the category lists and the id map point to those same objects. The
 * first-purchase pairs are checked against the id map, so they can be made only after the
 * products.
 */
#include "shop/catalogue/shop_catalogue.h"

#include "data/records/remote_config.h"
#include "foundation/logging/log_printer.h"
#include "session/progress/user_data.h"

namespace Tarnwick {
namespace {

constexpr Quillane::LogClassPrinter LOG("ShopManager", "#e6e6fa");

}  // namespace

ShopCatalogue::ShopCatalogue()
    : _isInterstitialOn(Quillane::StringExtension::RemoteConfigToInt(Quillane::RemoteConfig::IS_ON) == 1) {
    // Going through the enum's members makes a new category load without a change here.
    for (const auto& category : Engine::EnumMembers<EShopCategory>()) {
        if (category.value != EShopCategory::Unknown) CreateProductInstances(category.value);
    }
    // Has to follow the loop above, because each pair looks up its two products by id.
    if (_isInterstitialOn) CreateFirstPurchaseInstances(EShopFirstPurchaseCategory::NoAds);
}

void ShopCatalogue::CreateProductInstances(EShopCategory category) {
    const Quillane::Rows<ShopProduct>* rows = ShopProduct::GetProducts(static_cast<int>(category));
    if (!rows) return;

    // Creates the category's entry even if every row below is then refused, so a listed category
    // can be empty.
    ShopProducts& list = _productsSet[category];
    for (const ShopProduct* row : *rows) {
        auto product = std::make_unique<ShopProductInst>(*row);
        // Init runs only for enabled rows. A refused product is freed at the end of this pass,
        // before any pointer to it has been stored.
        if (!row->enable || !product->Init(GetDynamicAmount)) continue;
        list.push_back(product.get());
        // With a repeated id the later product takes over the lookup, though both stay in the
        // lists.
        _productSetById[row->id] = product.get();
        // Must come last, as the move leaves `product` empty. The pointers stored above stay
        // valid, because the object itself does not move when the list grows.
        _products.push_back(std::move(product));
    }
}

void ShopCatalogue::CreateFirstPurchaseInstances(EShopFirstPurchaseCategory category) {
    const Quillane::Rows<ShopFirstPurchaseData>* rows = ShopFirstPurchaseData::GetDatas(category);
    if (!rows) return;

    auto& pairs = _firstPurchaseSet[category];
    for (const ShopFirstPurchaseData* row : *rows) {
        const auto isKnown = [&](int productId) {
            if (FindProduct(productId)) return true;
            LOG.Warning(
                "찾고자 하는 아이디의 상품이 없습니다. id : {0} / 첫 구매 상품 추가를 하지 못했습니다. id : {1}",
                productId, row->id);
            return false;
        };
        // The tests stop at the first failure: a disabled row gives no warning, and a row with two
        // unknown ids reports only the first.
        if (row->enable && isKnown(row->first_purchase_product_id) && isKnown(row->non_first_purchase_product_id)) {
            pairs.emplace_back(*row);
        }
    }
}

const ShopDynamicAmountData* ShopCatalogue::GetDynamicAmountData(int group) {
    // Rounds up to a whole percent: a Percent of 0.421 is looked up as 43.
    const int expPercent = Engine::Math::CeilToInt(UserData::GetLevelData().Percent * 100.0f);
    return ShopDynamicAmountData::GetNearData(group, UserData::Level(), expPercent);
}

int ShopCatalogue::GetDynamicAmount(int group) {
    const ShopDynamicAmountData* row = GetDynamicAmountData(group);
    // A group without a fitting row counts as an amount of 0.
    return row ? row->amount : 0;
}

ShopProducts ShopCatalogue::Products(EShopCategory category) const {
    // Uses find because operator[] would add an entry, which a const method cannot do.
    const auto found = _productsSet.find(category);
    return found != _productsSet.end() ? found->second : ShopProducts();
}

ShopProducts ShopCatalogue::AllProducts() const {
    ShopProducts products;
    for (const auto& product : _products) products.push_back(product.get());
    return products;
}

// Null for an id that is unknown, disabled or refused by Init.
IShopProduct* ShopCatalogue::FindProduct(int productId) const {
    const auto found = _productSetById.find(productId);
    return found != _productSetById.end() ? found->second : nullptr;
}

// The pointer leads into the catalogue's own map, so it must not outlive the catalogue.
const std::vector<ShopFirstPurchaseInst>* ShopCatalogue::FindPairs(EShopFirstPurchaseCategory category) const {
    const auto found = _firstPurchaseSet.find(category);
    return found != _firstPurchaseSet.end() ? &found->second : nullptr;
}

}  // namespace Tarnwick
