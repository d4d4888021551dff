#pragma once

#include "foundation/ui/ui_base.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Tarnwick {

/// The widgets of `ResourceInfoElement`.
class ResourceInfoElement_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Image> IMG_Resource;
    Engine::Ref<Engine::Label> TMP_Price;

    ENGINE_COMPONENT(ResourceInfoElement_Base, Quillane::UIBase, IMG_Resource, TMP_Price)
};

/// An icon and a price, both set by the template.
class ResourceInfoElement : public ResourceInfoElement_Base {
    ENGINE_COMPONENT(ResourceInfoElement, ResourceInfoElement_Base)
};

}  // namespace Tarnwick
