#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/curve.h"
#include "foundation/tween/update_service.h"

/// Animates a value from a start to an end over time. The typed tweens are in transform_tweens.h and color_tweens.h.
///
/// A `Tween...` runs once; a `Loop...` runs until it is stopped or its target is gone. Both apply ratio 0 before they
/// return. Each takes full `Params`, or just `{isYoyo, secDuration}`:
///
///     TweenUtil::TweenScale(this, Engine::Math::ZERO, {false, 0.25});
///
/// A missing job, target or callback is a programming error and throws `std::invalid_argument`.
namespace Quillane::TweenUtil {

inline constexpr const char* Except_JobNull = "TweenUtil : job is null";
inline constexpr const char* Except_ToNull = "TweenUtil : to is null";
inline constexpr const char* Except_FromNull = "TweenUtil : form is null";
inline constexpr const char* Except_InterpolateNull = "TweenUtil : interpolate is null";

/// The clock of a tween. The two scaled ones stand still while the time scale is 0.
enum class TimeType { Scale, Unscale, FixedScale, FixedUnscale, Real };

/// Called with the token's `Value` when a tween reaches its end or loses its target; not when it is stopped.
using DoneCallback = UpdateService::DoneCallback;

/// What a tween does to its target.
class ITweenJob {
public:
    virtual ~ITweenJob() = default;

    /// The target is gone, so the tween ends without touching it.
    virtual bool IsInvalid() const = 0;
    /// 0 is the start and 1 the end; other ratios extrapolate.
    virtual void Set(float ratio) = 0;
    virtual void SetStart() = 0;
    virtual void SetEnd() = 0;
};

/// Names a started tween.
struct Token {
    int Value = 0;
    TimeType TypeTime = TimeType::Scale;
    double SecBegin = 0.0;

    bool IsValid() const { return UpdateService::ContainsJob(Value); }
    /// Leaves the target as it is; false if the tween was over already.
    bool Stop() const { return UpdateService::RemoveJob(Value); }
};

/// The timing of a tween.
struct Params {
    using Timer = double (*)();

    bool isYoyo = false;  ///< There and back within one pass.
    TimeType timeType = TimeType::Scale;
    double secBegin = 0.0;                    ///< The clock's reading at ratio 0.
    double secDuration = 0.0;                 ///< Of one pass. A loop without a duration stays at ratio 0.
    std::function<float(float)> timeModular;  ///< Shapes the ratio after the yoyo fold; an `EaseUtil` function, say.

    /// Begins now, on the game clock.
    Params(bool isYoyo, double secDuration);
    explicit Params(TimeType timeType);
    Params(TimeType timeType, double secBegin);
    /// Begins `secOffset` from now, on the token's clock.
    explicit Params(const Token& token, float secOffset = 0.0f);

    Timer GetTimer() const;
    Params SetBeginNow();
    /// Shapes the ratio by the curve, and takes the time of its last key as the duration.
    Params SetCurve(Engine::Curve curve);
};

Token TweenManual(std::shared_ptr<ITweenJob> job, const Params& args, DoneCallback done = {});
Token LoopManual(std::shared_ptr<ITweenJob> job, const Params& args, DoneCallback done = {});

/// `target`, unless it is missing.
template <class T>
const T& Required(const T& target, const char* message = Except_ToNull) {
    if constexpr (requires { target == nullptr; }) {
        if (target == nullptr) {
            throw std::invalid_argument(message);
        }
    }
    return target;  // NOLINT(bugprone-return-const-ref-from-parameter): used within the calling expression.
}

/// Hands a target and the ratio to a callback. It never turns invalid, so a callback whose target can be destroyed
/// takes it as a `Ref` and tests it.
template <class T>
class ManualJob final : public ITweenJob {
public:
    using Interpolate = std::function<void(const T& to, float ratio)>;

    ManualJob(const T& to, const Interpolate& interpolate)
        : _to(Required(to)), _interpolate(Required(interpolate, Except_InterpolateNull)) {}

    bool IsInvalid() const override { return false; }
    void Set(float ratio) override { _interpolate(_to, ratio); }
    void SetStart() override { Set(0.0f); }
    void SetEnd() override { Set(1.0f); }

private:
    T _to;
    Interpolate _interpolate;
};

template <class T>
Token TweenManual(T to, const Params& args, typename ManualJob<T>::Interpolate interpolate, DoneCallback done = {})
    requires(!std::convertible_to<T, std::shared_ptr<ITweenJob>>)
{
    return TweenManual(std::make_shared<ManualJob<T>>(to, interpolate), args, std::move(done));
}

template <class T>
Token LoopManual(T to, const Params& args, typename ManualJob<T>::Interpolate interpolate, DoneCallback done = {})
    requires(!std::convertible_to<T, std::shared_ptr<ITweenJob>>)
{
    return LoopManual(std::make_shared<ManualJob<T>>(to, interpolate), args, std::move(done));
}

}  // namespace Quillane::TweenUtil
