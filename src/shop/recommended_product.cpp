/*
 * Builds recommendation views on demand and caches them by parent, packs also by product, so that
 * a view is switched on and off instead of being rebuilt. Both Show methods find or create their
 * view and pass it to ShowOnly, which turns off the one shown before. A failed creation leaves an
 * empty cache entry, and the next call tries again.
 */
#include "shop/recommended_product.h"

#include "engine/engine.h"
#include "foundation/resources/object_util.h"
#include "shop/views/external_shop_category_view.h"
#include "shop/views/shop_product_view_chapter_pack.h"

namespace Tarnwick {
namespace {

using namespace Engine;
namespace ObjectUtil = Quillane::ObjectUtil;

constexpr std::string_view GEM_VIEW_PATH = "Shop/ExternalShopCategoryView";

ShopProductView* CreatePackView(RectTransform& parent, IShopProduct& pack, const ShopDelegates& delegates) {
    const std::string path = ShopProductView_ChapterPack::TemplatePath(pack);
    const SceneObject* original = Resources::LoadTemplate(path);
    if (!original) {
        Log::Error("[ShopManager - PlaceRecommendedProductView] Prefab is null. (path : " + path + ")");
        return nullptr;
    }
    auto* view = ObjectUtil::Instantiate<ShopProductView>(original, &parent);
    if (!view) {
        Log::Error("[ShopManager - PlaceRecommendedProductView] View is null.");
        return nullptr;
    }
    // The offset is half the parent's height: a height of 200 gives -100 for y.
    view->Init({0, -0.5f * parent.Size().y}, {&pack}, delegates);
    // Fits the view to the parent's width: a parent 300 wide and a view 400 wide give a scale of
    // 0.75.
    view->GetTransform().SetLocalScale(Vector3(parent.Size().x / view->ViewWidth()));
    return view;
}

Component* CreateGemView(RectTransform& parent, const ShopProducts& gemPacks, const ShopDelegates& delegates) {
    auto* view = ObjectUtil::LoadAndInstantiate<ExternalShopCategoryView>(GEM_VIEW_PATH, &parent);
    if (!view) return nullptr;
    view->Init(EShopCategory::IAP_Gems, gemPacks, delegates, 0);
    view->GetTransform().SetLocalScale(Vector3(RecommendedProduct::GEM_VIEW_SIZE));
    view->GetRectTransform().SetAnchoredPosition(RecommendedProduct::GEM_VIEW_POSITION);
    return view;
}

}  // namespace

void RecommendedProduct::ShowChapterPack(RectTransform& parent, IShopProduct& pack, const ShopDelegates& delegates) {
    Ref<ShopProductView>& view = _views[&parent].packs[&pack];
    if (!view) view = CreatePackView(parent, pack, delegates);
    ShowOnly(view);
    // A cached view may date from before the pack's state changed, so it is refreshed at each
    // show.
    if (view) view->Refresh();
}

void RecommendedProduct::ShowGems(RectTransform& parent, const ShopProducts& gemPacks, const ShopDelegates& delegates) {
    Ref<Component>& view = _views[&parent].gems;
    // The packs and delegates count only when the view is made; later calls reuse it as built.
    if (!view) view = CreateGemView(parent, gemPacks, delegates);
    ShowOnly(view);
}

// Null, after a failed creation, hides the last view and leaves nothing shown.
void RecommendedProduct::ShowOnly(Component* view) {
    if (_shown && _shown != view) _shown->GetObject().SetActive(false);
    _shown = view;
    if (view) view->GetObject().SetActive(true);
}

}  // namespace Tarnwick
