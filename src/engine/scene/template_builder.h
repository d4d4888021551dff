#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/blueprint.h"
#include "engine/scene/component.h"

namespace Engine {

/// Turns a blueprint into a dormant object tree: first the objects, then the fields, which may name any of them.
class TemplateBuilder {
public:
    /// Built once per runtime. Null if there is no such file or it is malformed, which is logged.
    static SceneObject* LoadTemplate(std::string_view path);
    /// A fresh tree whose root only holds the scene's objects; null as above.
    static SceneObject* BuildScene(std::string_view path);

private:
    struct Unfilled {
        Component* component;
        const Blueprint::ComponentEntry* described;
    };

    /// `root` is set before the fields are read, so that templates may refer to each other.
    static void Build(std::string_view path, std::string_view extension, SceneObject*& root);
    void BuildObject(const Blueprint& blueprint, SceneObject* parent);
    static void Fill(Component& component, const Blueprint::ComponentEntry& described);

    SceneObject* _root = nullptr;
    std::vector<Unfilled> _unfilled;
};

}  // namespace Engine
