#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/transform.h"

namespace Engine {

/// Owns every scene object, templates included, and calls the components that take part in a frame.
///
/// This is the inside of engine/scene/scene.h, which is what other code uses.
class SceneGraph {
public:
    /// Makes a root that is not yet part of the scene: nothing on it wakes before `Release`.
    SceneObject& CreateDormant(std::string name, bool isRect);
    /// Makes `child`, a dormant root, the last child of `parent` without telling anybody.
    static void Nest(SceneObject& child, SceneObject& parent);
    /// A dormant copy of the tree.
    SceneObject& Copy(const SceneObject& original);
    /// Moves a dormant root into the scene, where it still sleeps until `Wake`.
    void Release(SceneObject& root, Transform* parent);
    static void Wake(SceneObject& root) { root.RefreshActivity(); }
    /// Frees a dormant tree at once.
    void Discard(SceneObject& root);

    std::vector<Transform*>& Roots() { return _roots; }
    static void Keep(SceneObject& root) { root._isKept = true; }
    void Doom(SceneObject& object);
    void Doom(SceneObject& object, double time) { _timedDooms.push_back({&object, time}); }
    void Doom(Component& component);

    void RequestLoad(std::string resourcePath) { _requestedScene = std::move(resourcePath); }
    const std::string& ActiveScene() const { return _activeScene; }

    void Enlist(Component& component);
    void Delist(Component& component);
    /// Takes a component off one tick's list for good.
    void Excuse(Component& component, Component::ETick tick);

    // The frame, in order.
    void LoadRequestedScene();
    void RunStarts();
    void RunFixedUpdates() { Run(Component::FIXED_UPDATE, &Component::FixedUpdate); }
    void RunUpdates() { Run(Component::UPDATE, &Component::Update); }
    void RunLateUpdates() { Run(Component::LATE_UPDATE, &Component::LateUpdate); }
    void DestroyDoomed();

    void NotifyPause(bool isPaused);
    void NotifyQuit();
    /// Destroys the scene and then the templates.
    void Clear();

private:
    struct TimedDoom {
        Ref<SceneObject> object;
        double time = 0;
    };
    /// Components in order of enabling; a delisted one leaves a null until the list is next packed.
    struct TickList {
        std::vector<Component*> components;
        bool hasGaps = false;
    };

    SceneObject& CopyTree(const SceneObject& original, std::vector<std::pair<const Component*, Component*>>& copies);
    void Run(Component::ETick tick, void (Component::*callback)());
    void Unlist(Component& component, int tick, int newSlot);
    static void Retire(Component& component);
    void Free(SceneObject& root);
    std::vector<Component*> ActiveComponents() const;

    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<Transform*> _roots;
    std::array<TickList, Component::TICK_COUNT> _ticks;
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<TimedDoom> _timedDooms;
    std::optional<std::string> _requestedScene;
    std::string _activeScene;
};

}  // namespace Engine
