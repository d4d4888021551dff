/*
 * Compares the transform's exact type before casting, and answers with a default rectangle for any
 * type other than RectTransform.
 */
#include "engine/ui/ui_element.h"

#include "engine/scene/rect_transform.h"
#include "engine/scene/register.h"

namespace Engine {

ENGINE_REGISTER(UIElement)

Rect UIElement::LocalRect() const {
    const bool hasRect = &GetTransform().GetType() == &RectTransform::StaticType();
    return hasRect ? static_cast<const RectTransform&>(GetTransform()).LocalRect() : Rect{};
}

}  // namespace Engine
