#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "services/provider.h"

namespace Quillane {

/// One named value of a custom event.
template <class T>
struct CustomEventParam {
    std::string Name;
    T Value{};
};

using CustomEventStringParam = CustomEventParam<Services::OptionalText>;
using CustomEventLongParam = CustomEventParam<std::int64_t>;
using CustomEventDoubleParam = CustomEventParam<double>;

/// The parameters of one type, in the order they were added. Names are not checked: one may come twice.
template <class T>
class CustomEventParamGroup {
public:
    CustomEventParamGroup() = default;
    CustomEventParamGroup(std::initializer_list<CustomEventParam<T>> params) : _list(params) {}

    void Add(std::string name, T value) { _list.push_back({std::move(name), std::move(value)}); }

    /// The group's own list, so later additions show in it.
    const std::vector<CustomEventParam<T>>& ToList() const { return _list; }

private:
    std::vector<CustomEventParam<T>> _list;
};

using CustomEventStringParamGroup = CustomEventParamGroup<Services::OptionalText>;
using CustomEventLongParamGroup = CustomEventParamGroup<std::int64_t>;
using CustomEventDoubleParamGroup = CustomEventParamGroup<double>;

/// All the parameters of one custom event.
struct CustomEventParams {
    CustomEventStringParamGroup Strings = {};
    CustomEventLongParamGroup Longs = {};
    CustomEventDoubleParamGroup Doubles = {};
};

}  // namespace Quillane
