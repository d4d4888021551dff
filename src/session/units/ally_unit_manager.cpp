/*
 * Keeps the units in the field in step with the equipped allies. `Init` stores the places, the
 * player and the stat reader, subscribes to the events and builds the first team; afterwards the
 * equip and unequip events lead to `RefreshAllyUnits`, which compares the slots with `_allyUnits`
 * and removes or adds only the difference. A unit's index in that list also picks its place in the
 * formation. The versions that take an ID create or destroy the unit, while those that take a
 * pointer enter or strike off one that exists.
 */
#include "session/units/ally_unit_manager.h"

#include "characters/allies/ally_unit.h"
#include "characters/allies/ally_unit_generator.h"
#include "characters/skills/buff_management_data_model.h"
#include "engine/engine.h"
#include "foundation/logging/log_printer.h"
#include "progression/allies/ally_management_manager.h"
#include "progression/allies/ally_slot_inst.h"

namespace Tarnwick {

using namespace Engine;

namespace {

constexpr Quillane::LogClassPrinter LOG("AllyUnitManager", "#40b070");

struct First {
    Ref<AllyUnitManager> instance;
};

}  // namespace

void AllyUnitManager::AddUnit(int allyID) {
    // Without an initialised manager the call is dropped.
    if (const auto instance = Global<First>().instance) instance->OnAddUnit(allyID);
}

void AllyUnitManager::RemoveUnit(int allyID) {
    if (const auto instance = Global<First>().instance) instance->OnRemoveUnit(allyID);
}

void AllyUnitManager::Init(std::vector<Ref<Transform>> transforms, CharacterBase* player, StatReader onGetStat) {
    if (std::exchange(_isInitialized, true)) return;
    _transforms = std::move(transforms);
    _player = player;
    _onGetStat = std::move(onGetStat);

    AllyUnit::OnDieEvent().Add(this, &AllyUnitManager::OnUnitDied);
    AllyBuffManagementDataModel::OnRefreshBuff().AddOnce(this, &AllyUnitManager::RefreshStat);
    AllyManagementManager::EvtEquipEnd().AddOnce(this, &AllyUnitManager::RefreshAllyUnits);
    AllyManagementManager::EvtUnequipEnd().AddOnce(this, &AllyUnitManager::RefreshAllyUnits);
    if (Ref<AllyUnitManager>& instance = Global<First>().instance; !instance) instance = this;
    // Last, because adding a unit already needs the stat reader, the player and the places.
    RefreshAllyUnits();
}

void AllyUnitManager::Release() {
    for (AllyUnit* unit : Units()) Destroy(&unit->GetObject());
    _allyUnits.clear();
    _onGetStat.reset();
    AllyUnit::OnDieEvent().Remove(this, &AllyUnitManager::OnUnitDied);
}

void AllyUnitManager::RefreshAllyUnits() {
    const std::vector<const IAllySlotInst*> slots = AllyManagementManager::GetSlotList();
    // No slots at all leaves the field as it is; slots with nothing equipped give an empty team,
    // which removes every unit.
    if (slots.empty()) return;

    std::vector<int> team;
    for (const IAllySlotInst* slot : slots) {
        if (slot->IsEquipped()) team.push_back(slot->AllyID());
    }
    // Unloading comes first to make room: with 20 units and one ally swapped, loading first would
    // meet `MAX_UNIT_COUNT` and refuse the newcomer.
    UnloadAllyUnit(team);
    LoadAllyUnit(team);
}

void AllyUnitManager::UnloadAllyUnit(const std::vector<int>& team) {
    for (const AllyUnit* unit : Units()) {
        if (std::ranges::find(team, unit->ID()) == team.end()) OnRemoveUnit(unit->ID());
    }
}

void AllyUnitManager::LoadAllyUnit(const std::vector<int>& team) {
    for (const int allyID : team) {
        // An ally listed twice gets one unit, as the second pass finds the first.
        if (!FindUnit(allyID)) OnAddUnit(allyID);
    }
}

void AllyUnitManager::OnAddUnit(int allyID) {
    if (!_onGetStat) {
        LOG.Error("_allyUnits이 null입니다.");
        return;
    }
    if (UnitCount() >= MAX_UNIT_COUNT) {
        LOG.Log("{0}마리 이상 생성할 수 없습니다.", MAX_UNIT_COUNT);
        return;
    }
    AllyUnit* unit = AllyUnitGenerator::Generate(allyID, Math::ZERO, Math::ZERO);
    if (!unit) {
        LOG.Error("AllyUnit이 null입니다.");
        return;
    }
    unit->RegistOnGetStat(*_onGetStat);
    AddUnit(unit);
}

void AllyUnitManager::OnRemoveUnit(int allyID) {
    AllyUnit* unit = FindUnit(allyID);
    if (!unit) return;
    // The unit must still exist here, since striking it off also takes its buff from the player.
    RemoveUnit(unit);
    unit->UnregistOnGetStatData(*_onGetStat);
    Destroy(&unit->GetObject());
}

void AllyUnitManager::AddUnit(AllyUnit* unit) {
    if (!unit || UnitCount() >= MAX_UNIT_COUNT) return;
    unit->SetPlayer(_player);
    _allyUnits.emplace_back(unit);
    // The third unit, at index 2, takes `_transforms[2]`; one with no place left joins without a
    // destination.
    if (Transform* slot = FormationSlot(_allyUnits.size() - 1)) unit->UpdateDestination(slot, true);
}

void AllyUnitManager::RemoveUnit(AllyUnit* unit) {
    // The death event is static and so may bring a unit of another manager, which is left
    // untouched.
    if (!unit || std::ranges::find(_allyUnits, Ref(unit)) == _allyUnits.end()) return;
    unit->RemovePlayerBuff();
    // Later units move up an index: when the second of three goes, the third takes
    // `_transforms[1]` at the next `UpdateDestination`.
    std::erase(_allyUnits, Ref(unit));
}

void AllyUnitManager::UpdateDestination() const {
    for (std::size_t i = 0; i < _allyUnits.size(); ++i) {
        if (Transform* slot = FormationSlot(i); slot && _allyUnits[i]) _allyUnits[i]->UpdateDestination(slot);
    }
}

void AllyUnitManager::UpdateTarget(CharacterBase* target) const {
    for (AllyUnit* unit : Units()) unit->UpdateTarget(target);
}

void AllyUnitManager::StopUpdateTarget() const {
    for (AllyUnit* unit : Units()) unit->StopUpdateTarget();
}

void AllyUnitManager::ResetFormation() const {
    for (AllyUnit* unit : Units()) unit->ResetFormation();
}

void AllyUnitManager::ChangeSpeedAndScaleByPlayerLevel(int level) const {
    for (AllyUnit* unit : Units()) unit->ChangeSpeedAndScaleByPlayerLevel(level);
}

void AllyUnitManager::RefreshStat(bool isBuff) const {
    for (AllyUnit* unit : Units()) unit->RefreshStat(isBuff);
}

AllyUnit* AllyUnitManager::FindUnit(int allyID) const {
    const auto found =
        std::ranges::find_if(_allyUnits, [allyID](const auto& unit) { return unit && unit->ID() == allyID; });
    return found != _allyUnits.end() ? found->Get() : nullptr;
}

std::vector<AllyUnit*> AllyUnitManager::Units() const {
    std::vector<AllyUnit*> units(_allyUnits.begin(), _allyUnits.end());
    std::erase(units, nullptr);
    return units;
}

Transform* AllyUnitManager::FormationSlot(std::size_t index) const {
    return index < _transforms.size() ? _transforms[index].Get() : nullptr;
}

}  // namespace Tarnwick
