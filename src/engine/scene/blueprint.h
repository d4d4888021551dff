#pragma once

#include <string>
#include <vector>

#include "engine/core/content_node.h"

namespace Engine {

/// The description of an object once every `from` is followed and every override applied. It points into the parsed
/// files, which are kept for as long as the runtime lasts, so each error still names the line at fault.
struct Blueprint {
    struct ComponentEntry {
        const ContentNode* entry;  ///< Its key is the component's type.
        std::vector<const ContentNode*> fields;
    };

    /// The blueprint of a template or scene file, or null if there is no such file. Throws a `ContentError`.
    static const Blueprint* Load(std::string_view path, std::string_view extension);

    /// The last value given for one of the object's own keys (`active`, `layer`, `position`...), or null.
    const ContentNode* Setting(std::string_view key) const;

    std::string name;
    std::vector<const ContentNode*> settings;  ///< In the order given, so later ones override.
    std::vector<ComponentEntry> components;
    std::vector<Blueprint> children;
};

}  // namespace Engine
