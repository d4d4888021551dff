#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

/// Goes last in a component's class. Lists the fields that a template may set (and that a copy of the object
/// inherits), and the methods that may be called by name: by clip events, signals, buttons and delayed calls. Such a
/// method takes nothing, or one bool, int, float or text. `Base` is the nearest class above it that has an
/// `ENGINE_COMPONENT` of its own (or `Component`), or one between the two: a search for components of a listed class
/// follows these, and `ENGINE_REGISTER` refuses a class further up, which such a search would pass over.
///
/// The class's .cpp holds the matching `ENGINE_REGISTER(Type)` of engine/scene/register.h.
#define ENGINE_COMPONENT(Type, Base, ...)                    \
public:                                                      \
    using BaseComponent = Base;                              \
    static const ::Engine::ComponentType& StaticType();      \
    const ::Engine::ComponentType& GetType() const override; \
    ENGINE_LISTED_CLASS(Type)                                \
    ENGINE_FIELDS(Type, __VA_ARGS__)                         \
private:

/// Lets `Detail::NearestListed` find a listed class: of these overloads, that of the nearest listed class above the one
/// asking fits a pointer to it best, and `Asker` leaves out the asking class's own.
#define ENGINE_LISTED_CLASS(Type)                          \
    template <class Asker>                                 \
        requires(!std::is_same_v<Asker, Type>)             \
    friend Type* NearestListedClass(const Type*, Asker*) { \
        return nullptr;                                    \
    }

namespace Engine {

struct ComponentType;
class RectTransform;
class Transform;

/// A piece of behaviour or data on a scene object.
///
/// Its fields are set before `Awake`. An exception that leaves a callback is logged and the frame goes on.
class Component : public Object {
public:
    ENGINE_LISTED_CLASS(Component)
    static const ComponentType& StaticType();
    virtual const ComponentType& GetType() const;
    /// Whether its class is `type`'s or one listed below it.
    bool IsA(const ComponentType& type) const;

    SceneObject& GetObject() const { return *_object; }
    Transform& GetTransform() const { return _object->GetTransform(); }
    /// Throws if the object has a plain transform.
    RectTransform& GetRectTransform() const { return _object->GetRectTransform(); }
    template <class T>
    T* GetComponent() const {
        return _object->GetComponent<T>();
    }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _isLive; }

    /// Runs the routine's first step now; the handle is empty if that ended it, or if the object is inactive (which is
    /// logged). Deactivating or destroying the object drops its routines; disabling the component does not.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls a listed method; false if there is none of that name.
    bool Invoke(std::string_view method, std::string_view argument = {});
    bool HasMethod(std::string_view method) const;
    /// Calls a listed method after some scaled seconds, even if the object is inactive by then.
    void InvokeLater(std::string method, float seconds);
    /// Cancels the delayed calls of one method, or with no name all of them.
    void CancelInvoke(std::string_view method = {});

    /// A listed field of exactly that type, with or without its leading underscore; null if there is none. Whoever
    /// writes through it calls `OnFieldsChanged`, as does the engine on entering the scene, before anything wakes.
    template <class T>
    T* FindField(std::string_view name) {
        return static_cast<T*>(FindField(name, typeid(T)));
    }
    virtual void OnFieldsChanged() {}
    /// Whether a listed field, or an element or member of one, refers to `target`.
    bool RefersTo(const Object& target) const;

protected:
    /// Once, when the object is first active in the scene, even if this component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update, in the order of the objects' `startOrder`.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// At the end of the frame, if it ever woke. Everything destroyed with it is still intact.
    virtual void OnDestroy() {}
    // These two reach every component of an active object.
    virtual void OnApplicationPause([[maybe_unused]] bool isPaused) {}
    virtual void OnApplicationQuit() {}

    // These three are called whether or not the component is active.
    /// The object or one of its ancestors has another parent.
    virtual void OnParentChanged() {}
    /// A child was added, removed, reordered, resized, activated or deactivated.
    virtual void OnChildrenChanged() {}
    /// The size or the pivot of the object's rectangle changed.
    virtual void OnRectChanged() {}

private:
    friend class SceneObject;
    friend class SceneGraph;
    friend class RoutineScheduler;
    friend class Transform;
    friend class TemplateBuilder;

    enum ETick { UPDATE, LATE_UPDATE, FIXED_UPDATE, TICK_COUNT };
    static constexpr int NOT_LISTED = -1;
    static constexpr int NOT_OVERRIDDEN = -2;

    // Override these like the callbacks above. The versions here take the component off that tick's list for good.
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();

    void* FindField(std::string_view name, const std::type_info& type);
    /// Runs whichever of wake, enable and disable the flags now call for.
    void Synchronize();

    SceneObject* _object = nullptr;
    std::vector<RoutineState*> _routines;
    std::array<int, TICK_COUNT> _tickSlots{NOT_LISTED, NOT_LISTED, NOT_LISTED};
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isLive = false;
    bool _isStarted = false;
    bool _isDoomed = false;
};

/// A class with an `ENGINE_COMPONENT` of its own, whose type the engine knows with its base's.
template <class T>
concept ListedComponent = std::derived_from<T, Component> && std::same_as<typename T::ListedType, T>;

namespace Detail {

/// The nearest class above `T` that has an `ENGINE_COMPONENT` of its own, or `Component`; `T` itself where it is
/// `isOwnCounted` and listed.
template <class T, bool isOwnCounted>
using NearestListed = std::remove_pointer_t<decltype(NearestListedClass(
    static_cast<const T*>(nullptr), static_cast<std::conditional_t<isOwnCounted, void, T>*>(nullptr)))>;

/// Whether the `Base` of its `ENGINE_COMPONENT` stands for the nearest listed class above it. One that names a class
/// further up leaves out those between, and a search for one of those would pass over it.
template <class T>
concept NamesNearestListedBase = std::same_as<NearestListed<T, false>, NearestListed<typename T::BaseComponent, true>>;

}  // namespace Detail

/// A listed class that others derive from is told by its type and its bases' types, a few pointers apart, which is
/// many times quicker than the language's own test by name: searches for components run over every object of a
/// scene. The compiler tells a final class by its table of methods alone, quicker still; any other class (an
/// interface, a template between listed classes) is left to the language's test.
template <class T>
T* Detail::ComponentAs(Component* component) {
    using Class = std::remove_cv_t<T>;
    if constexpr (std::same_as<Class, Component>) {
        return component;
    } else if constexpr (ListedComponent<Class> && !std::is_final_v<Class>) {
        return component->IsA(Class::StaticType()) ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}

}  // namespace Engine
