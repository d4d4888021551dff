/*
 * Translates layer names into indices and bit masks. A layer's number is its position in the
 * settings' list of names, so reordering that list renumbers the layers. Lookups go through Names,
 * which gives an empty span when the settings did not load; every name is then unknown.
 */
#include "engine/scene/layers.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/scene/content_reader.h"

namespace Engine {
namespace {

struct LayerSettings {
    std::vector<std::string> names;

    ENGINE_FIELDS(LayerSettings, names)
};

struct LayerState {
    Asset<LayerSettings> settings = Resources::Load<LayerSettings>("Settings/Layers");
};

std::span<const std::string> Names() {
    const auto& settings = Global<LayerState>().settings;
    return settings ? settings->names : std::span<const std::string>();
}

}  // namespace

LayerMask LayerMask::FromContent(const ContentNode& node) {
    // "all" is tested first, so a layer of that name can't be chosen alone by a scalar.
    if (node.IsScalar()) return node.AsText() == "all" ? All() : Of(Layers::FromContent(node));
    LayerMask mask;
    for (const ContentNode& item : node.Items()) mask = mask | Of(Layers::FromContent(item));
    return mask;
}

int Layers::Find(std::string_view name) {
    const auto names = Names();
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string Layers::Name(int layer) {
    return layer >= 0 && layer < std::ssize(Names()) ? Names()[layer] : "";
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // An unknown name gives -1, whose mask is empty, so it adds nothing here, whereas FromContent
    // fails on it. A name at index 2 adds bit value 4.
    for (const std::string_view name : names) mask = mask | LayerMask::Of(Find(name));
    return mask;
}

int Layers::FromContent(const ContentNode& node) {
    const int layer = Find(node.AsText());
    if (layer < 0) node.Fail("unknown layer '" + node.AsText() + "'");
    return layer;
}

}  // namespace Engine
