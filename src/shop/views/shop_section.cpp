/*
 * Makes the product views of one category and places them inside the section. Begin() has to
 * succeed first, as it stores the category, products and delegates that CreateProductViews() works
 * from. The category picks the template and the layout, and Place() makes each view. `_viewHeight`
 * grows with every block, so the next one starts below it; positions further down have a smaller
 * y.
 */
#include "shop/views/shop_section.h"

#include "engine/engine.h"
#include "foundation/logging/log_printer.h"
#include "foundation/resources/object_util.h"

namespace Tarnwick {
namespace {

using namespace Engine;

constexpr Quillane::LogClassPrinter LOG("ShopProductCategoryContentsView", "#e6e6fa");

const ShopProductView* LoadView(std::string_view path) {
    const auto* original = Resources::LoadTemplate<ShopProductView>(path);
    if (!original) LOG.Error("프리팹을 로드하지 못했습니다. path: {0}", path);
    return original;
}

}  // namespace

ENGINE_REGISTER(ShopSection)

float ShopSection::ViewWidth() const {
    return GetRectTransform().Size().x;
}

float ShopSection::PositionY() const {
    return GetRectTransform().AnchoredPosition().y;
}

void ShopSection::SetPosY(float posY) {
    GetRectTransform().SetAnchoredPosition({0, posY});
}

bool ShopSection::Begin(EShopCategory category, const ShopProducts& products, const ShopDelegates& delegates,
                        float posY) {
    // Checked before anything is stored, so a refused call leaves the section as it was.
    if (category == EShopCategory::Unknown || products.empty()) {
        LOG.Error("컨텐츠 생성 힌트가 잘못되었습니다.");
        return false;
    }
    SetPosY(posY);
    _category = category;
    _products = products;
    _delegates = delegates;
    return true;
}

bool ShopSection::CreateProductViews() {
    switch (_category) {
        case EShopCategory::IAP_Noads:
            return false;  // These stand in for products of other categories until the first purchase.
        case EShopCategory::IAP_Gems: return CreateChildViews("Shop/ShopProductView_IAP_Gems", 1);
        case EShopCategory::IAP_ChapterPack: return CreateChildView("Shop/ShopProductView_ChapterPackScrollView");
        case EShopCategory::IAP_Legendary_Dinosaur_Pack:
            return CreateChildViews("Shop/ShopProductView_LegendaryDinosaurPack", 1);
        case EShopCategory::Egg_1: return CreateChildViews("Shop/ShopProductView_Egg1", 1);
        case EShopCategory::Egg_2: return CreateChildViews("Shop/ShopProductView_Egg2", 2);
        case EShopCategory::Game_Currency: return CreateChildViews("Shop/ShopProductView_MeatAndAmber", 1);
        default: LOG.Error("지원하지 않는 카테고리 입니다. category: {0}", _category); return true;
    }
}

bool ShopSection::CreateChildView(std::string_view path) {
    const ShopProductView* original = LoadView(path);
    if (!original) return false;
    // Centres by the template's width: a view of 800 in a section of 1000 starts at x 100.
    const ShopProductView* view =
        Place(*original, {(ViewWidth() - original->ViewWidth()) / 2, -_viewHeight}, _products);
    // Asks the finished view and not the template, since a view's height can depend on the product
    // that it was given.
    if (view) _viewHeight += view->ViewHeight() + _padding.y;
    return view != nullptr;
}

bool ShopSection::CreateChildViews(std::string_view path, std::size_t bundleCount) {
    const ShopProductView* original = LoadView(path);
    if (!original) return false;

    const Vector2 size = original->ViewRect().Size();
    const Vector2 step = size + _padding;
    // In a width of 1000, views of 300 by 400 with a padding of 10 have a step of 310 by 410. 3
    // columns fit, and the grid of 3 * 310 - 10 = 920 starts at x 40. A template wider than the
    // section still gets one column, which also keeps the divisions by `columns` valid.
    const int columns = std::max(1, Math::FloorToInt(ViewWidth() / size.x));
    const float left = (ViewWidth() - (static_cast<float>(columns) * step.x - _padding.x)) / 2;

    int placed = 0;
    // Bundles are cut by position before they are filtered, so a sold-out product never pulls in
    // one from the next bundle: of A, B, C and D in pairs with B sold out, the bundles are A
    // alone, and C with D.
    for (std::size_t first = 0; first < _products.size(); first += bundleCount) {
        ShopProducts bundle;
        for (std::size_t index = first; index < std::min(first + bundleCount, _products.size()); ++index) {
            if (_products[index]->Enable() && !_products[index]->IsSoldOut()) bundle.push_back(_products[index]);
        }
        const Vector2 offset = step * Vector2(placed % columns, placed / columns);
        // Only views that were really made are counted, so an empty bundle leaves no gap in the
        // grid. With 3 columns and 4 views placed, the next goes to column 1 of row 1.
        if (!bundle.empty() && Place(*original, {left + offset.x, -_viewHeight - offset.y}, bundle)) ++placed;
    }
    // Rounds up: 4 views in 3 columns give (4 + 2) / 3 = 2 rows, and no views give 0.
    const int rows = (placed + columns - 1) / columns;
    _viewHeight += step.y * static_cast<float>(rows) + _padding.y;
    return true;
}

const ShopProductView* ShopSection::Place(const ShopProductView& original, Vector2 position,
                                          const ShopProducts& products) {
    auto* view = Quillane::ObjectUtil::Instantiate<ShopProductView>(&original, &GetTransform());
    if (!view) {
        LOG.Error("뷰 생성에 실패했습니다.");
        return nullptr;
    }
    view->Init(position, products, _delegates);
    _views.push_back({view, position});
    return view;
}

}  // namespace Tarnwick
