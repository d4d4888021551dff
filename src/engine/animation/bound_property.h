#pragma once

#include <optional>

#include "engine/animation/property_track.h"
#include "engine/scene/component.h"

namespace Engine {

/// A property of one particular object, which can be read and written as four numbers.
class BoundProperty {
public:
    /// Looks the address up below `root`; `IsBound` tells whether it was there.
    BoundProperty(SceneObject& root, const PropertyAddress& address);

    const PropertyAddress& Address() const { return _address; }
    /// False as well once the target has been destroyed.
    bool IsBound() const { return _target != nullptr; }

    Vector4 Read() const;
    /// May run any callback.
    void Write(Vector4 value);

private:
    Vector4 ReadField() const;
    void WriteField(Vector4 value);
    /// What an offset is added to: a rectangle's anchored position, or else the local position.
    Vector3 Placement() const;
    void WriteOffset(Vector3 offset);

    PropertyAddress _address;
    Ref<Component> _target;
    void* _field = nullptr;
    Vector3 _origin{0.0f};  ///< The placement at an offset of zero.
    /// The angles or offset last written, and what that made of the transform. While the transform is still so, nobody
    /// else has turned or moved it.
    Vector3 _written{0.0f};
    std::optional<Quaternion> _writtenRotation;
    std::optional<Vector3> _writtenPlacement;
};

}  // namespace Engine
