#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace Quillane {

/// Names its object's pose (world position, world rotation, local scale) for a `SimpleTransformer2`.
class SimpleTransformInfo : public Engine::Component {
public:
    std::string Key;

    ENGINE_COMPONENT(SimpleTransformInfo, Engine::Component, Key)
};

/// Moves other objects between named poses along named curves.
///
/// A request that names something missing is logged, calls its callback at once so that a chain goes on, and gives no
/// handle. A move ends without its callback when this component is disabled, or its target or end marker is destroyed.
class SimpleTransformer2 : public Engine::Component {
public:
    struct CurveInfo {
        std::string Key;
        Engine::Curve Curve;

        ENGINE_FIELDS(CurveInfo, Key, Curve)
    };

    /// Flags for what to change.
    enum EOption : int { Position = 1, Rotation = 2, Scale = 4 };
    /// Whether to move once per frame or once per physics step.
    enum class EUpdateOption { Update, FixedUpdate };
    using Callback = std::function<void()>;

    friend constexpr EOption operator|(EOption a, EOption b) { return static_cast<EOption>(int{a} | int{b}); }

    /// Indexes the markers and curves by key, once; of two with one key the later counts.
    void InitSet();

    Engine::Transform* GetTransform(std::string_view key);
    using Component::GetTransform;
    /// These three give zero for an unknown key. The rotation is in Euler angles.
    Engine::Vector3 GetPosition(std::string_view key);
    Engine::Vector3 GetRotation(std::string_view key);
    Engine::Vector3 GetScale(std::string_view key);
    const Engine::Curve* GetCurve(std::string_view key);

    void ChangeImmediate(Engine::Transform* target, EOption option, std::string_view endKey);

    /// From the target's own pose, following the end marker if it moves. Unless `isClamped`, the curve may overshoot.
    Engine::RoutineHandle Change(Engine::Transform* target, EOption option, float duration, std::string_view endKey,
                                 std::string_view curveKey, Callback doneCallback = {}, bool isClamped = true);
    /// The same from a marker's pose.
    Engine::RoutineHandle Change(Engine::Transform* target, EOption option, float duration, std::string_view beginKey,
                                 std::string_view endKey, std::string_view curveKey, Callback doneCallback = {},
                                 bool isClamped = true);

    /// Along an arc that is drawn towards the middle marker. The markers are read once.
    Engine::RoutineHandle ChangePositionBezier(Engine::Transform* target, EUpdateOption updateOption, float duration,
                                               std::string_view middleKey, std::string_view endKey,
                                               std::string_view curveKey, Callback doneCallback = {});
    /// The same, with each point chosen at random in a box of the given size around its marker.
    Engine::RoutineHandle ChangeRangePositionBezier(Engine::Transform* target, EUpdateOption updateOption,
                                                    float duration, std::string_view middleKey,
                                                    Engine::Vector3 middleRange, std::string_view endKey,
                                                    Engine::Vector3 endRange, std::string_view curveKey,
                                                    Callback doneCallback = {});

    /// Jolts the target sideways `shakingCount` times within `duration`, then takes one more such step back.
    /// The jolts shrink from `maxRange` by `rangeRatio` each, or unless `toSmall` grow towards it.
    void Shake(Engine::Transform* target, float duration, int shakingCount, float maxRange, float rangeRatio = 0.75f,
               bool toSmall = true);

private:
    /// What a key of a request stands for.
    enum class EKeyRole { Begin, Middle, End, Curve };
    /// A key of a request: what it stands for, and whether it has an entry.
    struct KeyCheck {
        EKeyRole role;
        std::string_view key;
        bool isFound;
    };

    void Start() override { InitSet(); }
    void OnDisable() override { StopAllRoutines(); }

    /// False after logging the first fault and calling back.
    static bool Accept(std::string_view operation, const Engine::Transform* target,
                       std::initializer_list<KeyCheck> keys, const Callback& doneCallback);
    KeyCheck CheckMarker(EKeyRole role, std::string_view key);
    KeyCheck CheckCurve(std::string_view key);
    Engine::RoutineHandle StartChange(Engine::Transform& target, EOption option, float duration,
                                      const Engine::Transform& begin, std::string_view endKey,
                                      std::string_view curveKey, Callback doneCallback, bool isClamped);

    std::vector<Engine::Ref<SimpleTransformInfo>> _infos;
    std::vector<CurveInfo> _curves;
    bool _initedSet = false;
    std::unordered_map<int, Engine::Ref<SimpleTransformInfo>> _infoSet;  ///< Both by the hash of the key.
    std::unordered_map<int, Engine::Curve> _curveSet;

    ENGINE_COMPONENT(SimpleTransformer2, Engine::Component, _infos, _curves)
};

}  // namespace Quillane
