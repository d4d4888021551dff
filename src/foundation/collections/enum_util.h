#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/text/type_name.h"

/// Random members of an enum, drawn from the shared generator.
namespace Quillane::EnumUtil {

inline constexpr int MAX_DRAWS = 20;

/// A member that is not in `ignoreValues`; after `MAX_DRAWS` misses, an error line and the value 0.
template <Engine::NamedEnum T>
T GetRandomValueWithIgnoreValues(const std::vector<T>& ignoreValues) {
    std::vector<T> members;
    for (const auto& member : Engine::EnumMembers<T>()) {
        members.push_back(member.value);
    }
    std::ranges::sort(members, {}, [](T value) { return static_cast<std::make_unsigned_t<T>>(value); });

    for (int draw = 0; draw < MAX_DRAWS && !members.empty(); ++draw) {
        const T value = members[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(members.size())))];
        if (std::ranges::find(ignoreValues, value) == ignoreValues.end()) {
            return value;
        }
    }
    Engine::Log::Error("[EnumUtil.GetRandomValue] 해당 enum 은 값이 하나도 없습니다. enum: " +
                       ShortTypeName(typeid(T)));
    return T{};
}

template <Engine::NamedEnum T>
T GetRandomValueWithIgnoreValue(T ignoreValue) {
    return GetRandomValueWithIgnoreValues<T>({ignoreValue});
}

template <Engine::NamedEnum T>
T GetRandomValue() {
    return GetRandomValueWithIgnoreValues<T>({});
}

}  // namespace Quillane::EnumUtil
