/*
 * Collects layouts that need to run again and works the queue off before drawing. A layout that
 * changes others while it runs queues them for the next round; what is left after the last round
 * stays queued for the next call.
 */
#include "engine/ui/layout/layout.h"

#include <ranges>

#include "engine/core/global.h"
#include "engine/scene/guarded.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/register.h"

namespace Engine {
namespace {

/// A change travels one level of the hierarchy in each round.
constexpr int MOST_ROUNDS = 64;

struct StaleLayouts : System {
    StaleLayouts() : System(ESystemOrder::UI) {}
    void BeforeDraw() override { Layout::RebuildStale(); }

    std::vector<Ref<Layout>> queue;
};

}  // namespace

ENGINE_REGISTER(Layout)

void Layout::Rebuild(const RectTransform& root) {
    Run(root.GetObject().Subtree(false));
}

void Layout::MarkStale(const SceneObject& object) {
    if (auto* layout = object.GetComponent<Layout>()) layout->Enqueue();
}

void Layout::RebuildStale() {
    auto& queue = Global<StaleLayouts>().queue;
    for (int round = 0; round < MOST_ROUNDS && !queue.empty(); ++round) {
        // The queue is swapped out first, because running a layout may append to it and would
        // otherwise upset the iteration.
        for (const Ref<Layout>& layout : std::exchange(queue, {})) {
            if (!layout) continue;
            // Cleared before the run, so that changes made during it can queue this layout again.
            layout->_isQueued = false;
            Run({&layout->GetObject()});
        }
    }
}

void Layout::Enqueue() {
    if (_isQueued || !GetObject().IsActiveInScene()) return;
    _isQueued = true;
    Global<StaleLayouts>().queue.emplace_back(this);
}

void Layout::Run(const std::vector<SceneObject*>& parentsFirst) {
    std::vector<Layout*> layouts;
    for (const SceneObject* object : parentsFirst) {
        for (Layout* layout : object->GetComponents<Layout>()) {
            if (layout->IsEnabled()) layouts.push_back(layout);
        }
    }
    // One axis is finished before the next. Fit goes from children to parents, as a parent's size
    // may depend on theirs; Arrange goes from parents to children, as it needs the parent's final
    // size.
    for (const int axis : {0, 1}) {
        for (Layout* layout : layouts | std::views::reverse) CallGuarded(*layout, [&] { layout->Fit(axis); });
        for (Layout* layout : layouts) CallGuarded(*layout, [&] { layout->Arrange(axis); });
    }
}

}  // namespace Engine
