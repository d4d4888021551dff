#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/content_reader.h"

namespace Engine {

/// The operations of `Field<T>` with the type erased.
struct FieldOperations {
    const std::type_info& type;
    void (*read)(void* value, const ContentNode& node, const ContentScope& scope);
    void (*bind)(void* value, std::string_view name, const ContentNode& owner, const ContentScope& scope);
    void (*copy)(void* value, const void* original, const CopyMap& copies);
    bool (*refersTo)(const void* value, const Object& target);
};

/// What is known at run time of a class of components.
struct ComponentType {
    struct FieldInfo {
        std::string_view name;
        void* (*address)(const Component& component);
        const FieldOperations* operations;
    };
    struct MethodInfo {
        std::string_view name;
        void (*call)(Component& component, std::string_view argument);
    };

    std::string_view name;
    const ComponentType* base = nullptr;
    std::unique_ptr<Component> (*create)() = nullptr;  ///< Null for an abstract class.
    std::vector<FieldInfo> fields;                     ///< The inherited ones first.
    std::vector<MethodInfo> methods;
    /// From the class's `NEEDS_RECT`: in a template its object gets a rectangle without asking for one.
    bool needsRect = false;

    /// The type that content calls `name`, or null.
    static const ComponentType* Find(std::string_view name);
    /// Lets content name the type. Done before `main` by `ENGINE_REGISTER`.
    static bool Publish(const ComponentType& type);

    const FieldInfo* FindField(std::string_view key) const;
    const MethodInfo* FindMethod(std::string_view method) const;
};

}  // namespace Engine
