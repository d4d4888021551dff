#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/ui/scroll_view.h"

namespace Engine {
class HorizontalLayout;
}  // namespace Engine

namespace Tarnwick {

/// A horizontal scroll view that comes to rest on whole pages.
class SnapScrollView : public Engine::ScrollView {
public:
    Engine::Event<> OnBeginScrollEvent;
    Engine::Event<> OnEndedScrollEvent;  ///< A snap has come to rest.
    Engine::Event<int> OnChangeItemIndexEvent;

    /// Measures a page; later calls do nothing.
    void Init();
    /// Finds the pages' positions again, after the content has changed.
    void ResetItemNormals();
    /// An index without a page is ignored. The page becomes the current one when the move ends.
    void GoItemPos(int itemIndex, bool immediate);

    bool IsInited() const { return _isInited; }
    int ItemIndex() const { return _itemIndex; }
    void SetItemIndex(int index);
    bool DragLock() const { return _dragLock; }
    void SetDragLock(bool isLocked) { _dragLock = isLocked; }

    void OnBeginDrag(const Engine::PointerData& pointer) override;
    void OnEndDrag(const Engine::PointerData& pointer) override;

private:
    static constexpr float PAGE_MOVE_TIME = 0.25f;

    void OnDisable() override;
    bool HasPage(int index) const;
    void OnScrolled();
    void StartSnap();
    Engine::Routine Co_Snap();
    Engine::Routine Co_MovePage(int itemIndex);
    Engine::Routine Co_Slide(float from, float to, float duration);

    Engine::OptionalRef<Engine::HorizontalLayout> HLG_Contents;
    Engine::Ref<Engine::RectTransform> RTF_Item;
    Engine::Curve _curve = Engine::Curve::EaseInOut(0, 0, 1, 1);
    float _snapLimitVelocity = 600;  ///< A coasting view snaps once it is this slow.
    float _snapLimitDuration = 0.2f;
    float _snapThreshold = 10;  ///< A release slower than this snaps at once.
    float _itemWidth = 0;
    float _spacing = 0;
    float _padding = 0;
    std::vector<float> _itemNormlas;
    bool _isOnDrag = false;
    bool _isInited = false;
    bool _dragLock = false;
    int _itemIndex = 0;
    Engine::RoutineHandle _coSnap;
    Engine::RoutineHandle _coMovePage;

    ENGINE_COMPONENT(SnapScrollView, Engine::ScrollView, HLG_Contents, RTF_Item, _curve, _snapLimitVelocity,
                     _snapLimitDuration, _snapThreshold)
};

}  // namespace Tarnwick
