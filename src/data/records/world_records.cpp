/*
 * Prepares zone and button rows for use in the scene and looks up cut-scenes. Zones keep their
 * derived data in the row itself, buttons go into shared lookups once they pass their checks, and
 * cut-scenes are fetched straight from the DataBase. Button getters depend on the rows having been
 * parsed first.
 */
#include "data/records/world_records.h"

#include <unordered_map>

#include "data/records/lookup.h"
#include "data/statics/data_base.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "foundation/collections/collection_extensions.h"
#include "foundation/logging/log_printer.h"

namespace Tarnwick {

using Engine::Global;
using Engine::Log;
using Engine::Resources;
using Engine::Text::Format;
using Quillane::Rows;
using namespace Quillane::Lookup;

namespace {

constexpr Quillane::LogClassPrinter BUTTON_LOG("IngameButtonData", "#ffc0cb");

struct IngameButtonLookups {
    std::unordered_map<int, const IngameButtonData*> byId;
    std::unordered_map<EIngameButtonType, const IngameButtonData*> byButtonType;
    Rows<IngameButtonData> all;
};

}  // namespace

Engine::ParticleSystem* ZoneData::BackgroundParticle() const {
    // The instance is made once and reused by later calls. When the template can't be loaded
    // nothing is stored, so the next call tries again.
    if (_backgroundParticle) return _backgroundParticle;
    const auto* origin = Resources::LoadTemplate<Engine::ParticleSystem>(background_particle_path);
    if (!origin) return nullptr;
    _backgroundParticle = Engine::Instantiate(*origin);
    _backgroundParticle->Stop();
    return _backgroundParticle;
}

void ZoneData::ParseJson() {
    const std::vector<int> ids = Quillane::CollectionExtensions::ToIntList(near_zone_ids);
    // The set drops repeats, so 3, 5, 3 becomes {3, 5}, and the assignment replaces whatever an
    // earlier parse left.
    _nearZoneIdSet = {ids.begin(), ids.end()};
}

const Rows<IngameButtonData>* IngameButtonData::GetDatas() {
    const auto& all = Global<IngameButtonLookups>().all;
    // Callers test for null instead of an empty list.
    return all.empty() ? nullptr : &all;
}

const IngameButtonData* IngameButtonData::GetData(EIngameButtonType buttonType) {
    return FindRow(Global<IngameButtonLookups>().byButtonType, buttonType);
}

// Both checks come before any filing, so a row with an undefined type or no icon template appears
// in none of the lookups.
void IngameButtonData::ParseJson() {
    _buttonType = static_cast<EIngameButtonType>(button_type);
    if (!Engine::IsDefined(_buttonType)) {
        return BUTTON_LOG.Error("ID({0}) | button_type({1}) 값이 유효하지 않습니다.", id, button_type);
    }
    _iconOrigin = Resources::LoadTemplate<Engine::RectTransform>(icon_path);
    if (!_iconOrigin) return BUTTON_LOG.Error("ID({0}) | icon_path({1}) 값이 유효하지 않습니다.", id, icon_path);

    auto& lookups = Global<IngameButtonLookups>();
    // The id is tried first, and a row refused there never reaches the lookup by type. Only a row
    // that passes both joins the list that GetDatas returns.
    if (AddUnique(lookups.byId, id, this, "id") && AddUnique(lookups.byButtonType, _buttonType, this, "button_type")) {
        lookups.all.push_back(this);
    }
}

const CutsceneData* CutsceneData::GetData(int id) {
    const auto* cutscene = Quillane::DataBase::Get<CutsceneData>(id);
    // A missing cut-scene is logged as information and not as an error, and the caller gets null.
    if (!cutscene) Log::Info(Format("[CutsceneData] - [GetData] {0}의 CutsceneData가 존재하지 않습니다.", id));
    return cutscene;
}

}  // namespace Tarnwick
