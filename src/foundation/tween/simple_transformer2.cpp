/*
 * Moves, turns, scales and shakes transforms over time with coroutines. A request looks its keys
 * up in hash maps that `InitSet` fills on first use, and `Accept` logs and refuses it if the
 * target, a key or an entry is missing. What passes is handed to a coroutine, which writes to the
 * target step by step, then sets the exact final value and runs the callback, if it takes one.
 * Coroutines hold the target as a `Ref` and test it again after each wait, since it may be
 * destroyed in between.
 */
#include "foundation/tween/simple_transformer2.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text.h"
#include "engine/engine.h"
#include "foundation/math/vector_extensions.h"

namespace Quillane {
namespace {

namespace Math = Engine::Math;
using Engine::Ref;
using Engine::Routine;
using Engine::RoutineHandle;
using Engine::Transform;
using Engine::Vector3;
using Callback = SimpleTransformer2::Callback;
using EOption = SimpleTransformer2::EOption;

// A copy of a transform's values, so it stays as it was while the transform moves on.
struct Pose {
    Vector3 position;
    Engine::Quaternion rotation;
    Vector3 scale;

    static Pose Of(const Transform& transform) {
        return {transform.Position(), transform.Rotation(), transform.LocalScale()};
    }

    // Unclamped, so a `t` of 1.2 goes a fifth of the way past `end`. Callers that want to stop at
    // `end` clamp `t` first.
    Pose Towards(const Pose& end, float t) const {
        return {Math::LerpUnclamped(position, end.position, t), Math::LerpUnclamped(rotation, end.rotation, t),
                Math::LerpUnclamped(scale, end.scale, t)};
    }

    // Parts without a flag are left alone: Position | Scale is 5, which writes position and scale
    // and keeps the rotation that others may be driving.
    void ApplyTo(Transform& target, EOption option) const {
        if ((option & EOption::Position) != 0) {
            target.SetPosition(position);
        }
        if ((option & EOption::Rotation) != 0) {
            target.SetRotation(rotation);
        }
        if ((option & EOption::Scale) != 0) {
            target.SetLocalScale(scale);
        }
    }
};

// Calling an empty `std::function` would throw, and callbacks are optional.
void CallIfGiven(const Callback& callback) {
    if (callback) {
        callback();
    }
}

// The callback runs inside the request, before the caller gets its empty handle back.
void Refuse(std::string_view operation, const std::string& reason, const Callback& doneCallback = {}) {
    Engine::Log::Error(Engine::Text::Format("[SimpleTransformer2.{0}] {1}", operation, reason));
    CallIfGiven(doneCallback);
}

// `range` is the full size of the box along the world axes: 4 on one axis gives an offset from -2
// to 2, and 0 keeps the marker's own coordinate.
Vector3 RandomPointAround(const Transform& center, Vector3 range) {
    const auto offset = [](float size) { return Engine::Random::Range(-size / 2.0f, size / 2.0f); };
    return center.Position() + Vector3{offset(range.x), offset(range.y), offset(range.z)};
}

// `begin` is a fixed copy, while `end` is a reference whose pose is read anew each frame, which is
// how the move follows its marker. The curve and callback are taken by value because the coroutine
// outlives the call that started it.
Routine Co_Change(Ref<Transform> target, EOption option, float duration, Pose begin, Ref<Transform> end,
                  Engine::Curve curve, Callback doneCallback, bool isClamped) {
    // A duration of 0 skips the loop, so the division below is never by zero and the target goes
    // straight to the end pose.
    for (float timer = 0.0f; timer < duration && target && end; timer += Engine::Time::Delta()) {
        const float t = curve.Evaluate(timer / duration);
        begin.Towards(Pose::Of(*end), isClamped ? Math::Clamp01(t) : t).ApplyTo(*target, option);
        co_await Engine::NextFrame();
    }
    // The loop stops short of a ratio of 1, and a curve need not end at 1, so the end pose is
    // written outright. The callback comes after it and sees the target in place.
    if (target && end) {
        Pose::Of(*end).ApplyTo(*target, option);
        CallIfGiven(doneCallback);
    }
}

Routine Co_ChangePositionBezier(Ref<Transform> target, float duration, Engine::Wait step, Vector3 middle, Vector3 end,
                                Engine::Curve curve, Callback doneCallback) {
    // Read once, so the arc keeps its shape while the target travels along it.
    const Vector3 start = target->Position();
    const bool isFixed = step.kind == Engine::Wait::EKind::NextPhysicsStep;
    for (float timer = 0.0f; timer < duration && target;) {
        target->SetPosition(VectorExtensions::CalcBezier(start, middle, end, curve.Evaluate(timer / duration)));
        co_await step;
        // The timer grows by the length of the step just waited for, so the move takes `duration`
        // in either mode.
        timer += isFixed ? Engine::Time::FIXED_DELTA : Engine::Time::Delta();
    }
    if (target) {
        target->SetPosition(end);
        CallIfGiven(doneCallback);
    }
}

// Runs `shakingCount` jolts and one leg home, each lasting `interval`. A duration of 1 with 4
// jolts gives legs of 0.25 and a total of about 1.25.
Routine Co_Shake(Ref<Transform> target, float duration, int shakingCount, float maxRange, float rangeRatio,
                 bool toSmall) {
    const float interval = duration / static_cast<float>(shakingCount);
    const Vector3 origin = target->Position();
    for (int leg = 0; leg <= shakingCount && target; ++leg) {
        // The last leg ends just before its goal, so the next one starts from where the target
        // really is and does not jump.
        const Vector3 from = target->Position();
        Vector3 to = origin;
        if (leg < shakingCount) {
            // A power instead of a running quotient, which would be 0 / 0 for a ratio of 0.
            const float range = maxRange * std::pow(rangeRatio, static_cast<float>(toSmall ? leg : shakingCount - leg));
            // Turning the right vector about the up axis keeps the jolt level. It is added to
            // `origin`, not to the last point, so jolts do not add up to a drift.
            to += Math::AngleAxis(Engine::Random::Range(0.0f, 360.0f), Math::UP) * Math::RIGHT * range;
        }
        for (float timer = 0.0f; timer < interval && target; timer += Engine::Time::Delta()) {
            target->SetPosition(Math::Lerp(from, to, timer / interval));
            co_await Engine::NextFrame();
        }
    }
    if (target) {
        // Removes the small remainder that the last leg leaves.
        target->SetPosition(origin);
    }
}

}  // namespace

ENGINE_REGISTER(SimpleTransformInfo)
ENGINE_REGISTER(SimpleTransformer2)

void SimpleTransformer2::InitSet() {
    // `exchange` sets the flag and returns its old value, so the lists are indexed by whichever
    // comes first, `Start` or a lookup. Entries or keys changed after that are not picked up.
    if (std::exchange(_initedSet, true)) {
        return;
    }
    for (const auto& info : _infos) {
        // An empty slot in the list has no key to read.
        if (info) {
            _infoSet[Engine::Text::Hash(info->Key)] = info;
        }
    }
    for (const CurveInfo& info : _curves) {
        _curveSet[Engine::Text::Hash(info.Key)] = info.Curve;
    }
}

Transform* SimpleTransformer2::GetTransform(std::string_view key) {
    InitSet();
    const auto found = _infoSet.find(Engine::Text::Hash(key));
    // An empty key finds nothing even if an entry has one. The reference is tested as well,
    // because a marker may have been destroyed since it was indexed.
    return !key.empty() && found != _infoSet.end() && found->second ? &found->second->GetTransform() : nullptr;
}

Vector3 SimpleTransformer2::GetPosition(std::string_view key) {
    const Transform* marker = GetTransform(key);
    // Zero is also a valid position; a caller that must tell the two apart should ask
    // `GetTransform` for null.
    return marker != nullptr ? marker->Position() : Math::ZERO;
}

Vector3 SimpleTransformer2::GetRotation(std::string_view key) {
    const Transform* marker = GetTransform(key);
    return marker != nullptr ? marker->EulerAngles() : Math::ZERO;
}

Vector3 SimpleTransformer2::GetScale(std::string_view key) {
    const Transform* marker = GetTransform(key);
    return marker != nullptr ? marker->LocalScale() : Math::ZERO;
}

const Engine::Curve* SimpleTransformer2::GetCurve(std::string_view key) {
    InitSet();
    const auto found = _curveSet.find(Engine::Text::Hash(key));
    // Points into `_curveSet`, which is filled once, so it holds as long as this component does.
    // The coroutines still take their own copy.
    return !key.empty() && found != _curveSet.end() ? &found->second : nullptr;
}

// Has no callback to run on refusal. An option without flags is not refused here; it just writes
// nothing.
void SimpleTransformer2::ChangeImmediate(Transform* target, EOption option, std::string_view endKey) {
    if (target == nullptr) {
        Refuse("ChangeImmediate", "타겟을 찾을 수 없습니다.");
    } else if (endKey.empty()) {
        Refuse("ChangeImmediate", "변경할 정보의 키가 없습니다.");
    } else if (const Transform* end = GetTransform(endKey)) {
        Pose::Of(*end).ApplyTo(*target, option);
    } else {
        Refuse("ChangeImmediate", "해당 키의 정보를 찾을 수 없습니다. key: " + std::string(endKey));
    }
}

RoutineHandle SimpleTransformer2::Change(Transform* target, EOption option, float duration, std::string_view endKey,
                                         std::string_view curveKey, Callback doneCallback, bool isClamped) {
    if (!Accept("Change", target, {CheckMarker(EKeyRole::End, endKey), CheckCurve(curveKey)}, doneCallback)) {
        return nullptr;
    }
    // The target doubles as the beginning; `StartChange` copies its pose before anything moves.
    return StartChange(*target, option, duration, *target, endKey, curveKey, std::move(doneCallback), isClamped);
}

RoutineHandle SimpleTransformer2::Change(Transform* target, EOption option, float duration, std::string_view beginKey,
                                         std::string_view endKey, std::string_view curveKey, Callback doneCallback,
                                         bool isClamped) {
    if (!Accept("Change", target,
                {CheckMarker(EKeyRole::Begin, beginKey), CheckMarker(EKeyRole::End, endKey), CheckCurve(curveKey)},
                doneCallback)) {
        return nullptr;
    }
    // Dereferencing the begin marker relies on `Accept` having confirmed that it exists.
    return StartChange(*target, option, duration, *GetTransform(beginKey), endKey, curveKey, std::move(doneCallback),
                       isClamped);
}

RoutineHandle SimpleTransformer2::ChangePositionBezier(Transform* target, EUpdateOption updateOption, float duration,
                                                       std::string_view middleKey, std::string_view endKey,
                                                       std::string_view curveKey, Callback doneCallback) {
    // Boxes of size zero reduce the random points to the markers' own positions.
    return ChangeRangePositionBezier(target, updateOption, duration, middleKey, Math::ZERO, endKey, Math::ZERO,
                                     curveKey, std::move(doneCallback));
}

RoutineHandle SimpleTransformer2::ChangeRangePositionBezier(Transform* target, EUpdateOption updateOption,
                                                            float duration, std::string_view middleKey,
                                                            Vector3 middleRange, std::string_view endKey,
                                                            Vector3 endRange, std::string_view curveKey,
                                                            Callback doneCallback) {
    if (!Accept("ChangeBezier", target,
                {CheckMarker(EKeyRole::Middle, middleKey), CheckMarker(EKeyRole::End, endKey), CheckCurve(curveKey)},
                doneCallback)) {
        return nullptr;
    }
    // Both points are drawn before the coroutine starts, so the path is settled for the whole
    // flight, even if the markers move.
    const Vector3 middle = RandomPointAround(*GetTransform(middleKey), middleRange);
    const Vector3 end = RandomPointAround(*GetTransform(endKey), endRange);
    const Engine::Wait step = updateOption == EUpdateOption::Update ? Engine::NextFrame() : Engine::NextPhysicsStep();
    return StartRoutine(
        Co_ChangePositionBezier(target, duration, step, middle, end, *GetCurve(curveKey), std::move(doneCallback)));
}

void SimpleTransformer2::Shake(Transform* target, float duration, int shakingCount, float maxRange, float rangeRatio,
                               bool toSmall) {
    // A count of 0 would divide the duration by zero, and the leg home would then have an infinite
    // interval and hold the target in place.
    if (shakingCount != 0 && target != nullptr) {
        StartRoutine(Co_Shake(target, duration, shakingCount, maxRange, rangeRatio, toSmall));
    }
}

bool SimpleTransformer2::Accept(std::string_view operation, const Transform* target,
                                std::initializer_list<KeyCheck> keys, const Callback& doneCallback) {
    const auto missingKeyText = [](EKeyRole role) {
        switch (role) {
            case EKeyRole::Begin: return "시작 정보의 키가 없습니다.";
            case EKeyRole::Middle: return "중간 정보의 키가 없습니다.";
            case EKeyRole::End: return "끝 정보의 키가 없습니다.";
            default: return "커브 정보의 키가 없습니다.";
        }
    };
    const auto unknownKeyText = [](EKeyRole role) {
        switch (role) {
            case EKeyRole::Begin: return "시작 정보를 찾을 수 없습니다. key: ";
            case EKeyRole::Middle: return "중간 정보를 찾을 수 없습니다. key: ";
            case EKeyRole::End: return "끝 정보를 찾을 수 없습니다. key: ";
            default: return "커브 정보를 찾을 수 없습니다. key: ";
        }
    };
    const KeyCheck* const empty = std::ranges::find(keys, "", &KeyCheck::key);
    // An empty key also counts as not found, so the empty ones are searched for separately and
    // reported first. With an unknown key followed by an empty one, the log names the empty one.
    const KeyCheck* const unknown = std::ranges::find(keys, false, &KeyCheck::isFound);
    if (target == nullptr) {
        Refuse(operation, "타겟을 찾을 수 없습니다.", doneCallback);
    } else if (empty != keys.end()) {
        Refuse(operation, missingKeyText(empty->role), doneCallback);
    } else if (unknown != keys.end()) {
        Refuse(operation, unknownKeyText(unknown->role) + std::string(unknown->key), doneCallback);
    } else {
        return true;
    }
    return false;
}

// Goes through `GetTransform`, so a marker destroyed since indexing counts as not found.
SimpleTransformer2::KeyCheck SimpleTransformer2::CheckMarker(EKeyRole role, std::string_view key) {
    return {role, key, GetTransform(key) != nullptr};
}

SimpleTransformer2::KeyCheck SimpleTransformer2::CheckCurve(std::string_view key) {
    return {EKeyRole::Curve, key, GetCurve(key) != nullptr};
}

// Expects keys that `Accept` has passed, since it dereferences the curve without a test.
RoutineHandle SimpleTransformer2::StartChange(Transform& target, EOption option, float duration, const Transform& begin,
                                              std::string_view endKey, std::string_view curveKey, Callback doneCallback,
                                              bool isClamped) {
    // One known flag is enough: 8 is refused, while 9 passes and changes the position.
    if ((option & (Position | Rotation | Scale)) == 0) {
        Refuse("Change", Engine::Text::Format("해당 옵션을 실행할 수 없습니다. option: {0}", int{option}),
               doneCallback);
        return nullptr;
    }
    // The beginning is copied here but the end goes in as a reference. Were the beginning a
    // reference too, a move from the target's own pose would chase itself.
    return StartRoutine(Co_Change(&target, option, duration, Pose::Of(begin), GetTransform(endKey), *GetCurve(curveKey),
                                  std::move(doneCallback), isClamped));
}

}  // namespace Quillane
