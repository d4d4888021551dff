/*
 * Gathers labels by raising one shared event with an empty list, so handlers must append theirs
 * again on every call to Collect.
 */
#include "engine/render/debug_labels.h"

#include "engine/core/global.h"

namespace Engine {
namespace {

struct Sources {
    Event<std::vector<DebugLabel>&> onCollect;
};

}  // namespace

Event<std::vector<DebugLabel>&>& DebugLabels::OnCollect() {
    return Global<Sources>().onCollect;
}

std::vector<DebugLabel> DebugLabels::Collect() {
    std::vector<DebugLabel> labels;
    OnCollect().Raise(labels);
    return labels;
}

}  // namespace Engine
