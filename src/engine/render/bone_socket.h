#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {

class SkinnedRenderer;

/// Keeps its object on a bone of a posed model. The object's scale is left alone.
class BoneSocket : public Component {
private:
    void Start() override;
    void LateUpdate() override;
    void Follow();

    std::string _bone;
    OptionalRef<SkinnedRenderer> _renderer;  ///< By default, the first one below the nearest ancestor that has any.
    Vector3 _offset{};                       ///< In the bone's space.
    Quaternion _rotation = Math::IDENTITY;   ///< In the bone's space.
    bool _followRotation = true;
    int _boneIndex = -1;

    ENGINE_COMPONENT(BoneSocket, Component, _bone, _renderer, _offset, _rotation, _followRotation)
};

}  // namespace Engine
