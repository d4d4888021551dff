#include "foundation/ui/widgets/notice_placer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "foundation/ui/widgets/field_label.h"

namespace Quillane {

using namespace Engine;

ENGINE_REGISTER(NoticePlacer)

namespace {

struct State {
    std::vector<Ref<NoticePlacer>> placers;
    int comings = 0;  ///< How many notices have come up.
};

/// The upright box round a rectangle, in pixels.
Rect Box(const RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    Vector2 low(corners[0]), high(corners[0]);
    for (const Vector3& corner : corners) {
        low = glm::min(low, Vector2(corner));
        high = glm::max(high, Vector2(corner));
    }
    return Rect::FromCorners(low, high);
}

bool Meet(const Rect& a, const Rect& b) {
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

Vector3 Centre(const RectTransform& rect) {
    return rect.TransformPoint(Vector3(rect.LocalRect().Center(), 0));
}

}  // namespace

void NoticePlacer::LateUpdate() {
    const bool isSeen = (!_notice || _notice->IsActiveInScene()) && (!_fade || _fade->Alpha() > 0);
    // A notice that has just come up is placed before it is drawn. One on screen moves only with all around it: when
    // the screen under it opens, closes or moves, or the screen changes its shape.
    const RectTransform* band = FieldScreen::NoticeBand();
    const bool wasSeen = std::exchange(_wasSeen, isSeen);
    const bool isResized = std::exchange(_screenSize, Screen::Size()) != Screen::Size();
    const bool isNewBand = std::exchange(_band, band) != band;
    // A band may move with its screen, as one that floats over the field does.
    const Vector3 bandAt = band ? Centre(*band) : Vector3(0);
    const bool hasBandMoved = glm::distance(std::exchange(_bandAt, bandAt), bandAt) > 0.5f;
    if (isSeen && !wasSeen) _cameUp = ++Global<State>().comings;
    GiveWay(isSeen && std::ranges::any_of(Global<State>().placers, [&](const Ref<NoticePlacer>& other) {
                // In one band two notices meet, wherever they stand as the screen changes its shape.
                return other && other != this && other->_wasSeen && other->_cameUp > _cameUp &&
                       (band ? other->_band == band : !other->_band && Meet(Box(*_box), Box(*other->_box)));
            }));
    if (isSeen && wasSeen && !isResized && !isNewBand && !hasBandMoved) return;
    RectTransform& self = GetRectTransform();
    // A notice taller or wider than the band is drawn smaller, to fit it.
    float scale = 1;
    if (band) {
        const Vector2 bandSize = Box(*band).Size(), boxSize = Box(*_box).Size() / _scale;
        if (boxSize.x > 0 && boxSize.y > 0) scale = std::min({1.0f, bandSize.x / boxSize.x, bandSize.y / boxSize.y});
    }
    if (scale != _scale) {
        _scale = scale;
        self.SetLocalScale(Vector3(scale, scale, 1));
    }
    const Vector2 rest = self.AnchoredPosition() - _offset;
    Vector2 offset{0};
    if (band && self.Parent()) {
        // From the box's centre to the band's, in the units in which this object is placed.
        const Transform& parent = *self.Parent();
        const Vector3 from = parent.InverseTransformPoint(Centre(*_box));
        const Vector3 to = parent.InverseTransformPoint(Centre(*band));
        offset = _offset + Vector2(to - from);
    }
    if (offset == _offset) return;
    _offset = offset;
    self.SetAnchoredPosition(rest + _offset);
}

void NoticePlacer::OnEnable() {
    Global<State>().placers.emplace_back(this);
}

void NoticePlacer::OnDisable() {
    GiveWay(false);
    GetRectTransform().SetAnchoredPosition(GetRectTransform().AnchoredPosition() - _offset);
    if (_scale != 1) GetRectTransform().SetLocalScale(Vector3(1));
    _scale = 1;
    _offset = {};
    _band = nullptr;
    _wasSeen = false;
    std::erase(Global<State>().placers, Ref<NoticePlacer>(this));
}

void NoticePlacer::GiveWay(bool isGivingWay) {
    if (std::exchange(_isGivingWay, isGivingWay) == isGivingWay) return;
    if (auto* canvas = GetObject().GetComponentInParent<Canvas>()) canvas->SetEnabled(!isGivingWay);
}

}  // namespace Quillane
