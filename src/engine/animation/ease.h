#pragma once

#include <string_view>

namespace Engine {

/// Shapes a progress from 0 to 1; some overshoot on the way.
using Ease = float (*)(float);

/// The ease that content calls `name`, such as "outBack", or null.
Ease FindEase(std::string_view name);

}  // namespace Engine
