/*
 * Keeps the carried amount of each currency and reports each write through a callback. Cargo owns
 * one SubCargo per currency and forwards calls to it by type; the capacity is not stored but asked
 * for through a second callback. Neither class clips an amount to the capacity, so limits are up
 * to the caller.
 */
#include "session/progress/cargo.h"

#include "engine/core/math.h"
#include "foundation/logging/log_printer.h"

namespace Tarnwick {

namespace {

constexpr Quillane::LogClassPrinter LOG("SubCargo", "#c06040");

}  // namespace

SubCargo::SubCargo(ECurrencyType currencyType, ChangeCallback evtChangeAmount, CapacityGetter evtGetCapacity) {
    // Both callbacks are checked before anything is stored, so a refused object keeps type Unknown
    // and has neither callback.
    if (!evtChangeAmount) {
        LOG.Error("evtChangeAmount is null");
        return;
    }
    if (!evtGetCapacity) {
        LOG.Error("evtGetCapacity is null");
        return;
    }
    _currencyType = currencyType;
    _evtChangeAmount = std::move(evtChangeAmount);
    _evtGetCapacity = std::move(evtGetCapacity);
}

int SubCargo::Capacity() const {
    return _evtGetCapacity ? _evtGetCapacity(_currencyType) : -1;
}

float SubCargo::Percent() const {
    const int capacity = Capacity();
    // A capacity of zero reads as full, which also avoids dividing by zero; 30 of 40 gives 0.75.
    return capacity != 0 ? static_cast<float>(_amount) / static_cast<float>(capacity) : 1.0f;
}

void SubCargo::SetAmount(int amount) {
    _amount = amount;
    // Called after the amount is stored, so the listener reads the new value, and called even when
    // the value is the same as before.
    if (_evtChangeAmount) _evtChangeAmount(*this);
}

void SubCargo::AddAmount(int addedAmount) {
    SetAmount(Engine::Math::SaturatingAdd(_amount, addedAmount));
}

Cargo::Cargo(const SubCargo::ChangeCallback& evtChangeAmount, const SubCargo::CapacityGetter& evtGetCapacity) {
    for (const ECurrencyType type : {ECurrencyType::Meat, ECurrencyType::Amber, ECurrencyType::Gem}) {
        // The first type is the map key, the second the constructor's argument; each entry gets
        // its own copy of both callbacks.
        _subCargoDict.try_emplace(type, type, evtChangeAmount, evtGetCapacity);
    }
}

int Cargo::GetAmount(ECurrencyType type) const {
    const ISubCargo* subCargo = GetSubCargo(type);
    return subCargo ? subCargo->Amount() : -1;
}

int Cargo::GetCapacity(ECurrencyType type) const {
    const ISubCargo* subCargo = GetSubCargo(type);
    return subCargo ? subCargo->Capacity() : -1;
}

float Cargo::GetPercent(ECurrencyType type) const {
    const ISubCargo* subCargo = GetSubCargo(type);
    return subCargo ? subCargo->Percent() : -1.0f;
}

const ISubCargo* Cargo::GetSubCargo(ECurrencyType type) const {
    const auto found = _subCargoDict.find(type);
    // The map gains and loses no entries after construction, so this pointer stays valid as long
    // as the Cargo lives.
    return found != _subCargoDict.end() ? &found->second : nullptr;
}

void Cargo::SetAmount(ECurrencyType type, int amount) {
    if (const auto found = _subCargoDict.find(type); found != _subCargoDict.end()) found->second.SetAmount(amount);
}

void Cargo::AddAmount(ECurrencyType type, int addedAmount) {
    if (const auto found = _subCargoDict.find(type); found != _subCargoDict.end()) found->second.AddAmount(addedAmount);
}

}  // namespace Tarnwick
