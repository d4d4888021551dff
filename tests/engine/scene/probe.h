/*
 * Provides a component that records its life in a global journal, so that tests can compare the
 * order of callbacks across objects, and that carries fields and a method to be reached by name.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Testing {

/// The callbacks of all probes, as "name.Callback".
struct ProbeJournal {
    std::vector<std::string> calls;
};

/// A component that writes down its callbacks and has a field of each kind.
class Probe : public Engine::Component {
public:
    struct Card {
        Engine::Ref<Engine::SceneObject> GO_Self;
        Engine::Ref<Engine::Transform> TF_Icon;

        ENGINE_FIELDS(Card, GO_Self, TF_Icon)
    };

    void Add(int amount) { _count += amount; }

    // Runs inside the callback, after its entry is written, so a test can act or throw from there.
    std::function<void(std::string_view)> onCall;
    int _count = 0;
    Engine::Color _tint;
    Engine::OptionalRef<Probe> _other;
    Engine::OptionalRef<Engine::Transform> TF_Title;
    std::vector<Card> _cards;

private:
    void Note(std::string_view callback);
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("Quit"); }

    // What is listed here can be reached by name; content may write `_count` as "_count" or
    // "count".
    ENGINE_COMPONENT(Probe, Engine::Component, _count, _tint, _other, TF_Title, _cards, Add)
};

}  // namespace Testing
