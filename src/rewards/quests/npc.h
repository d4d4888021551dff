#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Engine {
class Collider;
}

namespace Tarnwick {

class TriggerReceiver;

/// A quest giver. It shows the marks of one quest at a time, and is hidden while no quest needs it.
class NPC : public Engine::Component {
public:
    static constexpr float TriggerCircleSize = 4.0f;

    /// The dinosaur has come. Subscribe with `AddOnce`.
    Engine::Event<> OnEnter;
    /// The dinosaur has left; cleared each time. Subscribe with `AddOnce`.
    Engine::Event<> DisposableEvtOnExit;

    /// Null unless a giver with that id has started.
    static NPC* TryGetNPC(int id);

    int ID() const { return _id; }

    void OnQuestReady(int questId);
    void OnQuestActivate(int questId);
    void OnQuestCondFulfilled(int questId);
    void OnQuestComplete(int questId);

    /// Shows or hides the "!" and the trigger.
    void Onboarding_SetActive(bool isActive);

private:
    enum class EMark { None, Exclamation, Question };

    static constexpr int NO_QUEST = 0;

    void Start() override;
    /// Makes the quest the current one, unless another is.
    bool TryClaim(int questId);
    void ShowMark(EMark mark);
    void OnTriggerEntered(Engine::Collider* other);
    void OnTriggerLeft(Engine::Collider* other);

    int _id = 0;
    Engine::Ref<TriggerReceiver> _trigger;
    Engine::Ref<Engine::SceneObject> _exclamationMark;
    Engine::Ref<Engine::SceneObject> _questionMark;
    int _currQuestId = NO_QUEST;

    ENGINE_COMPONENT(NPC, Engine::Component, _id, _trigger, _exclamationMark, _questionMark)
};

}  // namespace Tarnwick
