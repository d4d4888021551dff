/*
 * Creates ally units from one common prefab and, separately, the model that belongs to each ally
 * id. `Generate` sets up the unit, whose `LoadAllyData` calls back into `GenerateModel` to hang
 * the model under it.
 */
#include "characters/allies/ally_unit_generator.h"

#include "characters/allies/ally_data_model.h"
#include "characters/allies/ally_unit.h"
#include "engine/engine.h"
#include "foundation/logging/log_printer.h"

namespace Tarnwick {

using namespace Engine;

namespace {

constexpr Quillane::LogClassPrinter LOG("AllyUnitGenerator", "7568F6");

}  // namespace

AllyUnit* AllyUnitGenerator::Generate(int allyID, Vector3 pos, Vector3 rot) {
    const SceneObject* prefab = Resources::LoadTemplate(PREFAB_PATH);
    if (!prefab) {
        LOG.Error("AllyUnit 프리팹을 찾을 수 없습니다. Path : {0}", PREFAB_PATH);
        return nullptr;
    }
    // Checked on the prefab, before anything is created, so a failure leaves no half-built object
    // in the scene.
    const auto* original = prefab->GetComponent<AllyUnit>();
    if (!original) {
        LOG.Error("AllyUnit 생성에 실패했습니다.");
        return nullptr;
    }

    AllyUnit* unit = Instantiate(*original, pos, Math::Euler(rot));
    unit->LoadAllyData(allyID);
    // Comes last, because initialising works out the speeds from the stats. A unit whose model
    // failed to load is still returned.
    unit->Init();
    return unit;
}

SceneObject* AllyUnitGenerator::GenerateModel(int allyID, Transform* parent) {
    const std::string path = AllyDataModel::GetModelPath(allyID);
    if (const SceneObject* prefab = Resources::LoadTemplate(path)) return Instantiate(*prefab, parent);
    LOG.Error("Prefab이 null이어서 모델을 로드할 수 없습니다. Path : {0}, ID : {1}", path, allyID);
    return nullptr;
}

}  // namespace Tarnwick
