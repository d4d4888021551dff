/*
 * Looks recipe values up through a chain of layers. Resolve builds the chain by following `like`,
 * indexing carries every layer down to a member, and the arrow operator picks the first layer that
 * holds a value.
 */
#include "creatures/traits.h"

#include <algorithm>

namespace Creatures {
namespace {

constexpr size_t MAX_ANCESTORS = 16;

bool IsNone(const Recipe& recipe) {
    return recipe && !recipe.IsMap() && !recipe.IsList() && recipe.Text() == "none";
}

}  // namespace

Traits Traits::Resolve(const Recipe& file, const std::string& name) {
    Traits traits(file[name]);
    while (const Recipe like = traits._layers.back()["like"]) {
        if (!file[like.Text()]) like.Fail("this file has no '" + like.Text() + "'");
        // The count includes the entry itself, so 16 ancestors pass and another one fails, which
        // also ends a circular chain.
        if (traits._layers.size() > MAX_ANCESTORS) like.Fail("'" + name + "' ends up being like itself");
        traits._layers.push_back(file[like.Text()]);
    }
    return traits;
}

Traits::operator bool() const {
    const Recipe& nearest = *operator->();
    return nearest && !IsNone(nearest);
}

Traits Traits::operator[](const std::string& key) const {
    Traits member;
    for (const Recipe& layer : _layers) {
        // A layer set to `none` has no members to offer, and indexing needs at least one layer
        // that does.
        if (!IsNone(layer)) member._layers.push_back(layer[key]);
    }
    if (member._layers.empty()) _layers.front().Fail(key + " is missing");
    return member;
}

const Recipe* Traits::operator->() const {
    const auto found = std::ranges::find_if(_layers, [](const Recipe& layer) { return static_cast<bool>(layer); });
    // Falls back to the nearest layer, so the pointer is not null even when no layer has a value.
    return found != _layers.end() ? &*found : &_layers.front();
}

std::vector<std::string> Traits::Keys() const {
    std::vector<std::string> keys;
    if (!*this) return keys;
    for (size_t i = _layers.size(); i-- > 0;) {
        if (IsNone(_layers[i])) continue;
        for (const auto& [key, value] : _layers[i].Entries()) {
            // Looks the key up again through all layers, so a nearer `none` removes an ancestor's
            // key. An overridden key keeps its ancestor's place.
            if (std::ranges::find(keys, key) == keys.end() && (*this)[key]) keys.push_back(key);
        }
    }
    return keys;
}

glm::vec3 ReadColor(const Traits& creature, const Traits& node) {
    const Traits named = creature["colors"][node->Text()];
    return named ? named->Color() : node->Color();
}

}  // namespace Creatures
