/*
 * Searches an object's subtree by name or path and sets layers on whole subtrees. The name
 * searches share one walk, which yields a flat list with the root in it, and then filter that
 * list; path lookups go straight to the engine. In the searches a null root gives an empty list or
 * a null pointer.
 */
#include "foundation/scene/hierarchy_extensions.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "foundation/resources/object_util.h"

namespace Quillane::HierarchyExtensions {
namespace {

// Tests the root's own flag, not those of its parents.
std::vector<Engine::SceneObject*> Walk(const Engine::SceneObject* root, bool isActiveOnly) {
    if (root == nullptr || (isActiveOnly && !root->IsActiveSelf())) {
        return {};
    }
    // Inverted, since Subtree asks whether inactive objects are wanted.
    return root->Subtree(!isActiveOnly);
}

}  // namespace

void SetLayerWithChildren(ObjectArgument root, int layer) {
    if (root == nullptr) {
        Engine::Log::Error("[SetLayerWithChildren] This object is null !");
    }
    ObjectUtil::ChangeLayerWithAllChilds(root, layer);
}

void SetLayerWithChildren(ObjectArgument root, std::string_view layerName) {
    // Layer 0 is valid; a negative index means that the name was not found.
    if (const int layer = Engine::Layers::Find(layerName); layer >= 0) {
        SetLayerWithChildren(root, layer);
    } else {
        Engine::Log::Error(Engine::Text::Format("[SetLayerWithChildren] There is no layer named {0}.", layerName));
    }
}

Engine::SceneObject* GetChildWith(ObjectArgument root, std::string_view name) {
    // Hidden objects count too, as isActiveOnly is left at false.
    const std::vector<Engine::SceneObject*> matches = GetChildsWithName(root, name);
    return matches.empty() ? nullptr : matches.front();
}

std::vector<Engine::SceneObject*> GetChildsWithName(ObjectArgument root, std::string_view name, bool isActiveOnly) {
    std::vector<Engine::SceneObject*> objects = Walk(root, isActiveOnly);
    std::erase_if(objects, [name](const Engine::SceneObject* object) { return object->Name() != name; });
    return objects;
}

std::vector<std::string> GetChildNames(ObjectArgument root, std::string_view namePart, bool isActiveOnly) {
    std::vector<std::string> names;
    for (const Engine::SceneObject* object : Walk(root, isActiveOnly)) {
        if (object->Name().find(namePart) == std::string::npos) {
            continue;
        }
        std::string name = Engine::Text::Replace(object->Name(), namePart, "");
        // Compared after the part is removed, so ItemA and AItem with the part Item yield a single
        // A.
        if (std::ranges::find(names, name) == names.end()) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

Engine::Transform* FindRecursive(ObjectArgument root, std::string_view name) {
    for (const Engine::SceneObject* match : GetChildsWithName(root, name)) {
        // The walk lists the root as well, so a root of the same name must be passed over.
        if (match != root) {
            return &match->GetTransform();
        }
    }
    return nullptr;
}

Engine::SceneObject* FindObject(ObjectArgument root, std::string_view path) {
    return root != nullptr ? root->Find(path) : nullptr;
}

Engine::Transform* FindTransform(ObjectArgument root, std::string_view path) {
    return root != nullptr ? root->GetTransform().Find(path) : nullptr;
}

}  // namespace Quillane::HierarchyExtensions
