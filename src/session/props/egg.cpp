/*
 * Moves an egg to its target and later opens it. Push starts Co_Push, which flies the egg along a
 * curve and then calls back. Opening begins in PlayAnimBorn, pauses until the clip's event calls
 * OnTriggerBornDone, and goes through TryGrant to FinishOpening, which reports back and destroys
 * the object. The still model and the animated one are never shown together.
 */
#include "session/props/egg.h"

#include "data/kinds/egg_type.h"
#include "data/records/remote_config.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "foundation/math/vector_extensions.h"
#include "progression/allies/ally_inst.h"
#include "progression/allies/ally_management_manager.h"
#include "rewards/gacha/gacha_manager.h"
#include "session/counters/event_collector.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

ENGINE_REGISTER(Egg)

namespace {

constexpr int KEY_BORN_ANIM = Animator::StringToHash("Born");
constexpr int KEY_READY_BORN_ANIM = Animator::StringToHash("ReadyBorn");
constexpr float MAX_BEZIER_HEIGHT = 10.0f;
constexpr float WAIT_PUSH_DONE_TIME = 0.0f;

}  // namespace

void Egg::Init(int id) {
    _id = id;
    ShowAnimatedModel(false);
}

void Egg::OnGet() {
    ShowAnimatedModel(false);
    // Undoes the scale of an earlier push, which ends at the target's scale.
    GetTransform().SetLocalScale(Math::ONE);
}

void Egg::Push(Transform* targetTf, bool isWaitPushDone, std::function<void()> doneCallback) {
    if (_coPush.IsRunning() || !targetTf) return;
    GetTransform().SetParent(targetTf);
    _coPush = StartRoutine(Co_Push(targetTf, isWaitPushDone, std::move(doneCallback)));
}

Routine Egg::Co_Push(Ref<Transform> target, bool isWaitPushDone, std::function<void()> doneCallback) {
    Transform& egg = GetTransform();
    const Vector3 startPosition = egg.Position();
    const Quaternion startRotation = egg.Rotation();
    const Vector3 startScale = egg.LocalScale();
    const Vector3 endScale = target->LocalScale();
    Vector3 control = (startPosition + target->Position()) * 0.5f;
    // The height is measured from the start alone: an egg leaving from y = 2 gets its control
    // point at y = 12, however high the target stands.
    control.y = startPosition.y + MAX_BEZIER_HEIGHT;

    for (float elapsed = 0.0f; elapsed < MAX_PUSH_TIME;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        const float t = _animCurvePush.Evaluate(elapsed / MAX_PUSH_TIME);
        // The target's position is read afresh each frame, so the egg still arrives if the target
        // moves during the flight.
        egg.SetPosition(VectorExtensions::CalcBezier(startPosition, control, target->Position(), t));
        egg.SetRotation(Math::Lerp(startRotation, target->Rotation(), t));
        egg.SetLocalScale(Math::Lerp(startScale, endScale, t));
    }
    // The last frame seldom falls exactly on the end: 0.79 s plus a frame of 0.03 s gives 0.82 /
    // 0.8 = 1.025. Setting the pose outright makes the landing exact.
    egg.SetPosition(target->Position());
    egg.SetRotation(target->Rotation());

    if (isWaitPushDone) co_await Seconds(WAIT_PUSH_DONE_TIME);
    // Cleared before the callback, which may want to push the egg onwards at once; Push refuses
    // while this routine counts as running.
    _coPush = nullptr;
    if (doneCallback) doneCallback();
}

void Egg::PlayAnimReadyBorn() {
    if (_anim) _anim->SetBool(KEY_READY_BORN_ANIM, true);
}

void Egg::PlayAnimBorn(std::function<void()> onBornDone) {
    if (!_anim) return;
    _isOpening = true;
    _onBornDone = std::move(onBornDone);
    ShowAnimatedModel(true);
    _anim->SetBool(KEY_READY_BORN_ANIM, false);
    _anim->SetTrigger(KEY_BORN_ANIM);
}

void Egg::OnTriggerBornDone() {
    // An egg that stayed open for ever would block every hatcher.
    if (!TryGrant(WhileAlive(this, [this] { FinishOpening(); }))) FinishOpening();
}

bool Egg::TryGrant(const std::function<void()>& done) const {
    // Every egg but the tutorial's draws by its own id. The tutorial egg grants one ally fixed by
    // remote config, and yields false if that ally is not found.
    if (_id != static_cast<int>(EEggType::Tutorial)) return GachaManager::TryGacha({_id}, _id, true, done);

    const int allyId = StringExtension::RemoteConfigToInt(RemoteConfig::TUT_ALLY_ID);
    const auto* ally = AllyManagementManager::GetAlly(allyId);
    return ally && GachaManager::TryAcquireCertainAlly(allyId, ally->NeedUpgradeExp(), _id, true, done);
}

void Egg::FinishOpening() {
    EventCollector::AddEventCount(EGlobalEventType::OpenFieldEgg, 1);
    // The flag drops before the callback, so a listener that asks IsOpening sees a finished egg.
    // Destruction comes last, because the callback may still use the egg.
    _isOpening = false;
    if (const auto onBornDone = std::exchange(_onBornDone, nullptr)) onBornDone();
    Destroy(&GetObject());
}

void Egg::ShowAnimatedModel(bool isAnimated) {
    if (_eggRootGO) _eggRootGO->SetActive(!isAnimated);
    if (_animEggRootGO) _animEggRootGO->SetActive(isAnimated);
}

}  // namespace Tarnwick
