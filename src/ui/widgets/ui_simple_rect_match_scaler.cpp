/*
 * Compares the parent's size with the object's own and applies one uniform scale to it, so the
 * proportions are kept.
 */
#include "ui/widgets/ui_simple_rect_match_scaler.h"

#include <cmath>

#include "engine/engine.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(UISimpleRectMatchScaler)

void UISimpleRectMatchScaler::Start() {
    const auto refuse = [this](const std::string& reason) {
        Log::Error("[UISimpleRectMatchScaler.Start] " + reason + GetObject().Name());
    };
    if (!GetObject().Parent()) return refuse("부모를 찾을 수 없습니다. name: ");
    const auto* parent = GetObject().Parent()->GetComponent<RectTransform>();
    if (!parent) return refuse("부모가 RectTransform 을 가지고 있지 않습니다. name: ");
    auto* own = GetComponent<RectTransform>();
    if (!own) return refuse("이 오브젝트가 RectTransform 을 가지고 있지 않습니다. name: ");

    const Vector2 ratio = parent->Size() / own->Size();
    const Vector2 overflow = own->Size() - parent->Size();
    float scale = 1;
    switch (_matchMode) {
        case EMatchMode::Width: scale = ratio.x; break;
        case EMatchMode::Height: scale = ratio.y; break;
        // With a parent of 1000 x 500 and an object of 1200 x 900, the overflow is 200 and 400, so
        // the height decides: 500 / 900, about 0.56.
        case EMatchMode::Expand: scale = overflow.x < overflow.y ? ratio.y : ratio.x; break;
    }
    // An object with a side of zero can give infinity or NaN, and it then keeps a scale of 1.
    own->SetLocalScale(Vector3(std::isfinite(scale) ? scale : 1));
}

}  // namespace Tarnwick
