/*
 * Turns keyed motion into bone matrices. A pose starts as the rest pose, clips write their keyed
 * properties over it, poses may be blended, and `ToModelSpace` finally chains each bone to its
 * parent.
 */
#include "engine/render/skeleton.h"

#include <algorithm>

namespace Engine {
namespace {

/// Interpolates the short way round. For the small steps between keys and poses it is as good as a true slerp.
Quaternion MixRotations(const Quaternion& from, const Quaternion& to, float weight) {
    // A quaternion and its negative are the same rotation, so a negative dot product means that
    // flipping one gives the shorter way. The weighted sum is shorter than a unit, hence the
    // normalising.
    const float side = glm::dot(from, to) < 0.0f ? -1.0f : 1.0f;
    return glm::normalize(from * (1.0f - weight) + to * (weight * side));
}

Quaternion ToRotation(const Vector4& value) {
    // The keys hold w last, while the quaternion's constructor takes it first.
    return {value.w, value.x, value.y, value.z};
}

}  // namespace

Matrix4 BonePose::ToMatrix() const {
    Matrix4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns of the rotation applies the scale first, along the bone's own axes, and
    // the rotation after it.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vector4(position, 1.0f);
    return matrix;
}

void BlendPoses(Pose& pose, const Pose& other, float weight) {
    // Bones that only one of the poses has are left as they are.
    for (std::size_t bone = 0; bone < std::min(pose.size(), other.size()); ++bone) {
        pose[bone].position = glm::mix(pose[bone].position, other[bone].position, weight);
        pose[bone].rotation = MixRotations(pose[bone].rotation, other[bone].rotation, weight);
        pose[bone].scale = glm::mix(pose[bone].scale, other[bone].scale, weight);
    }
}

int Skeleton::Find(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

Pose Skeleton::RestPose() const {
    Pose pose;
    pose.reserve(bones.size());
    for (const Bone& bone : bones) pose.push_back(bone.rest);
    return pose;
}

void Skeleton::ToModelSpace(const Pose& pose, std::vector<Matrix4>& matrices) const {
    matrices.resize(bones.size());
    for (std::size_t bone = 0; bone < bones.size(); ++bone) {
        const Matrix4 local = pose[bone].ToMatrix();
        // The parent's matrix is already this pose's because parents come before their children;
        // in another order it would be a stale one. The pose needs an entry for every bone.
        matrices[bone] = bones[bone].parent < 0 ? local : matrices[bones[bone].parent] * local;
    }
}

void ModelClip::Sample(float time, Pose& pose) const {
    for (const Channel& channel : channels) {
        const auto keysPassed =
            static_cast<std::size_t>(std::ranges::upper_bound(channel.times, time) - channel.times.begin());
        // With keys at 0, 1 and 2 seconds, a time of 1.5 has passed two keys and mixes keys 1 and
        // 2 by a half. At 3 seconds both indices are 2, and before the first key both are 0, which
        // clamps the time.
        const std::size_t before = std::max<std::size_t>(keysPassed, 1) - 1;
        const std::size_t after = channel.stepped ? before : std::min(keysPassed, channel.times.size() - 1);
        // Equal indices would divide by zero. Otherwise the later key lies strictly after `time`
        // and the earlier one does not, so the divisor is positive even where keys share a time.
        const float weight =
            before == after ? 0.0f : (time - channel.times[before]) / (channel.times[after] - channel.times[before]);
        const Vector4& from = channel.values[before];
        const Vector4& to = channel.values[after];

        BonePose& bone = pose[channel.bone];
        switch (channel.property) {
            case Property::Position: bone.position = Vector3(glm::mix(from, to, weight)); break;
            case Property::Rotation: bone.rotation = MixRotations(ToRotation(from), ToRotation(to), weight); break;
            case Property::Scale: bone.scale = Vector3(glm::mix(from, to, weight)); break;
        }
    }
}

}  // namespace Engine
