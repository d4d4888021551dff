#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/for_each_macro.h"

/// Makes an enum's names known at run time. Goes after the enum, in its namespace (for a nested one, after its class).
#define ENGINE_ENUM(Enum, ...)                                                                                     \
    [[maybe_unused]] BOOST_DESCRIBE_ENUM_BEGIN(Enum) ENGINE_FOR_EACH(BOOST_DESCRIBE_ENUM_ENTRY, Enum, __VA_ARGS__) \
        BOOST_DESCRIBE_ENUM_END(Enum)

namespace Engine {

template <class T>
concept NamedEnum = std::is_enum_v<T> && boost::describe::has_describe_enumerators<T>::value;

template <class Enum>
struct EnumMember {
    std::string_view name;
    Enum value;
};

/// Every member, in the order listed.
template <NamedEnum Enum>
std::span<const EnumMember<Enum>> EnumMembers() {
    static constexpr auto MEMBERS = []<template <class...> class List, class... Member>(List<Member...>) {
        return std::array<EnumMember<Enum>, sizeof...(Member)>{{{Member::name, Member::value}...}};
    }(boost::describe::describe_enumerators<Enum>());
    return MEMBERS;
}

/// The name of `value`, or its number if it has none.
template <NamedEnum Enum>
std::string EnumName(Enum value) {
    for (const auto& member : EnumMembers<Enum>()) {
        if (member.value == value) return std::string(member.name);
    }
    return std::to_string(static_cast<long long>(value));
}

/// Whether some member has that value; one cast from a number may have none.
template <NamedEnum Enum>
bool IsDefined(Enum value) {
    for (const auto& member : EnumMembers<Enum>()) {
        if (member.value == value) return true;
    }
    return false;
}

/// The member with that number.
template <NamedEnum Enum>
std::optional<Enum> EnumFromNumber(int number) {
    const auto value = static_cast<Enum>(number);
    return IsDefined(value) ? std::optional(value) : std::nullopt;
}

/// The member with exactly that name.
template <NamedEnum Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    for (const auto& member : EnumMembers<Enum>()) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

}  // namespace Engine
