/*
 * Turns a team slot into a JSON entry and back, and joins it to its table row by order. The entry
 * holds only order, ally and lock; price and currency are read from the row on request.
 */
#include "progression/allies/ally_slot_inst.h"

#include "data/records/ally_records.h"
#include "engine/core/json.h"
#include "foundation/logging/log_printer.h"

namespace Tarnwick {

namespace {

constexpr Quillane::LogClassPrinter LOG("AllySlotInst", "#7fc8a9");

constexpr std::string_view KEY_ORDER = "sl_odr";
constexpr std::string_view KEY_ALLY_ID = "al_id";
constexpr std::string_view KEY_IS_LOCKED = "is_lk";

}  // namespace

AllySlotInst::AllySlotInst(const AllySlotData& rawData, UnlockableQuery isUnlockable)
    : _order(rawData.order), _rawData(&rawData), _isUnlockable(std::move(isUnlockable)) {}

Engine::Json AllySlotInst::Save() const {
    Engine::Json entry;
    entry.Set(KEY_ORDER, _order).Set(KEY_ALLY_ID, _allyID).Set(KEY_IS_LOCKED, _isLocked);
    return entry;
}

void AllySlotInst::Load(const Engine::Json& entry, UnlockableQuery isUnlockable) {
    _order = entry[KEY_ORDER].AsInt(_order);
    _allyID = entry[KEY_ALLY_ID].AsInt(_allyID);
    _isLocked = entry[KEY_IS_LOCKED].AsBool(_isLocked);

    // The order has to be read first, since it picks the row. Without a row a fresh slot keeps no
    // query, so `IsUnlockable()` stays false and the price falls back to 0 of `Unknown`.
    _rawData = AllySlotData::GetDataByOrder(_order);
    if (_rawData) {
        _isUnlockable = std::move(isUnlockable);
    } else {
        LOG.Error("rawData is null.");
    }
}

ECurrencyType AllySlotInst::UnlockPriceType() const {
    return _rawData ? _rawData->PriceType() : ECurrencyType::Unknown;
}

int AllySlotInst::UnlockPrice() const {
    return _rawData ? _rawData->price : 0;
}

}  // namespace Tarnwick
