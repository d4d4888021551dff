#pragma once

#include <string>

namespace Testing {

/// A YAML key `laughs` whose aliases of aliases, `levels` deep in lists of ten, would make 10^levels nodes from a
/// few lines. The alias `&ln` is on line n + 2 of the text.
inline std::string AliasLaughs(int levels) {
    std::string yaml = "laughs:\n  - &l0 [ha, ha, ha, ha, ha, ha, ha, ha, ha, ha]\n";
    for (int level = 1; level < levels; ++level) {
        yaml += "  - &l" + std::to_string(level) + " [";
        for (int copy = 0; copy < 10; ++copy) yaml += (copy ? ", *l" : "*l") + std::to_string(level - 1);
        yaml += "]\n";
    }
    return yaml;
}

}  // namespace Testing
