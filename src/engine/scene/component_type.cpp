/*
 * Maps component names to their types in one table shared by the whole process, and looks up
 * fields and methods by name within a type. Publish fills the table that Find reads, so a name is
 * found once its type has been published.
 */
#include "engine/scene/component_type.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace Engine {
namespace {

/// Filled before `main` and constant from then on.
std::unordered_map<std::string_view, const ComponentType*>& Published() {
    // Built on the first call, so a registration in another source file can't run before the map
    // exists.
    static std::unordered_map<std::string_view, const ComponentType*> types;
    return types;
}

}  // namespace

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Published().find(name);
    return found == Published().end() ? nullptr : found->second;
}

bool ComponentType::Publish(const ComponentType& type) {
    // The map holds a view of the name and a pointer, not copies, so the type must outlive it.
    if (!Published().emplace(type.name, &type).second) {
        throw std::logic_error("Two components are registered as " + std::string(type.name));
    }
    return true;
}

const ComponentType::FieldInfo* ComponentType::FindField(std::string_view key) const {
    // Runs backwards because inherited fields come first: a derived field hides a base field of
    // the same name.
    for (const FieldInfo& field : fields | std::views::reverse) {
        if (NamesField(key, field.name)) return &field;
    }
    return nullptr;
}

const ComponentType::MethodInfo* ComponentType::FindMethod(std::string_view method) const {
    for (const MethodInfo& candidate : methods | std::views::reverse) {
        if (candidate.name == method) return &candidate;
    }
    return nullptr;
}

}  // namespace Engine
