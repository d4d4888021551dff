/*
 * Turns collider movement into exit, enter and stay callbacks. NoteCapture queues a collider, and
 * Step drains the queue, testing each collider against its neighbours and comparing the outcome
 * with the stored pairs. Test only collects departures and arrivals; Step applies them to
 * `_pairs`, builds `_reports` from the result, and calls listeners last, so a callback runs after
 * the pairs of that step are settled. Ids index both the collider set and `_members`, so
 * NoteCapture must have seen a collider before it can be tested.
 */
#include "engine/physics/trigger_tracker.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/guarded.h"

namespace Engine {

namespace {

/// A move longer than the fastest thing could make in the longest frame is a teleport.
constexpr float LONGEST_SWEEP = 80.0f * Time::MAX_DELTA;
// Past this count the samples spread out instead of multiplying. It also keeps the count finite
// for a piece with a zero half size, where the division gives infinity.
constexpr float MOST_SWEEP_SAMPLES = 64.0f;

/// How far along `travel`, from 0 to 1, a piece that has just made that move first touched `other` on the way.
std::optional<float> Sweep(Convex piece, const Vector3& travel, const Convex& other) {
    // Steps no longer than the thinnest half size make neighbouring samples of the piece overlap,
    // so a thin obstacle is not jumped over until the cap above applies.
    const float stride = std::min({piece.halfSize.x, piece.halfSize.y, piece.halfSize.z});
    const float length = glm::length(travel);
    if (length <= stride) return std::nullopt;
    // With a stride of 0.5 and a length of 1.2 this gives 3 samples, at 0, 1/3 and 2/3 of the way.
    // The end position is not among them; the caller tests that itself.
    const float samples = std::ceil(std::min(length / stride, MOST_SWEEP_SAMPLES));
    const Vector3 start = piece.center - travel;
    for (int sample = 0; sample < static_cast<int>(samples); ++sample) {
        const float progress = static_cast<float>(sample) / samples;
        piece.center = start + travel * progress;
        if (piece.Overlaps(other)) return progress;
    }
    return std::nullopt;
}

}  // namespace

TriggerTracker::TriggerTracker(const ColliderSet& colliders, const PhysicsSettings& settings)
    : _colliders(colliders), _settings(settings) {}

void TriggerTracker::NoteCapture(int id, bool isEdited) {
    // Must come before Queue and the reference below, because growing the vector moves its
    // members.
    _members.resize(_colliders.Size());
    Queue(id);
    Member& member = _members[id];
    const ColliderSet::Entry& entry = _colliders[id];
    // An existing start is kept, so several captures between two steps add up to one move from the
    // last tested place. Only colliders of a single piece are swept.
    if (!member.sweepStart && entry.pieces.size() == 1) member.sweepStart = entry.pieces.front().center;
    if (!isEdited) return;

    member.listeners.clear();
    member.heard = {};
    for (const auto& component : entry.collider->GetObject().Components()) {
        if (auto* listener = dynamic_cast<ITriggerListener*>(component.get())) {
            member.listeners.push_back({component.get(), listener});
            member.heard = member.heard | listener->HeardLayers();
        }
    }
}

void TriggerTracker::Forget(int id) {
    if (id >= std::ssize(_members)) return;
    // The partners are copied out first, since erasing from `_pairs` while walking it would
    // invalidate the iterator.
    std::vector<int> partners;
    PartnersOf(id, partners);
    for (const int partner : partners) {
        _pairs.erase({id, partner});
        _pairs.erase({partner, id});
    }
    // This also clears `isQueued`, so Step skips an id still waiting in the queue, and drops the
    // old start, so a later collider under this id does not sweep from there.
    _members[id] = {};
}

void TriggerTracker::Step() {
    std::vector<Pair> departures;
    std::vector<Arrival> arrivals;
    // The queue is emptied before the tests, so whatever is queued from here on waits for the next
    // step.
    for (const int id : std::exchange(_queue, {})) {
        if (std::exchange(_members[id].isQueued, false)) Test(id, departures, arrivals);
    }

    // A pair of which both have moved is found twice.
    _reports.clear();
    for (const auto& [a, b] : departures) {
        if (_pairs.erase({a, b}) + _pairs.erase({b, a}) == 0) continue;
        AddReport(&ITriggerListener::OnTriggerExit, a, b);
        AddReport(&ITriggerListener::OnTriggerExit, b, a);
    }
    // The same pair may arrive several times, through different pieces or movers. Sorted, its
    // earliest contact is inserted first and the later ones fail: of 0.25 and 1.0, the 0.25
    // counts.
    std::ranges::stable_sort(arrivals, {}, &Arrival::progress);
    for (const Arrival& arrival : arrivals) {
        const auto [a, b] = arrival.pair;
        if (!_pairs.insert({a, b}).second) continue;
        _pairs.insert({b, a});
        AddReport(&ITriggerListener::OnTriggerEnter, a, b);
        AddReport(&ITriggerListener::OnTriggerEnter, b, a);
        // It may only have passed through, and then leaves in the next step even if it moves no more.
        if (arrival.progress < 1.0f) Queue(a);
    }
    // Pairs that entered in this step get a stay as well. Each pair is stored both ways round, so
    // one report per entry reaches both sides.
    for (const auto& [a, b] : _pairs) AddReport(&ITriggerListener::OnTriggerStay, a, b);

    for (const Report& report : _reports) Deliver(report);
}

void TriggerTracker::Queue(int id) {
    if (!std::exchange(_members[id].isQueued, true)) _queue.push_back(id);
}

bool TriggerTracker::Hears(int id, int other) const {
    return _members[id].heard.Contains(_colliders[other].layer);
}

void TriggerTracker::PartnersOf(int id, std::vector<int>& partners) const {
    partners.clear();
    // The set is ordered by first id, then second, so the pairs of one id lie together and the
    // partners come out ascending, as the binary search in Test requires.
    for (auto pair = _pairs.lower_bound({id, 0}); pair != _pairs.end() && pair->first == id; ++pair) {
        partners.push_back(pair->second);
    }
}

void TriggerTracker::Test(int id, std::vector<Pair>& departures, std::vector<Arrival>& arrivals) {
    const ColliderSet::Entry& entry = _colliders[id];
    Vector3 travel = Math::ZERO;
    if (std::optional<Vector3>& start = _members[id].sweepStart; start && entry.pieces.size() == 1) {
        travel = entry.pieces.front().center - std::exchange(*start, entry.pieces.front().center);
        if (glm::length(travel) > LONGEST_SWEEP) travel = Math::ZERO;
    }

    PartnersOf(id, _partners);
    // Every partner is presumed gone until one of its pieces is found overlapping.
    _leaving.assign(_partners.begin(), _partners.end());
    for (const Convex& piece : entry.pieces) {
        const Vector3 half = travel * 0.5f;
        // The box covers the whole path, not just its end. A piece now at x = 10 with a reach of 1
        // that travelled 4 is looked up around 8 with a reach of 3, so from 5 to 11.
        _colliders.Near(piece.center - half, piece.Reach() + glm::abs(half), _settings.meets[entry.layer], _near);
        for (const BoundsTree::Key key : _near) {
            const int otherId = key.collider;
            const ColliderSet::Entry& other = _colliders[otherId];
            if (!(entry.isTrigger || other.isTrigger) || !(Hears(id, otherId) || Hears(otherId, id))) continue;
            if (&entry.collider->GetObject() == &other.collider->GetObject()) continue;

            const Convex& otherPiece = other.pieces[key.piece];
            // A known partner only has to overlap at the end position; the sweep is for pairs not
            // yet stored.
            if (std::ranges::binary_search(_partners, otherId)) {
                if (piece.Overlaps(otherPiece)) std::erase(_leaving, otherId);
            } else if (const std::optional<float> progress = Sweep(piece, travel, otherPiece)) {
                arrivals.push_back({{id, otherId}, *progress});
            } else if (piece.Overlaps(otherPiece)) {
                arrivals.push_back({{id, otherId}, 1.0f});
            }
        }
    }
    for (const int partner : _leaving) departures.emplace_back(id, partner);
}

void TriggerTracker::AddReport(Callback callback, int listener, int other) {
    if (!Hears(listener, other)) return;
    // The serials let Deliver drop the report if either id stands for something else by then.
    _reports.push_back({callback, listener, other, _colliders[listener].serial, _colliders[other].serial});
}

void TriggerTracker::Deliver(const Report& report) {
    // Any callback may add colliders or switch these two off, so nothing is held across one.
    const auto isCurrent = [&] {
        return _colliders[report.listener].serial == report.listenerSerial &&
               _colliders[report.other].serial == report.otherSerial;
    };
    // The list is looked up by index on each round, because a callback may have resized it.
    for (std::size_t i = 0; isCurrent() && i < _members[report.listener].listeners.size(); ++i) {
        const Listener& listener = _members[report.listener].listeners[i];
        const Component* component = listener.component;
        if (!component || !component->IsEnabled()) continue;
        CallGuarded(*component, [&] { (listener.callbacks->*report.callback)(_colliders[report.other].collider); });
    }
}

}  // namespace Engine
