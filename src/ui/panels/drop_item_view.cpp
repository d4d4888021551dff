/*
 * Shows one drop as a picture and a shortened amount. Pictures are loaded by type name on first
 * use and kept in a cache that all rows share.
 */
#include "ui/panels/drop_item_view.h"

#include <map>

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/format/int_extension.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(DropItemView_Base)
ENGINE_REGISTER(DropItemView)

namespace {

struct State {
    std::map<EDropItemType, Asset<Sprite>> dropItemIconDict;  ///< Also remembers a miss.
};

}  // namespace

void DropItemView::Show(EDropItemType dropitemType, int dropitemValue) {
    // The exchange stores the new type and yields the old one, so the picture is set only when the
    // type changes.
    if (std::exchange(_dropitemType, dropitemType) != dropitemType) ChangeIcon(dropitemType);
    TMP_ItemValueTxt->SetText(IntExtension::ToStringWithUnit(dropitemValue));
    GetObject().SetActive(true);
}

void DropItemView::Hide() {
    GetObject().SetActive(false);
}

void DropItemView::ChangeIcon(EDropItemType type) {
    const auto [entry, isNew] = Global<State>().dropItemIconDict.try_emplace(type);
    // A failed load leaves a null entry, so later calls warn again without loading, and the row
    // keeps its previous picture.
    if (isNew) entry->second = Resources::Load<Sprite>(Text::Format("Icons/{0}", type));
    if (!entry->second) return Log::Warning(Text::Format("DropItemIcon is null. type: {0}", type));
    IMG_Item->SetSprite(entry->second);
}

}  // namespace Tarnwick
