/*
 * Keeps one page for each pack on offer and moves between them. Pages are built on `Init` and
 * topped up on every refresh, after which the content width and the arrows are brought into line
 * with the page count. The page index changes through `MovePage` or through the scroll view's
 * event. When a refresh adds pages, the shop is told, so that the layout around the carousel can
 * follow.
 */
#include "shop/views/shop_product_view_chapter_pack_scroll_view.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "foundation/logging/log_printer.h"
#include "foundation/resources/object_util.h"
#include "foundation/routines/behaviour_extensions.h"
#include "session/audio/audio_helper.h"
#include "shop/views/shop_product_view_chapter_pack.h"
#include "ui/widgets/snap_scroll_view.h"

namespace Tarnwick {
namespace {

using namespace Engine;
using Carousel = ShopProductView_ChapterPackScrollView;

constexpr Quillane::LogClassPrinter LOG("ShopProductView_ChapterPackScrollView", "#e6e6fa");

}  // namespace

ENGINE_REGISTER(ShopProductView_ChapterPackScrollView_Base)
ENGINE_REGISTER(ShopProductView_ChapterPackScrollView)

float Carousel::ViewHeight() const {
    return _viewDict.empty() ? 0 : ShopProductView::ViewHeight();
}

void Carousel::OnInit() {
    _snapScrollView->Init();
    _snapScrollView->SetDragLock(true);
    _snapScrollView->OnChangeItemIndexEvent.Add(this, &Carousel::SetPageIndex);

    ShopDelegates pageDelegates = Delegates();
    // Only the copy is changed. `OnTryBuy` forwards to the carousel's own delegate, so replacing
    // that one would make it call itself.
    pageDelegates.onTryBuy = std::bind_front(&Carousel::OnTryBuy, this);
    CreateChildViews(pageDelegates, false);
    FitContentToPages();
}

void Carousel::OnRefresh() {
    for (const auto& [order, page] : _viewDict) page->Refresh();

    const int pagesBefore = PageCount();
    CreateChildViews(Delegates(), true);
    // Pages are never removed, so a higher count means that this refresh added some.
    _isFirstShowByAddNewProduct = PageCount() > pagesBefore;
    FitContentToPages();
    // Announced last, when the content already has its new size.
    if (_isFirstShowByAddNewProduct) Delegates().onChangeViewActiveState();
}

void Carousel::OnEnable() {
    ShopProductView::OnEnable();
    // The base call comes first because its refresh may add pages. With orders 1 to 4 this goes to
    // position 3, the last page.
    if (!_viewDict.empty()) _snapScrollView->GoItemPos(_viewDict.rbegin()->first - 1, false);
}

void Carousel::CreateChildViews(const ShopDelegates& pageDelegates, bool unanswered) {
    for (IShopProduct* pack : Products()) {
        // A sold-out pack gets no new page, but a page made earlier stays. The check of the map
        // prevents a second page for the same order.
        if (pack->IsSoldOut() || _viewDict.contains(pack->OrderInCategory()) ||
            !ShopProductView_ChapterPack::IsExposed(*pack, _onGetUnlockSpecificZone, unanswered)) {
            continue;
        }
        const std::string path = ShopProductView_ChapterPack::TemplatePath(*pack);
        const SceneObject* original = Resources::LoadTemplate(path);
        if (!original) {
            LOG.Error("프리팹을 로드하지 못했습니다. path: {0}", path);
            return;
        }
        auto* page = Quillane::ObjectUtil::Instantiate<ShopProductView>(original, RTF_Content);
        if (!page) {
            LOG.Error("뷰 생성에 실패했습니다.");
            continue;
        }
        page->Init({0, 0}, {pack}, pageDelegates);
        _viewDict.emplace(pack->OrderInCategory(), page);
    }
}

void Carousel::FitContentToPages() {
    // Without a page there is no first entry to take a width from.
    if (_viewDict.empty()) {
        Quillane::BehaviourExtensions::Hide(*CVG_Self);
        return;
    }
    Quillane::BehaviourExtensions::Show(*CVG_Self);
    // Every page is taken to be as wide as the first. With a width of 300, a padding of 35 and 3
    // pages, the content is 35 + 3 * 335 = 1040 wide.
    const float pageStep = _viewDict.begin()->second->ViewWidth() + _padding.x;
    RTF_Content->SetSize({_padding.x + pageStep * static_cast<float>(PageCount()), RTF_Content->Size().y});
    _snapScrollView->ResetItemNormals();
    RefreshButton();
}

void Carousel::RefreshButton() {
    // With a single page both arrows are hidden: the index is 0, and 0 + 1 equals the count.
    BTN_ArrowLeft->GetObject().SetActive(_pageIndex != 0);
    BTN_ArrowRight->GetObject().SetActive(_pageIndex + 1 != PageCount());
}

void Carousel::MovePage(int moveIndex) {
    const int target = _pageIndex + moveIndex;
    if (target < 0 || target >= PageCount()) return;
    _pageIndex = target;
    _snapScrollView->GoItemPos(target, false);
    RefreshButton();
}

void Carousel::SetPageIndex(int index) {
    _pageIndex = index;
    // Redraws the arrows by way of `FitContentToPages`. If the event fires during a refresh, the
    // index is still stored and this call does nothing.
    Refresh();
}

void Carousel::OnTryBuy(IShopProduct* product, IShopCostData* cost, PurchaseCallback done) {
    // The result may arrive after the carousel is gone, so `self` is tested before use. `done` is
    // called either way, after any page turn.
    Delegates().onTryBuy(product, cost, [self = Ref(this), done = std::move(done)](bool isBought) {
        if (isBought && self) self->MovePage(1);
        done(isBought);
    });
}

void Carousel::OnButtonEvent(Button& button) {
    // Any button other than the left arrow moves forward.
    MovePage(BTN_ArrowLeft == &button ? -1 : 1);
    AudioHelper::PlaySFX(AudioName::Button_Click);
}

}  // namespace Tarnwick
