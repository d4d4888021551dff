#include "foundation/tween/transform_tweens.h"

#include "engine/scene/transform.h"
#include "foundation/tween/linear_job.h"

namespace Quillane::TweenUtil {
namespace {

namespace Math = Engine::Math;
using Engine::Component;
using Engine::Quaternion;
using Engine::Ref;
using Engine::Transform;
using Engine::Vector3;

template <void (Transform::*Write)(Quaternion)>
class RotationJob final : public ITweenJob {
public:
    RotationJob(Transform* to, Vector3 start, Vector3 end)
        : _to(to), _start(Math::Euler(start)), _end(Math::Euler(end)), _gap(end - start) {}
    RotationJob(Transform* to, Quaternion start, Quaternion end)
        : _to(to), _start(start), _end(end), _gap(Math::EulerAngles(end) - Math::EulerAngles(start)) {}

    bool IsInvalid() const override { return !_to; }
    void Set(float ratio) override { ((*_to).*Write)(_start * Math::Euler(_gap * ratio)); }
    void SetStart() override { ((*_to).*Write)(_start); }
    void SetEnd() override { ((*_to).*Write)(_end); }

private:
    Ref<Transform> _to;
    Quaternion _start;
    Quaternion _end;
    Vector3 _gap;
};

using WorldPositionJob = LinearJob<Ref<Transform>, Vector3, &Transform::SetPosition>;
using LocalPositionJob = LinearJob<Ref<Transform>, Vector3, &Transform::SetLocalPosition>;
using ScaleJob = LinearJob<Ref<Transform>, Vector3, &Transform::SetLocalScale>;
using WorldRotationJob = RotationJob<&Transform::SetRotation>;
using LocalRotationJob = RotationJob<&Transform::SetLocalRotation>;

Transform& Of(const Component* component, const char* message = Except_ToNull) {
    return Required(component, message)->GetTransform();
}

template <class Job, class Value>
std::shared_ptr<ITweenJob> Make(const Component* to, Value start, Value end) {
    return std::make_shared<Job>(&Of(to), start, end);
}

std::shared_ptr<ITweenJob> MoveJob(const Transform& to, const Component* from) {
    return Make<WorldPositionJob>(&to, to.Position(), Of(from, Except_FromNull).Position());
}

std::shared_ptr<ITweenJob> LookJob(const Transform& to, Vector3 from) {
    return Make<WorldRotationJob>(&to, to.Rotation(), Math::LookRotation(from - to.Position()));
}

std::shared_ptr<ITweenJob> LookJob(const Transform& to, const Component* from) {
    return LookJob(to, Of(from, Except_FromNull).Position());
}

std::shared_ptr<ITweenJob> LocalLookJob(const Transform& to, Vector3 from) {
    return Make<LocalRotationJob>(&to, to.LocalRotation(), Math::LookRotation(from - to.LocalPosition()));
}

}  // namespace

Token TweenPosition(const Component* to, const Component* from, const Params& args, DoneCallback done) {
    return TweenManual(MoveJob(Of(to), from), args, std::move(done));
}

Token TweenPosition(const Component* to, Vector3 end, const Params& args, DoneCallback done) {
    return TweenManual(Make<WorldPositionJob>(to, Of(to).Position(), end), args, std::move(done));
}

Token TweenPosition(const Component* to, Vector3 start, Vector3 end, const Params& args, DoneCallback done) {
    return TweenManual(Make<WorldPositionJob>(to, start, end), args, std::move(done));
}

Token LoopPosition(const Component* to, const Component* from, const Params& args) {
    return LoopManual(MoveJob(Of(to), from), args);
}

Token LoopPosition(const Component* to, Vector3 end, const Params& args) {
    return LoopManual(Make<WorldPositionJob>(to, Of(to).Position(), end), args);
}

Token LoopPosition(const Component* to, Vector3 start, Vector3 end, const Params& args) {
    return LoopManual(Make<WorldPositionJob>(to, start, end), args);
}

Token TweenLocalPosition(const Component* to, Vector3 end, const Params& args, DoneCallback done) {
    return TweenManual(Make<LocalPositionJob>(to, Of(to).LocalPosition(), end), args, std::move(done));
}

Token TweenLocalPosition(const Component* to, Vector3 start, Vector3 end, const Params& args, DoneCallback done) {
    return TweenManual(Make<LocalPositionJob>(to, start, end), args, std::move(done));
}

Token LoopLocalPosition(const Component* to, Vector3 end, const Params& args) {
    return LoopManual(Make<LocalPositionJob>(to, Of(to).LocalPosition(), end), args);
}

Token LoopLocalPosition(const Component* to, Vector3 start, Vector3 end, const Params& args) {
    return LoopManual(Make<LocalPositionJob>(to, start, end), args);
}

Token TweenLookAt(const Component* to, const Component* from, const Params& args, DoneCallback done) {
    return TweenManual(LookJob(Of(to), from), args, std::move(done));
}

Token TweenLookAt(const Component* to, Vector3 from, const Params& args, DoneCallback done) {
    return TweenManual(LookJob(Of(to), from), args, std::move(done));
}

Token LoopLookAt(const Component* to, const Component* from, const Params& args) {
    return LoopManual(LookJob(Of(to), from), args);
}

Token LoopLookAt(const Component* to, Vector3 from, const Params& args) {
    return LoopManual(LookJob(Of(to), from), args);
}

Token TweenLocalLookAt(const Component* to, Vector3 from, const Params& args, DoneCallback done) {
    return TweenManual(LocalLookJob(Of(to), from), args, std::move(done));
}

Token LoopLocalLookAt(const Component* to, Vector3 from, const Params& args) {
    return LoopManual(LocalLookJob(Of(to), from), args);
}

Token TweenRotation(const Component* to, Vector3 end, const Params& args, DoneCallback done) {
    return TweenManual(Make<WorldRotationJob>(to, Of(to).EulerAngles(), end), args, std::move(done));
}

Token TweenRotation(const Component* to, Vector3 start, Vector3 end, const Params& args, DoneCallback done) {
    return TweenManual(Make<WorldRotationJob>(to, start, end), args, std::move(done));
}

Token TweenRotation(const Component* to, Quaternion end, const Params& args, DoneCallback done) {
    return TweenManual(Make<WorldRotationJob>(to, Of(to).Rotation(), end), args, std::move(done));
}

Token TweenRotation(const Component* to, Quaternion start, Quaternion end, const Params& args, DoneCallback done) {
    return TweenManual(Make<WorldRotationJob>(to, start, end), args, std::move(done));
}

Token LoopRotation(const Component* to, Vector3 end, const Params& args) {
    return LoopManual(Make<WorldRotationJob>(to, Of(to).EulerAngles(), end), args);
}

Token LoopRotation(const Component* to, Vector3 start, Vector3 end, const Params& args) {
    return LoopManual(Make<WorldRotationJob>(to, start, end), args);
}

Token LoopRotation(const Component* to, Quaternion end, const Params& args) {
    return LoopManual(Make<WorldRotationJob>(to, Of(to).Rotation(), end), args);
}

Token LoopRotation(const Component* to, Quaternion start, Quaternion end, const Params& args) {
    return LoopManual(Make<WorldRotationJob>(to, start, end), args);
}

Token TweenLocalRotation(const Component* to, Vector3 end, const Params& args, DoneCallback done) {
    return TweenManual(Make<LocalRotationJob>(to, Of(to).LocalEulerAngles(), end), args, std::move(done));
}

Token TweenLocalRotation(const Component* to, Vector3 start, Vector3 end, const Params& args, DoneCallback done) {
    return TweenManual(Make<LocalRotationJob>(to, start, end), args, std::move(done));
}

Token TweenLocalRotation(const Component* to, Quaternion end, const Params& args, DoneCallback done) {
    return TweenManual(Make<LocalRotationJob>(to, Of(to).LocalRotation(), end), args, std::move(done));
}

Token TweenLocalRotation(const Component* to, Quaternion start, Quaternion end, const Params& args, DoneCallback done) {
    return TweenManual(Make<LocalRotationJob>(to, start, end), args, std::move(done));
}

Token LoopLocalRotation(const Component* to, Vector3 end, const Params& args) {
    return LoopManual(Make<LocalRotationJob>(to, Of(to).LocalEulerAngles(), end), args);
}

Token LoopLocalRotation(const Component* to, Vector3 start, Vector3 end, const Params& args) {
    return LoopManual(Make<LocalRotationJob>(to, start, end), args);
}

Token LoopLocalRotation(const Component* to, Quaternion end, const Params& args) {
    return LoopManual(Make<LocalRotationJob>(to, Of(to).LocalRotation(), end), args);
}

Token LoopLocalRotation(const Component* to, Quaternion start, Quaternion end, const Params& args) {
    return LoopManual(Make<LocalRotationJob>(to, start, end), args);
}

Token TweenScale(const Component* to, Vector3 end, const Params& args, DoneCallback done) {
    return TweenManual(Make<ScaleJob>(to, Of(to).LocalScale(), end), args, std::move(done));
}

Token TweenScale(const Component* to, Vector3 start, Vector3 end, const Params& args, DoneCallback done) {
    return TweenManual(Make<ScaleJob>(to, start, end), args, std::move(done));
}

Token LoopScale(const Component* to, Vector3 end, const Params& args) {
    return LoopManual(Make<ScaleJob>(to, Of(to).LocalScale(), end), args);
}

Token LoopScale(const Component* to, Vector3 start, Vector3 end, const Params& args) {
    return LoopManual(Make<ScaleJob>(to, start, end), args);
}

}  // namespace Quillane::TweenUtil
