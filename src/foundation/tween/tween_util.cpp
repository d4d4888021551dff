#include "foundation/tween/tween_util.h"

#include <array>
#include <cmath>

#include "engine/core/time.h"

namespace Quillane::TweenUtil {
namespace {

using Engine::Time;

/// Unscaled time, advancing by whole physics steps.
double FixedUnscaled() {
    return std::floor(Time::Unscaled() / Time::FIXED_DELTA) * Time::FIXED_DELTA;
}

/// By `TimeType`.
constexpr std::array<Params::Timer, 5> TIME{Time::Scaled, Time::Unscaled, Time::Fixed, FixedUnscaled, Time::Real};

float Yoyo(float t) {
    return 1.0f - std::abs(2.0f * t - 1.0f);
}

float Repeat(double t, double length) {
    return length > 0.0 ? static_cast<float>(std::fmod(t, length) / length) : 0.0f;
}

/// Turns a clock into a ratio and drives a job with it, one step per call.
class TweenJob {
public:
    TweenJob(bool isLoop, std::shared_ptr<ITweenJob> job, Params args)
        : _isLoop(isLoop), _job(std::move(job)), _args(std::move(args)), _timer(_args.GetTimer()) {}

    bool operator()() {
        const double now = std::exchange(_isFirstStep, false) ? _args.secBegin : _timer();
        const double elapsed = now - _args.secBegin;
        if (_job->IsInvalid()) {
            return false;
        }
        if (_isLoop || now < _args.secBegin + _args.secDuration) {
            Apply(_isLoop ? Repeat(elapsed, _args.secDuration) : static_cast<float>(elapsed / _args.secDuration));
            return true;
        }
        _args.isYoyo ? _job->SetStart() : _job->SetEnd();
        return false;
    }

private:
    void Apply(float ratio) const {
        ratio = _args.isYoyo ? Yoyo(ratio) : ratio;
        _job->Set(_args.timeModular ? _args.timeModular(ratio) : ratio);
    }

    bool _isLoop;
    std::shared_ptr<ITweenJob> _job;
    Params _args;
    Params::Timer _timer;
    bool _isFirstStep = true;
};

Token Start(bool isLoop, const std::shared_ptr<ITweenJob>& job, const Params& args, DoneCallback done) {
    Token token{0, args.timeType, args.secBegin};
    token.Value = UpdateService::AddJob(TweenJob(isLoop, Required(job, Except_JobNull), args), std::move(done));
    return token;
}

}  // namespace

Params::Params(bool isYoyo, double secDuration) : isYoyo(isYoyo), secBegin(Time::Scaled()), secDuration(secDuration) {}

Params::Params(TimeType timeType) : timeType(timeType), secBegin(GetTimer()()) {}

Params::Params(TimeType timeType, double secBegin) : timeType(timeType), secBegin(secBegin) {}

Params::Params(const Token& token, float secOffset) : Params(token.TypeTime) {
    secBegin += secOffset;
}

Params::Timer Params::GetTimer() const {
    return TIME.at(static_cast<std::size_t>(timeType));
}

Params Params::SetBeginNow() {
    secBegin = GetTimer()();
    return *this;
}

Params Params::SetCurve(Engine::Curve curve) {
    secDuration = curve.Keys().empty() ? 0.0 : curve.Keys().back().time;
    timeModular = [curve = std::move(curve)](float ratio) { return curve.Evaluate(ratio); };
    return *this;
}

Token TweenManual(std::shared_ptr<ITweenJob> job, const Params& args, DoneCallback done) {
    return Start(false, job, args, std::move(done));
}

Token LoopManual(std::shared_ptr<ITweenJob> job, const Params& args, DoneCallback done) {
    return Start(true, job, args, std::move(done));
}

}  // namespace Quillane::TweenUtil
