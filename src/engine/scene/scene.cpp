/*
 * Carries out the making, finding and destroying of objects and the loading of scenes through the
 * one `SceneGraph`. A new object or copy is made dormant, then released under its parent or as a
 * root, and woken last, so that it is already in its place when its components wake. Destroying
 * and loading only file a request, which the graph acts on when the frame reaches that step.
 * Lookups read the graph's roots afresh on each call.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_graph.h"

namespace Engine {
namespace {

// A new object takes its parent's layer, whereas a copy made by `Instantiate` keeps that of its
// original.
SceneObject* Create(std::string name, Transform* parent, bool isRect) {
    SceneGraph& graph = Global<SceneGraph>();
    SceneObject& object = graph.CreateDormant(std::move(name), isRect);
    if (parent) object.SetLayer(parent->GetObject().Layer());
    graph.Release(object, parent);
    SceneGraph::Wake(object);
    return &object;
}

}  // namespace

SceneObject* CreateObject(std::string name, Transform* parent) {
    return Create(std::move(name), parent, false);
}

SceneObject* CreateRectObject(std::string name, Transform* parent) {
    return Create(std::move(name), parent, true);
}

SceneObject* Instantiate(const SceneObject& original, Transform* parent) {
    return Instantiate(original, parent, nullptr);
}

SceneObject* Instantiate(const SceneObject& original, Transform* parent,
                         const std::function<void(SceneObject&)>& prepare) {
    SceneGraph& graph = Global<SceneGraph>();
    SceneObject& copy = graph.Copy(original);
    graph.Release(copy, parent);
    if (prepare) prepare(copy);
    SceneGraph::Wake(copy);
    return &copy;
}

SceneObject* Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    return Instantiate(original, parent, [&](SceneObject& copy) {
        // The copy already has its parent here, so a world pose can be turned into the right local
        // one, and nothing on it has woken at the old place.
        copy.GetTransform().SetPosition(position);
        copy.GetTransform().SetRotation(rotation);
    });
}

// Matches by position in the component list. `CopyTree` leaves out types that cannot be created,
// which shifts the later ones: for transform, X, A with X left out, asking for X finds A and fails
// the type check, and asking for A runs past the end, where `at` throws.
Component* CounterpartOf(const Component& original, const SceneObject& copy) {
    const auto& siblings = original.GetObject().Components();
    const auto index = std::ranges::find(siblings, &original, &std::unique_ptr<Component>::get) - siblings.begin();
    Component* counterpart = copy.Components().at(index).get();
    if (typeid(*counterpart) != typeid(original)) throw std::logic_error("Only registered components can be copied");
    return counterpart;
}

void Destroy(SceneObject* object) {
    if (object) Global<SceneGraph>().Doom(*object);
}

// The deadline is on the scaled clock and is looked at only in `DestroyDoomed`, so the object goes
// in the first such pass at or after it.
void Destroy(SceneObject* object, float delaySeconds) {
    if (object) Global<SceneGraph>().Doom(*object, Time::Scaled() + delaySeconds);
}

void DestroyComponent(Component* component) {
    if (component) Global<SceneGraph>().Doom(*component);
}

void Scene::Load(int index) {
    const auto& paths = Application::ScenePaths();
    if (index < 0 || index >= std::ssize(paths)) return Log::Error("There is no scene " + std::to_string(index));
    Load(paths[index]);
}

// There is room for one request: a second made before the load replaces the first.
void Scene::Load(std::string resourcePath) {
    Global<SceneGraph>().RequestLoad(std::move(resourcePath));
}

// Compares paths, so a scene loaded by a path that is not in the list gives -1.
int Scene::ActiveIndex() {
    const auto& paths = Application::ScenePaths();
    const auto found = std::ranges::find(paths, Global<SceneGraph>().ActiveScene());
    return found == paths.end() ? -1 : static_cast<int>(found - paths.begin());
}

void Scene::KeepAcrossLoads(SceneObject& root) {
    SceneGraph::Keep(root);
}

std::vector<SceneObject*> Scene::Roots() {
    std::vector<SceneObject*> roots;
    for (const Transform* root : Global<SceneGraph>().Roots()) roots.push_back(&root->GetObject());
    return roots;
}

// For "/root/a/b" the leading slash is dropped, "root" is compared with each root's name, and
// "a/b" is looked up below it. Roots may share a name, so a failed search below one goes on to the
// next.
SceneObject* Scene::Find(std::string_view path) {
    if (path.starts_with('/')) path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    for (SceneObject* root : Roots()) {
        if (root->Name() != path.substr(0, slash)) continue;
        if (SceneObject* found = slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

}  // namespace Engine
