#pragma once

#include <functional>

#include "progression/allies/views/preview_ally_model.h"

namespace Tarnwick {

class IAllyInst;
class IAllySlotInst;

/// What the ally screen may ask of the manager; it changes nothing by itself. Each answers whether it succeeded.
struct AllyScreenActions {
    std::function<bool(const IAllyInst*)> selectAlly;
    std::function<bool(const IAllySlotInst*)> unlockSlot;
    std::function<bool(const IAllyInst*)> tryAutoEquipAlly;
    std::function<bool(const IAllySlotInst*, const IAllyInst*)> equipAlly;
    std::function<bool(const IAllyInst*)> levelUpAlly;
    std::function<bool(const IAllyInst*)> unequipAlly;
    std::function<bool()> close;
};

/// What a view may ask of the preview stage.
struct AllyPreviewActions {
    std::function<void(const IAllyInst&)> changeModel;
    std::function<void(PreviewAllyModel::EAnimationType)> animateModel;
};

// A press gives what the widget shows; the ally is null for an empty card or slot.
using AllyPress = std::function<void(const IAllyInst*)>;
using AllySlotPress = std::function<void(const IAllySlotInst*, const IAllyInst*)>;

}  // namespace Tarnwick
