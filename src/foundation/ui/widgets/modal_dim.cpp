#include "foundation/ui/widgets/modal_dim.h"

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/canvas.h"

namespace Quillane {
namespace {

struct State {
    std::vector<Engine::Ref<ModalDim>> enabled;
};

}  // namespace

ENGINE_REGISTER(ModalDim)

bool ModalDim::IsAnyUp() {
    std::vector<Engine::Ref<ModalDim>>& enabled = Engine::Global<State>().enabled;
    std::erase(enabled, nullptr);
    return std::ranges::any_of(enabled, [](const Engine::Ref<ModalDim>& dim) {
        // A view may be hidden by switching its canvas off rather than its object.
        for (const Engine::SceneObject* node = &dim->GetObject(); node; node = node->Parent()) {
            if (const auto* canvas = node->GetComponent<Engine::Canvas>(); canvas && !canvas->IsEnabled()) return false;
        }
        return true;
    });
}

void ModalDim::OnEnable() {
    Engine::Global<State>().enabled.emplace_back(this);
}

void ModalDim::OnDisable() {
    std::erase(Engine::Global<State>().enabled, Engine::Ref<ModalDim>(this));
}

}  // namespace Quillane
