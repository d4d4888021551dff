/*
 * Builds a description of a component class on first use and publishes it during static
 * initialisation. The description starts as a copy of the base class's lists, to which the class's
 * own members are appended. Each entry pairs a name with function pointers stamped from templates,
 * so callers can read, copy or call a member without knowing the class.
 */
#pragma once

// For the .cpp of a component. The types of all its listed fields must be complete there.

#include "engine/scene/component_type.h"
#include "engine/scene/scene.h"

/// Completes `ENGINE_COMPONENT`; goes in the component's namespace.
#define ENGINE_REGISTER(Type) ENGINE_REGISTER_AS(Type, #Type)

/// The same, where content must call the type something else because two classes share a name.
#define ENGINE_REGISTER_AS(Type, name)                                                      \
    const ::Engine::ComponentType& Type::StaticType() {                                     \
        static const ::Engine::ComponentType TYPE = ::Engine::Detail::Describe<Type>(name); \
        return TYPE;                                                                        \
    }                                                                                       \
    const ::Engine::ComponentType& Type::GetType() const {                                  \
        return StaticType();                                                                \
    }                                                                                       \
    [[maybe_unused]] static const bool ENGINE_JOIN(IS_PUBLISHED_, __LINE__) =               \
        ::Engine::ComponentType::Publish(Type::StaticType());

#define ENGINE_JOIN(a, b) ENGINE_JOIN_EXPANDED(a, b)
#define ENGINE_JOIN_EXPANDED(a, b) a##b

namespace Engine::Detail {

template <class T>
inline constexpr FieldOperations FIELD_OPERATIONS{
    typeid(T),
    [](void* value, const ContentNode& node, const ContentScope& scope) {
        Field<T>::Read(*static_cast<T*>(value), node, scope);
    },
    [](void* value, std::string_view name, const ContentNode& owner, const ContentScope& scope) {
        Field<T>::Bind(*static_cast<T*>(value), name, owner, scope);
    },
    [](void* value, const void* original, const CopyMap& copies) {
        // The value is copied first and the copy then redirected; the other way round, the
        // assignment would overwrite the result.
        Field<T>::Redirect(*static_cast<T*>(value) = *static_cast<const T*>(original), copies);
    },
    [](const void* value, const Object& target) { return Field<T>::RefersTo(*static_cast<const T*>(value), target); },
};

template <class Owner, auto Pointer>
void* AddressOf(const Component& component) {
    // The downcast is unchecked, so the component must really be an Owner. The result is writable
    // although the component came as const.
    return &(static_cast<Owner&>(const_cast<Component&>(component)).*Pointer);
}

/// The argument of a method called by name. Only what the method asks for is parsed; an empty text is 0 or false.
template <class Owner, auto Method>
void Call(Component& component, std::string_view argument) {
    auto& owner = static_cast<Owner&>(component);
    if constexpr (std::is_invocable_v<decltype(Method), Owner&>) {
        (owner.*Method)();
    } else {
        // Deduces the parameter's type from the method pointer. The pattern has no const, so a
        // const method that takes an argument does not compile here.
        [&]<class R, class C, class Parameter>(R (C::*)(Parameter)) {
            using Value = std::remove_cvref_t<Parameter>;
            // A parameter that can be made from text gets the argument unparsed, even an empty
            // one. For an int, "5" goes through the content parser.
            if constexpr (std::is_constructible_v<Value, std::string_view>) {
                (owner.*Method)(Value(argument));
            } else {
                (owner.*Method)(argument.empty() ? Value{} : ReadContent<Value>(ContentNode::Parse(argument, "call")));
            }
        }(Method);
    }
}

template <class T>
ComponentType Describe(std::string_view name) {
    static_assert(std::is_same_v<typename T::ListedType, T>, "The class lacks its ENGINE_COMPONENT");
    static_assert(std::is_base_of_v<typename T::BaseComponent, T>, "The ENGINE_COMPONENT names a class it is not of");
    static_assert(NamesNearestListedBase<T>, "The ENGINE_COMPONENT names a class above the nearest listed one");
    const ComponentType& base = T::BaseComponent::StaticType();
    // Inherited members come first: a base with a and b and a class that lists c give a, b, c.
    ComponentType type{name, &base, nullptr, base.fields, base.methods};
    // Asks only whether the name exists, in the class or a base; its value is not read.
    type.needsRect = requires { T::NEEDS_RECT; };
    // An abstract class fails this test too, so it gets no factory here.
    if constexpr (std::is_default_constructible_v<T>) {
        type.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    T::VisitMembers([&]<auto Pointer>(const char* member, Member<Pointer>) {
        if constexpr (std::is_member_function_pointer_v<decltype(Pointer)>) {
            type.methods.push_back({member, &Call<T, Pointer>});
        } else {
            using Value = std::remove_cvref_t<decltype(std::declval<T&>().*Pointer)>;
            type.fields.push_back({member, &AddressOf<T, Pointer>, &FIELD_OPERATIONS<Value>});
        }
    });
    return type;
}

}  // namespace Engine::Detail
