/*
 * A component's life is driven from a few flags: Synchronize compares what they call for with what
 * has been done, and runs the callbacks due. Routines and delayed calls go to the
 * RoutineScheduler, and the lists of live components to the SceneGraph. Lookups by name go through
 * the ComponentType.
 */
#include "engine/scene/component.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/global.h"
#include "engine/scene/component_type.h"
#include "engine/scene/guarded.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_graph.h"

namespace Engine {

void LogCurrentException(const Component& component) {
    Log::CurrentException(fmt::format("{} on {}", component.GetType().name, component.GetObject().Path()));
}

const ComponentType& Component::StaticType() {
    // One static object for the class, since IsA tells types apart by address.
    static const ComponentType TYPE{"Component", nullptr, [] { return std::make_unique<Component>(); }};
    return TYPE;
}

const ComponentType& Component::GetType() const {
    return StaticType();
}

bool Component::IsA(const ComponentType& type) const {
    for (const ComponentType* own = &GetType(); own; own = own->base) {
        if (own == &type) return true;
    }
    return false;
}

void Component::SetEnabled(bool isEnabled) {
    if (std::exchange(_isEnabled, isEnabled) != isEnabled) Synchronize();
}

// Flags are set before the callback they stand for, because a callback may change them and come
// back here. If Awake disables the component, the inner call finds it awake and not live and does
// nothing; the outer one then works out `isLive` as false, so OnEnable is not run.
void Component::Synchronize() {
    if (!_isAwake && !_isDoomed && _object->IsActiveInScene()) {
        _isAwake = true;
        CallGuarded(*this, [this] { Awake(); });
    }
    const bool isLive = _isEnabled && !_isDoomed && _object->IsActiveInScene();
    if (std::exchange(_isLive, isLive) == isLive) return;
    if (isLive) {
        Global<SceneGraph>().Enlist(*this);
        CallGuarded(*this, [this] { OnEnable(); });
    } else {
        Global<SceneGraph>().Delist(*this);
        CallGuarded(*this, [this] { OnDisable(); });
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Asks about the object and not `_isEnabled`, so a disabled component may start routines.
    if (!_object->IsActiveInScene() || _isDoomed) {
        Log::Warning(fmt::format("{} cannot start a routine on the inactive {}", GetType().name, _object->Path()));
        return {};
    }
    return Global<RoutineScheduler>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (!_routines.empty()) Global<RoutineScheduler>().StopAll(*this);
}

bool Component::Invoke(std::string_view method, std::string_view argument) {
    const auto* found = GetType().FindMethod(method);
    if (found) CallGuarded(*this, [&] { found->call(*this, argument); });
    // True tells that the method exists, not that it ran to its end.
    return found != nullptr;
}

bool Component::HasMethod(std::string_view method) const {
    return GetType().FindMethod(method) != nullptr;
}

void Component::InvokeLater(std::string method, float seconds) {
    Global<RoutineScheduler>().InvokeLater(*this, std::move(method), seconds);
}

void Component::CancelInvoke(std::string_view method) {
    Global<RoutineScheduler>().CancelInvoke(*this, method);
}

void* Component::FindField(std::string_view name, const std::type_info& type) {
    const auto* field = GetType().FindField(name);
    // The caller casts the bare pointer to the type it asked for, so anything but that exact type
    // must give null.
    return field && field->operations->type == type ? field->address(*this) : nullptr;
}

bool Component::RefersTo(const Object& target) const {
    return std::ranges::any_of(GetType().fields, [&](const ComponentType::FieldInfo& field) {
        return field.operations->refersTo(field.address(*this), target);
    });
}

// Reached when no class below overrides the tick, which is how the scene learns that it can stop
// calling. An override that calls this version gives up its own tick; the same holds for the two
// below.
void Component::Update() {
    Global<SceneGraph>().Excuse(*this, UPDATE);
}

void Component::LateUpdate() {
    Global<SceneGraph>().Excuse(*this, LATE_UPDATE);
}

void Component::FixedUpdate() {
    Global<SceneGraph>().Excuse(*this, FIXED_UPDATE);
}

}  // namespace Engine
