/*
 * Answers whether a dim is up from a shared list that dims join when enabled and leave when
 * disabled. A question checks the canvases above a dim and, when asked about an object, compares
 * their drawing orders.
 */
#include "foundation/ui/widgets/modal_dim.h"

#include <algorithm>
#include <limits>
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
    // The lowest int stands for no order at all, so even a dim drawn at that order counts.
    return IsAnyUpOver(std::numeric_limits<int>::min());
}

bool ModalDim::IsAnyUpOver(const Engine::SceneObject& object) {
    return IsAnyUpOver(DrawingOrder(object));
}

bool ModalDim::IsAnyUpOver(int order) {
    std::vector<Engine::Ref<ModalDim>>& enabled = Engine::Global<State>().enabled;
    std::erase(enabled, nullptr);
    return std::ranges::any_of(enabled, [order](const Engine::Ref<ModalDim>& dim) {
        // A view may be hidden by switching its canvas off rather than its object.
        for (const Engine::SceneObject* node = &dim->GetObject(); node; node = node->Parent()) {
            if (const auto* canvas = node->GetComponent<Engine::Canvas>(); canvas && !canvas->IsEnabled()) return false;
        }
        // Strictly over: a dim of order 5 does not count for an object of order 5.
        return order == std::numeric_limits<int>::min() || DrawingOrder(dim->GetObject()) > order;
    });
}

void ModalDim::OnEnable() {
    Engine::Global<State>().enabled.emplace_back(this);
}

void ModalDim::OnDisable() {
    std::erase(Engine::Global<State>().enabled, Engine::Ref<ModalDim>(this));
}

int DrawingOrder(const Engine::SceneObject& object) {
    const Engine::Canvas* outermost = nullptr;
    for (const Engine::SceneObject* node = &object; node; node = node->Parent()) {
        const auto* canvas = node->GetComponent<Engine::Canvas>();
        if (canvas && canvas->HasSortingOrder()) return canvas->SortingOrder();
        // Overwritten on the way up, so when no canvas has its own order, the topmost one's is
        // used.
        if (canvas) outermost = canvas;
    }
    return outermost ? outermost->SortingOrder() : 0;
}

}  // namespace Quillane
