/*
 * Turns a free scroll into a paged one: each page has a stop, kept as a normalized scroll
 * position, and the view is led to the nearest stop when it slows down. Init measures the page,
 * and ResetItemNormals then fills the stops; until it has run, nothing snaps and GoItemPos ignores
 * every index. One routine does the snapping and another moves to a requested page, and while
 * either runs or a finger drags, scroll events start no new snap.
 */
#include "ui/widgets/snap_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/ui/layout/linear_layout.h"
#include "foundation/routines/behaviour_extensions.h"
#include "ui/motion.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

ENGINE_REGISTER(SnapScrollView)

void SnapScrollView::Init() {
    if (std::exchange(_isInited, true)) return;
    _itemWidth = RTF_Item->SizeDelta().x;
    _padding = (Viewport().Size().x - _itemWidth) * 0.5f;
    _spacing = HLG_Contents ? HLG_Contents->Spacing() : 0;
    OnValueChanged.Add(this, &SnapScrollView::OnScrolled);
}

// The layout is rebuilt first so that the width is current. A stop is the page's offset divided by
// the distance the content can travel: with a travel of 1300 and a step of 650, the second stop is
// at 0.5.
void SnapScrollView::ResetItemNormals() {
    Layout::Rebuild(Content());
    const float width = Content().Size().x;
    const float travel = width - Viewport().Size().x;
    const float step = _itemWidth + _spacing;
    _itemNormlas.clear();
    for (float x = 0; x < width - _padding; x += step) {
        _itemNormlas.push_back(travel > 0 ? x / travel : 0);
        // A step of zero would never move x on, and the loop would not end.
        if (step <= 0) break;
    }
}

void SnapScrollView::GoItemPos(int itemIndex, bool immediate) {
    if (!HasPage(itemIndex)) return;
    if (immediate) {
        SetHorizontalPosition(_itemNormlas[itemIndex]);
        SetItemIndex(itemIndex);
    } else {
        // A running snap would pull the view away from the requested page.
        _coSnap.Stop();
        _coMovePage = StartRoutine(Co_MovePage(itemIndex));
    }
}

void SnapScrollView::SetItemIndex(int index) {
    // The index is stored before the event is raised, so a listener that asks for ItemIndex gets
    // the new one. Setting the same index again raises nothing.
    if (std::exchange(_itemIndex, index) != index) OnChangeItemIndexEvent.Raise(index);
}

void SnapScrollView::OnBeginDrag(const PointerData& pointer) {
    if (_dragLock) return;
    OnBeginScrollEvent.Raise();
    _isOnDrag = true;
    BehaviourExtensions::ReleaseCoroutine(_coSnap);
    ScrollView::OnBeginDrag(pointer);
}

void SnapScrollView::OnEndDrag(const PointerData& pointer) {
    // A drag that began before the lock must still end.
    if (!std::exchange(_isOnDrag, false)) return;
    ScrollView::OnEndDrag(pointer);
    // A faster release coasts on, and OnScrolled starts the snap once the view is slow enough.
    // With the defaults, a release at 900 waits until the speed is down to 600.
    if (Velocity().x >= -_snapThreshold && Velocity().x < _snapThreshold) StartSnap();
}

void SnapScrollView::OnDisable() {
    ScrollView::OnDisable();
    _isOnDrag = false;
}

bool SnapScrollView::HasPage(int index) const {
    return index >= 0 && index < std::ssize(_itemNormlas);
}

void SnapScrollView::OnScrolled() {
    const bool isSteered = _isOnDrag || _coSnap.IsRunning() || _coMovePage.IsRunning();
    if (!isSteered && std::abs(Velocity().x) <= _snapLimitVelocity) StartSnap();
}

void SnapScrollView::StartSnap() {
    if (!_itemNormlas.empty()) BehaviourExtensions::SwapCoroutine(*this, _coSnap, Co_Snap());
}

Routine SnapScrollView::Co_Snap() {
    const auto distance = [position = HorizontalPosition()](float page) { return std::abs(page - position); };
    const int nearest = static_cast<int>(std::ranges::min_element(_itemNormlas, {}, distance) - _itemNormlas.begin());
    SetItemIndex(nearest);  // A listener may rebuild the pages.
    if (HasPage(nearest)) co_await Co_Slide(HorizontalPosition(), _itemNormlas[nearest], _snapLimitDuration);
    _coSnap = nullptr;
    OnEndedScrollEvent.Raise();
}

Routine SnapScrollView::Co_MovePage(int itemIndex) {
    // After a rebuild with fewer pages the current index may have no stop, and the move then
    // starts from where the view is.
    const float from = HasPage(_itemIndex) ? _itemNormlas[_itemIndex] : HorizontalPosition();
    co_await Co_Slide(from, _itemNormlas[itemIndex], PAGE_MOVE_TIME);
    SetItemIndex(itemIndex);
}

Routine SnapScrollView::Co_Slide(float from, float to, float duration) {
    co_await Motion::Co_StepFromZero(
        duration, [&](float ratio) { SetHorizontalPosition(Math::LerpUnclamped(from, to, _curve.Evaluate(ratio))); });
    // Lands exactly on the target, whatever the last step or the end of the curve gave.
    SetHorizontalPosition(to);
}

}  // namespace Tarnwick
