#pragma once

#include <functional>
#include <map>

#include "data/kinds/currency_type.h"

namespace Engine {
class Json;
}

namespace Tarnwick {

class AllySlotData;

/// One place in the team, as everyone but the `AllyManagementManager` sees it.
class IAllySlotInst {
public:
    static constexpr int NO_ALLY = -1;

    virtual ~IAllySlotInst() = default;

    /// From 1.
    virtual int Order() const = 0;
    /// `NO_ALLY` while it is empty.
    virtual int AllyID() const = 0;
    virtual bool IsLocked() const = 0;
    virtual bool IsEquipped() const = 0;
    /// Whether its turn to be unlocked has come, whatever the wallet holds.
    virtual bool IsUnlockable() const = 0;
    virtual ECurrencyType UnlockPriceType() const = 0;
    virtual int UnlockPrice() const = 0;
};

/// A slot's saved state, joined to its table row.
class AllySlotInst final : public IAllySlotInst {
public:
    using UnlockableQuery = std::function<bool(int order)>;

    AllySlotInst() = default;
    AllySlotInst(const AllySlotData& rawData, UnlockableQuery isUnlockable);

    void Unlock() { _isLocked = false; }
    void EquipAlly(int allyID) { _allyID = allyID; }
    void UnequipAlly() { _allyID = NO_ALLY; }

    Engine::Json Save() const;
    void Load(const Engine::Json& entry, UnlockableQuery isUnlockable);

    int Order() const override { return _order; }
    int AllyID() const override { return _allyID; }
    bool IsLocked() const override { return _isLocked; }
    bool IsEquipped() const override { return _allyID != NO_ALLY; }
    bool IsUnlockable() const override { return _isUnlockable && _isUnlockable(_order); }
    ECurrencyType UnlockPriceType() const override;
    int UnlockPrice() const override;

private:
    int _order = -1;
    int _allyID = NO_ALLY;
    bool _isLocked = true;
    const AllySlotData* _rawData = nullptr;
    UnlockableQuery _isUnlockable;
};

/// The team by order, which runs from 1 without gaps. Its slots never move.
using AllySlots = std::map<int, AllySlotInst>;

}  // namespace Tarnwick
