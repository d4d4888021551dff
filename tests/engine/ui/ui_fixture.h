#pragma once

#include <fmt/format.h>

#include "engine/ui/ui_system.h"
#include "support/engine_fixture.h"

namespace Testing {

/// Screens on the default 540x960 window, where a unit is half a pixel.
class UIFixture : public EngineFixture {
protected:
    /// An overlay canvas with these children, given as the inside of a flow list.
    Engine::SceneObject& SpawnScreen(std::string_view children, std::string_view canvasFields = "") {
        return Spawn(
            fmt::format("{{name: Screen, components: {{Canvas: {{{}}}}}, children: [{}]}}", canvasFields, children));
    }

    static Engine::SceneObject& At(std::string_view path) {
        return UITarget(path).GetObject().GetTransform().GetObject();
    }
    template <class T>
    static T& At(std::string_view path) {
        return *Engine::Ref(At(path).GetComponent<T>());
    }

    static std::string NameUnder(Engine::Vector2 pixel) {
        const Engine::SceneObject* hit = Engine::Global<Engine::UISystem>().HitTest(pixel);
        return hit ? hit->Name() : "";
    }

    static Engine::DrawList DrawOverlay() {
        Engine::DrawList list;
        Engine::Global<Engine::UISystem>().DrawOverlay(list);
        return list;
    }
};

MATCHER_P2(IsNear, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return std::abs(arg.x - x) < 0.1f && std::abs(arg.y - y) < 0.1f;
}

}  // namespace Testing
