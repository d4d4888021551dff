#pragma once

#include "session/pools/ui_pool_object.h"

namespace Tarnwick {

class EnemyInfoView;

/// The pooled holder of an enemy's panel. It goes back to the pool when the panel hides.
class EnemyInfoPanelPoolObj : public UIPoolObject {
public:
    EnemyInfoPanelPoolObj() { _type = EUIPoolType::Pool_EnemyInfoPanel; }

    EnemyInfoView* GetEnemyInfoView() const;
    /// Hangs it above `parentTf` by a share of the camera's height, scaled to keep a steady size on the screen.
    void SetParentAndScale(Engine::Transform* parentTf, float heightOffsetPerCamHeight);

    void OnGenerate() override;

private:
    static constexpr float SCALE_BY_HEIGHT_FACTOR = 0.055f;

    void ReturnToPool();

    Engine::Ref<Engine::RectTransform> _rootRtf;
    Engine::Ref<EnemyInfoView> _enemyInfoView;

    ENGINE_COMPONENT(EnemyInfoPanelPoolObj, UIPoolObject, _rootRtf, _enemyInfoView)
};

}  // namespace Tarnwick
