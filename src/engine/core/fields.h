#pragma once

#include "engine/core/for_each_macro.h"

/// Lists, inside a plain struct, the fields that can be reached by name (inherited ones too, if named).
///
/// `Type::VisitMembers(visit)` then calls `visit("name", Engine::Member<&Type::name>())` for each.
#define ENGINE_FIELDS(Type, ...)                                 \
    using ListedType = Type;                                     \
    template <class Visitor>                                     \
    static void VisitMembers([[maybe_unused]] Visitor&& visit) { \
        ENGINE_FOR_EACH(ENGINE_VISIT_MEMBER, Type, __VA_ARGS__)  \
    }

#define ENGINE_VISIT_MEMBER(Type, name) visit(#name, ::Engine::Member<&Type::name>());

namespace Engine {

/// Carries a pointer to a member as a type.
template <auto Pointer>
struct Member {
    static constexpr auto POINTER = Pointer;
};

template <class T>
concept Record = requires { typename T::ListedType; };

/// Calls `visit(name, field)` for each listed field of `record`.
template <Record T, class Visitor>
void ForEachField(T& record, Visitor&& visit) {
    T::VisitMembers([&](const char* name, auto member) { visit(name, record.*member.POINTER); });
}

}  // namespace Engine
