#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// Where a bone is relative to its parent.
struct BonePose {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 scale{1.0f};

    Matrix4 ToMatrix() const;
};

/// One BonePose for each bone of a skeleton, in the skeleton's order.
using Pose = std::vector<BonePose>;

/// Moves `pose` towards `other`: not at all with a weight of 0, all the way with 1.
void BlendPoses(Pose& pose, const Pose& other, float weight);

/// One joint of a skeleton.
struct Bone {
    std::string name;
    int parent = -1;
    BonePose rest;
    Matrix4 inverseBind{1.0f};  ///< From the model's space to the bone's, as the mesh was modelled.
};

/// The bones of a model, every parent before its children.
struct Skeleton {
    std::vector<Bone> bones;

    /// The bone's index, or -1.
    int Find(std::string_view name) const;
    Pose RestPose() const;
    /// Each bone's matrix in the model's space.
    void ToModelSpace(const Pose& pose, std::vector<Matrix4>& matrices) const;
};

/// The keyed motion of a skeleton.
struct ModelClip {
    /// Which part of a BonePose a channel moves.
    enum class Property { Position, Rotation, Scale };

    /// The keys of one property of one bone.
    struct Channel {
        int bone = 0;
        Property property = Property::Position;
        bool stepped = false;
        std::vector<float> times;
        std::vector<Vector4> values;  ///< x, y, z, and w for a rotation.
    };

    std::string name;
    float length = 0.0f;  ///< Seconds.
    std::vector<Channel> channels;

    /// Writes the keyed properties at `time` seconds (clamped) and leaves the others, so start from the rest pose.
    void Sample(float time, Pose& pose) const;
};

}  // namespace Engine
