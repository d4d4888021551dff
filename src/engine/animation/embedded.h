#pragma once

#include "engine/scene/resources.h"

namespace Engine {

/// A field that holds an asset, given in content by its resource path or written out in place.
template <class T>
struct Embedded {
    Asset<T> asset;

    static Embedded FromContent(const ContentNode& node) {
        if (node.IsNull()) return {};
        if (!node.IsScalar()) return {T::Parse(node)};
        Asset<T> loaded = Resources::Load<T>(node.AsText());
        if (!loaded) node.Fail("no usable asset at '" + node.AsText() + "'");
        return {std::move(loaded)};
    }
};

}  // namespace Engine
