#pragma once

#include <memory>

namespace Engine {

/// Shared content loaded by resource path: a picture, a model, a sound, settings. In a template it is that path.
template <class T>
using Asset = std::shared_ptr<T>;

}  // namespace Engine
