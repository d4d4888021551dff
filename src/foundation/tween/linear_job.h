#pragma once

#include <memory>
#include <utility>

#include "engine/core/ref.h"
#include "foundation/tween/tween_util.h"

namespace Quillane::TweenUtil {

/// Moves a vector or a colour along a straight line, and writes it through the target's method `Write`.
/// `Handle` does not own the target: it is a `Ref`, or a `std::weak_ptr` to an asset.
template <class Handle, class Value, auto Write>
class LinearJob final : public ITweenJob {
public:
    LinearJob(Handle to, Value start, Value end) : _to(std::move(to)), _start(start), _end(end), _gap(end - start) {}

    bool IsInvalid() const override { return Target() == nullptr; }
    void Set(float ratio) override { Apply(_start + _gap * ratio); }
    void SetStart() override { Apply(_start); }
    void SetEnd() override { Apply(_end); }

private:
    auto Target() const {
        if constexpr (requires { _to.lock(); }) {
            return _to.lock();
        } else {
            return _to.Get();
        }
    }

    void Apply(Value value) const {
        if (const auto target = Target()) {
            ((*target).*Write)(value);
        }
    }

    Handle _to;
    Value _start;
    Value _end;
    Value _gap;
};

}  // namespace Quillane::TweenUtil
