#pragma once

#include <set>
#include <vector>

#include "engine/physics/collider_set.h"
#include "engine/physics/physics_settings.h"

namespace Engine {

/// Keeps the pairs of overlapping colliders and tells their listeners. Only colliders that changed are tested.
class TriggerTracker {
public:
    TriggerTracker(const ColliderSet& colliders, const PhysicsSettings& settings);

    /// Call after each capture of a collider; `isEdited` when more than its pose may have changed.
    void NoteCapture(int id, bool isEdited);
    /// Forgets a collider and its pairs without an exit.
    void Forget(int id);
    /// Finds what has changed since the last step, then reports exits, enters and stays, in that order.
    void Step();

private:
    using Pair = std::pair<int, int>;
    using Callback = void (ITriggerListener::*)(Collider*);

    struct Listener {
        Ref<Component> component;
        ITriggerListener* callbacks;
    };

    struct Member {
        std::vector<Listener> listeners;
        LayerMask heard;
        std::optional<Vector3> sweepStart;  ///< Where it was when last tested.
        bool isQueued = false;
    };

    /// A new pair, and how far along the mover's way it began.
    struct Arrival {
        Pair pair;
        float progress;
    };

    struct Report {
        Callback callback;
        int listener;
        int other;
        std::uint64_t listenerSerial;
        std::uint64_t otherSerial;
    };

    void Queue(int id);
    bool Hears(int id, int other) const;
    /// What a collider overlaps, in place of what `partners` held.
    void PartnersOf(int id, std::vector<int>& partners) const;
    void Test(int id, std::vector<Pair>& departures, std::vector<Arrival>& arrivals);
    void AddReport(Callback callback, int listener, int other);
    void Deliver(const Report& report);

    const ColliderSet& _colliders;
    const PhysicsSettings& _settings;
    std::vector<Member> _members;
    std::vector<int> _queue;
    std::set<Pair> _pairs;  ///< Each both ways round.
    std::vector<Report> _reports;
    // The lists of a test, kept between tests so that they need not grow again.
    std::vector<int> _partners;
    std::vector<int> _leaving;
    std::vector<BoundsTree::Key> _near;
};

}  // namespace Engine
