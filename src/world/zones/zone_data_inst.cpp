/*
 * Looks up a zone's table row once, at construction, and keeps only the pointer, so each getter
 * checks it for null before reading.
 */
#include "world/zones/zone_data_inst.h"

#include "data/records/world_records.h"
#include "data/statics/data_base.h"

namespace Tarnwick {

ZoneDataInst::ZoneDataInst(int id) : _row(Quillane::DataBase::Get<ZoneData>(id)) {}

std::string ZoneDataInst::Name() const {
    return _row ? _row->name : std::string();
}

int ZoneDataInst::UnlockLevel() const {
    return _row ? _row->unlock_level : -1;
}

int ZoneDataInst::ExposeLevel() const {
    return _row ? _row->expose_level : -1;
}

}  // namespace Tarnwick
