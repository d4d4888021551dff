/*
 * Blends sampled tracks into one slot per property address, then writes the results to the scene.
 * `Add` gathers into `mixed` and marks the keyed parts; `Commit` writes those parts and resets the
 * slot for the next round.
 */
#include "engine/animation/property_mixer.h"

#include "engine/core/log.h"

namespace Engine {

namespace {

/// `chosen` in the given parts and `others` in the rest.
Vector4 Select(unsigned parts, Vector4 chosen, Vector4 others) {
    return glm::mix(others, chosen, glm::bvec4(parts & 1u, parts & 2u, parts & 4u, parts & 8u));
}

}  // namespace

void PropertyMixer::Add(SceneObject& root, const PropertyClip& clip, float time, float weight) {
    for (const PropertyTrack& track : clip.tracks) {
        // The slot's offset from `first` grows with each clip. With a first value of 2, a key of
        // 10 and weight 0.25, this gives (2 - 0.5) + 2.5 = 4.
        Slot& slot = SlotOf(root, track);
        // Written so that one clip at full weight gives exactly its keys.
        const Vector4 sum = (slot.mixed - slot.first * weight) + track.Sample(time) * weight;
        slot.mixed = Select(track.parts, sum, slot.mixed);
        slot.keyedParts |= track.parts;
    }
}

void PropertyMixer::RestoreUnkeyed() {
    for (const auto& slot : _slots) slot->restoredParts = slot->committedParts;
}

void PropertyMixer::Commit() {
    // Goes by index, because a write may add slots and so invalidate iterators.
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = *_slots[i];
        slot.committedParts = std::exchange(slot.keyedParts, 0);
        const unsigned parts = slot.committedParts | std::exchange(slot.restoredParts, 0);
        // Back to `first`, so that the next round does not build on this one. Restored parts that
        // no clip keyed hold `first` here already, which is how they return to it.
        const Vector4 mixed = std::exchange(slot.mixed, slot.first);
        if (parts == 0 || !slot.property.IsBound()) continue;
        const Vector4 present = slot.property.Read();
        const Vector4 wanted = Select(parts, mixed, present);
        if (wanted != present) slot.property.Write(wanted);
    }
}

PropertyMixer::Slot& PropertyMixer::SlotOf(SceneObject& root, const PropertyTrack& track) {
    for (const auto& slot : _slots) {
        if (slot->property.Address() == track.address) return *slot;
    }
    // An unbound slot is kept too, so the search above finds it next time and the error is not
    // logged again.
    Slot& slot = *_slots.emplace_back(std::make_unique<Slot>(Slot{BoundProperty(root, track.address)}));
    if (slot.property.IsBound()) {
        slot.first = slot.mixed = slot.property.Read();
    } else {
        Log::Error(track.place + ": '" + track.address.path + "' below " + root.Path() +
                   " is missing, or lacks the keyed component");
    }
    return slot;
}

}  // namespace Engine
