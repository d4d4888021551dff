/*
 * Looks up its zone in the data table at start, takes the unlock level from it and registers its
 * collider so that Identify can find it.
 */
#include "world/field/obstacle.h"

#include "characters/collider_registry.h"
#include "data/records/world_records.h"
#include "data/statics/data_base.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "foundation/logging/log_printer.h"

namespace Tarnwick {
namespace {
constexpr Quillane::LogClassPrinter LOG("Obstacle", "#b08968");
}

ENGINE_REGISTER(Obstacle)

Obstacle* Obstacle::Identify(Engine::Collider* col) {
    return ColliderRegistry<Obstacle>::Find(col);
}

void Obstacle::Start() {
    const ZoneData* zone = Quillane::DataBase::Get<ZoneData>(_id);
    if (!zone) {
        LOG.Error("name({0}), id({1}), position({2})의 데이터가 없습니다.", GetObject().Name(), _id,
                  GetTransform().Position());
        return;
    }
    _requireLevel = zone->unlock_level;
    // Registration comes last, so Identify does not find an obstacle whose zone has no data.
    ColliderRegistry<Obstacle>::Add(_col, this);
}

}  // namespace Tarnwick
