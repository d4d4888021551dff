#pragma once

#include <memory>
#include <vector>

#include "engine/animation/bound_property.h"
#include "engine/animation/property_clip.h"

namespace Engine {

/// Mixes property clips and writes the result to the objects below a player: `Add` each clip, then `Commit`.
class PropertyMixer {
public:
    /// Moves each keyed property from its first value towards the clip's, by `weight`. A missing one is logged once.
    void Add(SceneObject& root, const PropertyClip& clip, float time, float weight = 1.0f);
    /// Makes the next commit put what the last one keyed back to its first value, unless a clip keys it again.
    void RestoreUnkeyed();
    void Commit();

private:
    struct Slot {
        BoundProperty property;
        Vector4 first{0.0f};  ///< Its value before any clip touched it.
        Vector4 mixed{0.0f};
        unsigned keyedParts = 0;
        unsigned restoredParts = 0;
        unsigned committedParts = 0;
    };

    Slot& SlotOf(SceneObject& root, const PropertyTrack& track);

    std::vector<std::unique_ptr<Slot>> _slots;  ///< Boxed, because a write may call back and add more.
};

}  // namespace Engine
