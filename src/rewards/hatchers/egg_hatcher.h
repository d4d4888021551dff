#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Engine {
class Collider;
}

namespace Tarnwick {

class Egg;
class GroundTimer;
class TriggerReceiver;

/// A spot that takes the egg which the dinosaur carries, counts down its hatch time, and hatches it on the next visit.
///
/// Its save file is named after its object.
class EggHatcher : public Engine::Component {
public:
    static constexpr int NO_EGG = -1;

    Engine::Event<EggHatcher*> OnEnterSpecificHatcher;
    Engine::Event<EggHatcher*> OnExitSpecificHatcher;
    Engine::Event<EggHatcher*> OnFinishReceivingEgg;  ///< The egg has landed.
    Engine::Event<EggHatcher*> OnFinishTime;          ///< The egg is ready.
    Engine::Event<float> OnUpdateTime;                ///< The seconds left, in each frame of a countdown.

    /// A hatcher has become active before it was initialised.
    static Engine::Event<EggHatcher*>& OnInit();
    /// Asks for the egg that the dinosaur carries, if any.
    static Engine::Query<Egg*>& OnPushEggEvent();
    /// Whether an egg is opening anywhere.
    static std::function<bool()>& IsOthersOpening();
    /// An egg has landed in any hatcher, or has been restored.
    static Engine::Event<>& OnHatchStart();
    /// The dinosaur has entered or left any hatcher.
    static Engine::Event<>& OnEnter();
    static Engine::Event<>& OnExit();
    /// An egg has finished opening, and its hatcher is free again.
    static Engine::Event<EggHatcher*>& OnHatchDone();

    int UnlockOrder() const { return _unlockOrder; }
    /// Also while the egg flies in or opens.
    bool HasEgg() const;
    bool IsOpeningEgg() const;
    bool IsReadyHatch() const { return _isReadyHatch; }
    bool IsCountingDown() const;
    int EggId() const;
    /// The id of the egg that opened last.
    int HatchedEggId() const { return _hatchedEggId; }
    /// The seconds left; -1 or 0 when no countdown runs.
    float GetCurrTime() const { return _currTime; }

    /// Once: loads the save and starts to listen for the dinosaur.
    void Init();
    void Save() const;
    void SkipTimerAndHatch();
    void ShortenHatchingTime(int seconds);

private:
    static constexpr float NO_COUNTDOWN = -1.0f;

    void OnEnable() override;
    void Update() override;
    void Load();
    void OnTriggerEntered(Engine::Collider* other);
    void OnTriggerStayed(Engine::Collider* other);
    void OnTriggerLeft();
    void TryReceiveEgg();
    void OnEggLanded();
    void OnReadyBorn();
    void TryHatch();
    void OnEggOpened(int eggId);

    Engine::Ref<GroundTimer> _groundTimer;
    Engine::Ref<TriggerReceiver> _trigger;
    Engine::Ref<Engine::Transform> _eggAnchor;
    Engine::Ref<Engine::SceneObject> _hatchText;
    int _unlockOrder = 0;  ///< Unique within the scene.

    Engine::Ref<Egg> _egg;
    int _hatchedEggId = NO_EGG;
    float _currTime = NO_COUNTDOWN;
    bool _isReceivingEgg = false;
    bool _isReadyHatch = false;
    bool _isInitialized = false;

    ENGINE_COMPONENT(EggHatcher, Engine::Component, _groundTimer, _trigger, _eggAnchor, _hatchText, _unlockOrder)
};

}  // namespace Tarnwick
