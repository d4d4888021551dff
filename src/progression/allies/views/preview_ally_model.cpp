#include "progression/allies/views/preview_ally_model.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "data/records/ally_records.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/render/model.h"
#include "engine/render/skinned_renderer.h"
#include "foundation/resources/object_util.h"
#include "foundation/scene/hierarchy_extensions.h"

namespace Tarnwick {

ENGINE_REGISTER(PreviewAllyModel)

void PreviewAllyModel::ChangeModel(int allyID) {
    const AllyData* ally = AllyData::TryGetData(allyID);
    if (!ally) return;
    if (!ally->ModelPrefab()) {
        return Engine::Log::Error(Engine::Text::Format(
            "[AllyManagementWorld - ChangeModel] AllyData(id:{0})에 모델 프리펩 데이터가 존재하지 않습니다.", allyID));
    }

    if (_model) {
        _model->SetActive(false);  // It would otherwise be drawn once more, inside its successor.
        Engine::Destroy(_model);
    }
    _model = Quillane::ObjectUtil::Instantiate(ally->ModelPrefab(), &GetTransform());
    Quillane::HierarchyExtensions::SetLayerWithChildren(_model, std::countr_zero(_layerMask.bits));
    FitToModel();

    _animator = _model->GetComponentInChildren<Engine::Animator>();
    if (_animator) {
        _animator->SetController(_aniController);
    } else {
        Engine::Log::Warning(Engine::Text::Format("[PreviewAllyModel] {0}에 Animator가 없습니다.", _model->Name()));
    }
}

void PreviewAllyModel::Animate(EAnimationType type) {
    if (_animator) _animator->SetTrigger(Engine::EnumName(type));
}

void PreviewAllyModel::FitToModel() {
    const auto* body = _model->GetComponentInChildren<Engine::SkinnedRenderer>();
    if (_fullSize <= 0.0f || !body || !body->GetModel()) return;
    // Only part of the way, so that the small ones still look small.
    constexpr float EVENING = 0.7f;
    // A tall one rears up when it roars, and needs more room than its diagonal says.
    constexpr float SIZE_PER_HEIGHT = 2.3f;
    const Engine::Vector3 extent = body->GetModel()->bounds.Size();
    const float size = std::max(glm::length(extent), extent.y * SIZE_PER_HEIGHT);
    GetTransform().SetLocalScale(Engine::Vector3(std::pow(_fullSize / size, EVENING)));
}

}  // namespace Tarnwick
