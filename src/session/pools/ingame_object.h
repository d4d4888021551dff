#pragma once

#include "data/kinds/ingame_object_type.h"
#include "engine/scene/component.h"
#include "foundation/pools/pool_object.h"

namespace Tarnwick {

/// A pooled object of the world. Whoever takes one may move it anywhere, and ends with `Return`, never by destroying
/// it.
///
/// `OnGet` runs while the object is still inactive, so it cannot start a routine.
class IngameObject : public Engine::Component, public Quillane::IPoolObject {
public:
    EIngameObjectType ObjectType() const { return _objectType; }
    /// What `SetScale` scales, or else the object's own transform.
    Engine::Transform& BodyTransform() const { return _transform ? *_transform : GetTransform(); }

    void Return();
    /// Grows the body by `scale` steps; 0 is its natural size.
    void SetScale(float scale);

    void OnGenerate() final { OnInit(); }
    void OnTerminate() final { OnRelease(); }

protected:
    /// Once, when the pool makes it.
    virtual void OnInit() {}
    /// Once, when the pool destroys it.
    virtual void OnRelease() {}

    EIngameObjectType _objectType = EIngameObjectType::Unknown;
    Engine::OptionalRef<Engine::Transform> _transform;
    float _scaleFactor = 0.2f;

    ENGINE_COMPONENT(IngameObject, Engine::Component, _objectType, _transform, _scaleFactor)
};

}  // namespace Tarnwick
