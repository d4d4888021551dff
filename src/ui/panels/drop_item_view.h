#pragma once

#include "data/kinds/drop_item_type.h"
#include "foundation/ui/ui_base.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Tarnwick {

/// The widgets of `DropItemView`.
class DropItemView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Image> IMG_Item;
    Engine::Ref<Engine::Label> TMP_ItemValueTxt;

    ENGINE_COMPONENT(DropItemView_Base, Quillane::UIBase, IMG_Item, TMP_ItemValueTxt)
};

/// One drop on an enemy's panel.
class DropItemView : public DropItemView_Base {
public:
    void Show(EDropItemType dropitemType, int dropitemValue);
    void Hide();
    /// Takes the picture of that name from the folder Icons.
    void ChangeIcon(EDropItemType type);

private:
    EDropItemType _dropitemType = EDropItemType::None;

    ENGINE_COMPONENT(DropItemView, DropItemView_Base)
};

}  // namespace Tarnwick
