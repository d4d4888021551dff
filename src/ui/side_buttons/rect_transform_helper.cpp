/*
 * Works out the scale that makes one rectangle appear at a wanted size, and copies templates with
 * that scale applied.
 */
#include "ui/side_buttons/rect_transform_helper.h"

#include "engine/scene/rect_transform.h"
#include "foundation/resources/object_util.h"

namespace Tarnwick::RectTransformHelper {

using namespace Engine;

Vector3 GetSyncScale(const RectTransform& a, Vector2 desiredSizeDelta) {
    const Vector2 size = a.Size();
    // A 200 by 100 rectangle wanted at 50 by 50 gives (0.25, 0.5, 1). The tests avoid a division
    // by zero.
    return {size.x != 0 ? desiredSizeDelta.x / size.x : 1, size.y != 0 ? desiredSizeDelta.y / size.y : 1, 1};
}

RectTransform* CopyAtSize(const RectTransform* origin, RectTransform& parent, Vector2 size) {
    auto* copy = origin ? Quillane::ObjectUtil::Instantiate<RectTransform>(origin, &parent) : nullptr;
    if (copy) copy->SetLocalScale(GetSyncScale(*copy, size));
    return copy;
}

}  // namespace Tarnwick::RectTransformHelper
