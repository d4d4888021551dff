/*
 * Owns the objects and takes them through their lives: dormant, released, awake, doomed, freed.
 * Enlisted components stand in one list per tick, which `Run` walks, and wait in a queue for
 * `Start`, which `RunStarts` empties. Dooming only files a request; `DestroyDoomed` makes the last
 * callbacks and then frees. A scene load builds the new tree dormant, destroys the roots that are
 * not kept, and then releases and wakes the new ones. Callbacks may create, move or doom objects
 * in the middle of all this, so the loops around them go by index, over snapshots, or again until
 * nothing is left.
 */
#include "engine/scene/scene_graph.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/application.h"
#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/guarded.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/template_builder.h"

namespace Engine {

SceneObject& SceneGraph::CreateDormant(std::string name, bool isRect) {
    SceneObject& object = *_objects.emplace_back(std::make_unique<SceneObject>());
    // The object's own index in `_objects`, which lets `Free` remove it without a search.
    object._slot = _objects.size() - 1;
    object._name = std::move(name);
    // Dormant objects carry the template flag, which keeps `MarkActivity` from ever making them
    // active.
    object._isTemplate = true;
    std::unique_ptr<Transform> transform = isRect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    object._transform = transform.get();
    // The transform must be the first component: `Free` strips the list down to one and relies on
    // that one being the transform.
    object.Attach(std::move(transform));
    return object;
}

// Does not take the child out of any former parent's list or out of `_roots`, so it must stand in
// neither.
void SceneGraph::Nest(SceneObject& child, SceneObject& parent) {
    child._transform->_parent = parent._transform;
    parent._transform->_children.push_back(child._transform);
    child._transform->MarkWorldStale();
}

// Works in two passes. All the twins exist and are in the map before the first field is copied, so
// a reference to a component further down the tree can already be turned to its twin.
SceneObject& SceneGraph::Copy(const SceneObject& original) {
    std::vector<std::pair<const Component*, Component*>> pairs;
    SceneObject& root = CopyTree(original, pairs);

    CopyMap copies(pairs.size() * 2);
    for (const auto& [from, to] : pairs) {
        copies[from] = to;
        copies[from->_object] = to->_object;
    }
    for (const auto& [from, to] : pairs) {
        for (const auto& field : to->GetType().fields) {
            field.operations->copy(field.address(*to), field.address(*from), copies);
        }
    }
    return root;
}

SceneObject& SceneGraph::CopyTree(const SceneObject& original,
                                  std::vector<std::pair<const Component*, Component*>>& copies) {
    SceneObject& copy =
        CreateDormant(original._name, Detail::ComponentAs<RectTransform>(original._transform) != nullptr);
    copy._layer = original._layer;
    copy._startOrder = original._startOrder;
    copy._isActiveSelf = original._isActiveSelf;
    copy._transform->CopyPose(*original._transform);
    for (const auto& component : original._components) {
        const auto create = component->GetType().create;
        // Such a component gets no twin and no pair, so the copy's list is shorter than the
        // original's.
        if (!create) continue;
        // `CreateDormant` has already given the copy its transform, so that one is paired instead
        // of a second being attached.
        Component* twin = component.get() == original._transform ? copy._transform : copy.Attach(create());
        twin->_isEnabled = component->_isEnabled;
        copies.emplace_back(component.get(), twin);
    }
    for (const Transform* child : original._transform->_children) Nest(CopyTree(child->GetObject(), copies), copy);
    return copy;
}

void SceneGraph::Release(SceneObject& root, Transform* parent) {
    const auto objects = root.Subtree();
    // Under a template the tree stays a template, and the later `Wake` then finds nothing to
    // activate.
    for (SceneObject* object : objects) object->_isTemplate = parent && parent->GetObject()._isTemplate;
    if (parent) {
        Nest(root, parent->GetObject());
    } else {
        _roots.push_back(root._transform);
    }
    root._transform->FollowParent();
    for (const SceneObject* object : objects) {
        // The size is read anew each time, because `OnFieldsChanged` may add a component and so
        // move the list.
        for (std::size_t i = 0; i < object->_components.size(); ++i) {
            Component& component = *object->_components[i];
            CallGuarded(component, [&] { component.OnFieldsChanged(); });
        }
    }
    if (parent) parent->NotifyChildrenChanged();
}

void SceneGraph::Discard(SceneObject& root) {
    Free(root);
}

// The flag lets an object be queued only once. Templates are turned away before it is set; they go
// through `Discard` or `Clear`.
void SceneGraph::Doom(SceneObject& object) {
    if (!object._isTemplate && !std::exchange(object._isDoomed, true)) _doomedObjects.emplace_back(&object);
}

// An object cannot be without its transform, so that one goes only with the whole object. Repeats
// are queued again here, but `Retire` acts on the first alone.
void SceneGraph::Doom(Component& component) {
    if (&component == component._object->_transform || component._object->_isTemplate) return;
    _doomedComponents.emplace_back(&component);
}

void SceneGraph::Enlist(Component& component) {
    if (!component._isStarted) _unstarted.emplace_back(&component);
    for (int tick = 0; tick < Component::TICK_COUNT; ++tick) {
        // Passes over ticks where the component is already listed and those it was excused from,
        // which hold `NOT_OVERRIDDEN`.
        if (component._tickSlots[tick] != Component::NOT_LISTED) continue;
        component._tickSlots[tick] = static_cast<int>(_ticks[tick].components.size());
        _ticks[tick].components.push_back(&component);
    }
}

void SceneGraph::Delist(Component& component) {
    for (int tick = 0; tick < Component::TICK_COUNT; ++tick) Unlist(component, tick, Component::NOT_LISTED);
}

void SceneGraph::Excuse(Component& component, Component::ETick tick) {
    Unlist(component, tick, Component::NOT_OVERRIDDEN);
}

// Puts a null in the component's place instead of closing the gap, since `Run` may be walking this
// very list and the slots of the others must stay right.
void SceneGraph::Unlist(Component& component, int tick, int newSlot) {
    int& slot = component._tickSlots[tick];
    if (slot < 0) return;
    _ticks[tick].components[std::exchange(slot, newSlot)] = nullptr;
    _ticks[tick].hasGaps = true;
}

void SceneGraph::Run(Component::ETick tick, void (Component::*callback)()) {
    auto& [components, hasGaps] = _ticks[tick];
    if (std::exchange(hasGaps, false)) {
        std::erase(components, nullptr);
        // Packing moves the components, so their slots are rewritten: from A, null, C the list
        // becomes A, C, and C's slot goes from 2 to 1.
        for (int i = 0; i < std::ssize(components); ++i) components[i]->_tickSlots[tick] = i;
    }
    // By index and up to the present end: a callback may enable others, whose turn comes next time.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component* component = components[i];
        // Null means delisted since the packing, perhaps by a callback earlier in this walk. One
        // enabled after `RunStarts` gets no ticks until its `Start` has been called.
        if (component && component->_isStarted) CallGuarded(*component, [&] { (component->*callback)(); });
    }
}

void SceneGraph::RunStarts() {
    // A `Start` may enable further components; they form the next batch and are started within the
    // same call.
    while (!_unstarted.empty()) {
        auto batch = std::exchange(_unstarted, {});
        std::erase(batch, nullptr);
        // Lower orders go first and equal ones keep the order of enlisting: orders 1, 0, 1 run as
        // second, first, third. The nulls had to go before, as the sort looks into each component.
        std::ranges::stable_sort(batch, {}, [](const Ref<Component>& c) { return c->_object->_startOrder; });
        for (Component* component : batch) {
            // One that is not live is dropped without being marked as started, so `Enlist` queues
            // it again later. The mark also stops a component that was queued twice from starting
            // twice.
            if (!component->_isLive || std::exchange(component->_isStarted, true)) continue;
            CallGuarded(*component, [&] { component->Start(); });
        }
    }
}

void SceneGraph::LoadRequestedScene() {
    if (!_requestedScene) return;
    // The request is cleared first, so one made by a callback during this load is kept for the
    // next call.
    const std::string path = *std::exchange(_requestedScene, std::nullopt);
    // Built before anything is destroyed: if it fails, the present scene stays as it is.
    SceneObject* holder = TemplateBuilder::BuildScene(path);
    if (!holder) {
        Log::Error("Cannot load the scene " + path);
        // Nothing is there that could ever ask for another.
        if (_roots.empty()) Application::Quit(EXIT_FAILURE);
        return;
    }

    for (const Transform* root : _roots) {
        if (!root->GetObject()._isKept) Doom(root->GetObject());
    }
    // Done at once, so the old objects are gone before the new ones wake. Their last callbacks
    // still see the old `_activeScene`.
    DestroyDoomed();
    _activeScene = path;

    // Every root is in place before the first wakes, so that they can find each other.
    const auto roots = std::exchange(holder->_transform->_children, {});
    // With its child list emptied and these links cut, freeing the holder takes nothing else with
    // it.
    for (Transform* root : roots) root->_parent = nullptr;
    Free(*holder);
    for (const Transform* root : roots) Release(root->GetObject(), nullptr);
    for (const Transform* root : roots) Wake(root->GetObject());
}

// Gives a component its last callbacks, once at most. `OnDestroy` goes only to one that has been
// awake, and the routines are stopped after it so that those it starts end too.
void SceneGraph::Retire(Component& component) {
    if (std::exchange(component._isDoomed, true)) return;
    component.Synchronize();
    if (component._isAwake) CallGuarded(component, [&] { component.OnDestroy(); });
    component.StopAllRoutines();
}

void SceneGraph::DestroyDoomed() {
    std::erase_if(_timedDooms, [this](const TimedDoom& doom) {
        // An entry is dropped only when its object is gone. A due one is therefore doomed in this
        // pass and dropped in a later one; dooming it again does nothing.
        if (doom.object && doom.time <= Time::Scaled()) Doom(*doom.object);
        return !doom.object;
    });

    const auto retireTree = [this](const SceneObject& root) {
        bool hasRetired = false;
        for (SceneObject* object : root.Subtree()) {
            // The list is a snapshot, and a callback made since may have moved this object out of
            // the tree, in which case it is spared.
            if (!object->_transform->IsChildOf(*root._transform)) continue;
            Doom(*object);  // From here on it goes, wherever it is moved.
            for (std::size_t i = 0; i < object->_components.size(); ++i) {
                // Must be read before `Retire` sets the flag. It reports whether this pass met
                // anything new, and the passes repeat until one does not.
                hasRetired = hasRetired || !object->_components[i]->_isDoomed;
                Retire(*object->_components[i]);
            }
        }
        return hasRetired;
    };

    // The callbacks below can doom more, which lands in the emptied queues and is dealt with in
    // another round.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        const auto objects = std::exchange(_doomedObjects, {});
        const auto components = std::exchange(_doomedComponents, {});

        // First all the callbacks, while everything is intact; only then is anything freed.
        for (SceneObject* root : objects) {
            // The whole tree is made inactive before any `OnDestroy` is called.
            if (root) root->RefreshActivity(true);
        }
        for (Component* component : components) {
            if (component) Retire(*component);
        }
        // A callback may move an object into a doomed tree or out of one, hence the repeat and the second look.
        for (bool isAnyLeft = true; std::exchange(isAnyLeft, false);) {
            for (const SceneObject* root : objects) {
                if (root && retireTree(*root)) isAnyLeft = true;
            }
        }
        Global<RoutineScheduler>().BuryEnded();

        for (Component* component : components) {
            if (!component) continue;
            component->EndLifetime();
            auto& siblings = component->_object->_components;
            const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
            // Moved out and erased first, so the destructor, which runs at the end of this turn,
            // sees a list without the component.
            const auto owned = std::move(*place);
            siblings.erase(place);
        }
        for (SceneObject* root : objects) {
            // An object doomed together with an ancestor is freed with it, and its reference is
            // null by the time its turn comes.
            if (root) Free(*root);
        }
    }
    Global<RoutineScheduler>().BuryEnded();
}

void SceneGraph::Free(SceneObject& root) {
    Transform* parent = root._transform->_parent;
    std::erase(root._transform->Siblings(), root._transform);
    const auto objects = root.Subtree();
    for (SceneObject* object : objects) {
        // Every lifetime in the tree ends before the first destructor runs, so none of them can
        // reach a dying neighbour through a `Ref`.
        object->EndLifetime();
        for (const auto& component : object->_components) component->EndLifetime();
    }
    // The transforms go last, so that a component's destructor may still look at the hierarchy.
    for (SceneObject* object : objects) {
        // Goes from the back, so the last added is destroyed first: transform, A, B loses B, then
        // A.
        while (object->_components.size() > 1) {
            const auto owned = std::move(object->_components.back());
            object->_components.pop_back();
        }
    }
    for (const SceneObject* object : objects) {
        const std::size_t slot = object->_slot;
        // The last object takes over the freed slot, so nothing else has to move. Of five objects,
        // freeing slot 1 gives the one from slot 4 the number 1, swaps the two and drops the end.
        _objects.back()->_slot = slot;
        std::swap(_objects[slot], _objects.back());
        _objects.pop_back();
    }
    if (parent) parent->NotifyChildrenChanged();
}

// A snapshot, so the callbacks may change the scene. Disabled components count too, as long as
// their object is active.
std::vector<Component*> SceneGraph::ActiveComponents() const {
    std::vector<Component*> components;
    for (const Transform* root : _roots) {
        if (!root->GetObject()._isActiveInScene) continue;
        for (const SceneObject* object : root->GetObject().Subtree(false)) object->AppendComponents(components);
    }
    return components;
}

void SceneGraph::NotifyPause(bool isPaused) {
    for (Component* each : ActiveComponents()) CallGuarded(*each, [&] { each->OnApplicationPause(isPaused); });
}

void SceneGraph::NotifyQuit() {
    for (Component* each : ActiveComponents()) CallGuarded(*each, [&] { each->OnApplicationQuit(); });
}

void SceneGraph::Clear() {
    // Kept roots go as well. The loop repeats because an `OnDestroy` may make new roots.
    while (!_roots.empty()) {
        for (const Transform* root : _roots) Doom(root->GetObject());
        DestroyDoomed();
    }
    Global<RoutineScheduler>().BuryEnded();
    while (!_objects.empty()) {
        // Climbs to the top so that a whole tree is freed at a time. What is left here gets no
        // `OnDestroy`, as `Free` makes no such call.
        SceneObject* root = _objects.back().get();
        while (root->Parent()) root = root->Parent();
        Free(*root);
    }
}

}  // namespace Engine
