#include "foundation/routines/coroutine_util.h"

#include "engine/core/time.h"

namespace Quillane::CoroutineUtil {
namespace {

using Engine::Routine;
using Engine::Time;

enum class EJoin { Or, And };
enum class EEnd { Until, While };

Routine PredicateJob(double (*clock)(), double sec, EJoin join, EEnd end, Predicate predicate) {
    const double endTime = clock() + sec;
    const auto isSatisfied = [&] { return predicate() == (end == EEnd::Until); };
    while (clock() < endTime) {
        if (predicate && join == EJoin::Or && isSatisfied()) {
            co_return;
        }
        co_await Engine::NextFrame();
    }
    while (predicate && join == EJoin::And && !isSatisfied()) {
        co_await Engine::NextFrame();
    }
}

}  // namespace

Routine WaitForSeconds(double sec) {
    return WaitForSecondsOrUntil(sec, nullptr);
}

Routine WaitForSecondsUnscaled(double sec) {
    return WaitForSecondsUnscaledOrUntil(sec, nullptr);
}

Routine WaitForSecondsRealtime(double sec) {
    return WaitForSecondsRealtimeOrUntil(sec, nullptr);
}

Routine WaitUntil(Predicate predicate) {
    return WaitForSecondsAndUntil(0.0, std::move(predicate));
}

Routine WaitWhile(Predicate predicate) {
    return WaitForSecondsAndWhile(0.0, std::move(predicate));
}

Routine WaitForSecondsOrUntil(double sec, Predicate predicate) {
    return PredicateJob(Time::Scaled, sec, EJoin::Or, EEnd::Until, std::move(predicate));
}

Routine WaitForSecondsAndUntil(double sec, Predicate predicate) {
    return PredicateJob(Time::Scaled, sec, EJoin::And, EEnd::Until, std::move(predicate));
}

Routine WaitForSecondsOrWhile(double sec, Predicate predicate) {
    return PredicateJob(Time::Scaled, sec, EJoin::Or, EEnd::While, std::move(predicate));
}

Routine WaitForSecondsAndWhile(double sec, Predicate predicate) {
    return PredicateJob(Time::Scaled, sec, EJoin::And, EEnd::While, std::move(predicate));
}

Routine WaitForSecondsUnscaledOrUntil(double sec, Predicate predicate) {
    return PredicateJob(Time::Unscaled, sec, EJoin::Or, EEnd::Until, std::move(predicate));
}

Routine WaitForSecondsUnscaledAndUntil(double sec, Predicate predicate) {
    return PredicateJob(Time::Unscaled, sec, EJoin::And, EEnd::Until, std::move(predicate));
}

Routine WaitForSecondsUnscaledOrWhile(double sec, Predicate predicate) {
    return PredicateJob(Time::Unscaled, sec, EJoin::Or, EEnd::While, std::move(predicate));
}

Routine WaitForSecondsUnscaledAndWhile(double sec, Predicate predicate) {
    return PredicateJob(Time::Unscaled, sec, EJoin::And, EEnd::While, std::move(predicate));
}

Routine WaitForSecondsRealtimeOrUntil(double sec, Predicate predicate) {
    return PredicateJob(Time::Real, sec, EJoin::Or, EEnd::Until, std::move(predicate));
}

Routine WaitForSecondsRealtimeAndUntil(double sec, Predicate predicate) {
    return PredicateJob(Time::Real, sec, EJoin::And, EEnd::Until, std::move(predicate));
}

Routine WaitForSecondsRealtimeOrWhile(double sec, Predicate predicate) {
    return PredicateJob(Time::Real, sec, EJoin::Or, EEnd::While, std::move(predicate));
}

Routine WaitForSecondsRealtimeAndWhile(double sec, Predicate predicate) {
    return PredicateJob(Time::Real, sec, EJoin::And, EEnd::While, std::move(predicate));
}

}  // namespace Quillane::CoroutineUtil
