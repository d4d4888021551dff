/*
 * Ties an enemy's panel to the pool and to a place above its enemy. OnGenerate prepares the view
 * and listens for its hiding, which sends this object back to the pool.
 */
#include "ui/panels/enemy_info_panel_pool_obj.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "session/pools/ui_pool.h"
#include "ui/panels/enemy_info_view.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(EnemyInfoPanelPoolObj)

EnemyInfoView* EnemyInfoPanelPoolObj::GetEnemyInfoView() const {
    if (!_enemyInfoView) Log::Warning("[EnemyInfoPanelPoolObj] - [GetEnemyInfoView] _enemyInfoView is null.");
    return _enemyInfoView;
}

void EnemyInfoPanelPoolObj::SetParentAndScale(Transform* parentTf, float heightOffsetPerCamHeight) {
    if (!_rootRtf) return Log::Warning("[EnemyInfoPanelPoolObj] - [SetParentAndScale] _rootRtf is null.");
    _rootRtf->SetParent(parentTf, false);
    // Back to the parent's origin first, because the height below is measured from there and an
    // old offset would distort it.
    _rootRtf->SetLocalPosition(Math::ZERO);
    const Camera* camera = Camera::Main();
    if (!camera) return Log::Info("[EnemyInfoPanelPoolObj] - [SetParentAndScale] _mainCam is null.");

    const float height = camera->GetTransform().Position().y - _rootRtf->Position().y;
    const float offset = height * heightOffsetPerCamHeight;
    _rootRtf->SetLocalPosition(Math::UP * offset);
    // With the camera 20 above the parent and a share of 0.1, the panel rises by 2 and is scaled
    // by 18 * 0.055 = 0.99.
    _rootRtf->SetLocalScale(Vector3((height - offset) * SCALE_BY_HEIGHT_FACTOR));
}

void EnemyInfoPanelPoolObj::OnGenerate() {
    if (!_enemyInfoView) return Log::Warning("[EnemyInfoPanelPoolObj] - [OnGenerate] _enemyInfoView is null.");
    _enemyInfoView->Init();
    // Subscribed after Init, whose first Hide raises this event and would otherwise return the
    // panel while it is being generated.
    _enemyInfoView->OnHide.Add(this, &EnemyInfoPanelPoolObj::ReturnToPool);
}

void EnemyInfoPanelPoolObj::ReturnToPool() {
    // This also takes the panel off its enemy, with which it would otherwise be destroyed.
    UIPool::Return(_type, this);
}

}  // namespace Tarnwick
