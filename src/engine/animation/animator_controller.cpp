/*
 * Builds an AnimatorController from a content tree, then helps to run it. The order of reading
 * matters: states look up parameters, transitions look up states, and events look up the clips
 * that states and overlays have added. Names become indexes on the way, so an unknown one fails
 * while loading. Parse then merges in the events that property clips bring. Once loaded, Holds
 * tests a condition, and PositionOf places a selector's value among a state's clips.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include "engine/animation/embedded.h"
#include "engine/scene/content_reader.h"

namespace Engine {

namespace {

using Controller = AnimatorController;
using ETest = Controller::Condition::ETest;

constexpr std::pair<std::string_view, EAnimatorParameter> PARAMETER_KINDS[] = {
    {"float", EAnimatorParameter::Float},
    {"int", EAnimatorParameter::Int},
    {"bool", EAnimatorParameter::Bool},
    {"trigger", EAnimatorParameter::Trigger},
};

// The longer signs come first, since each starts with a shorter one.
constexpr std::pair<std::string_view, ETest> SIGNS[] = {
    {"==", ETest::Equal},          {"!=", ETest::NotEqual}, {"<=", ETest::LessOrEqual},
    {">=", ETest::GreaterOrEqual}, {"<", ETest::Less},      {">", ETest::Greater},
};

// Compares hashes alone and returns the first match, so a later entry with the same name or a
// colliding hash is not found.
template <class Items>
int IndexOfHash(const Items& items, int hash) {
    for (int i = 0; i < std::ssize(items); ++i) {
        if (items[i].hash == hash) return i;
    }
    return Controller::NONE;
}

/// The items of an optional list, of which a single one may be written without brackets.
std::vector<ContentNode> ItemsOf(const ContentNode& map, std::string_view key) {
    const ContentNode* node = map.Find(key);
    if (!node || node->IsNull()) return {};
    return node->IsList() ? node->Items() : std::vector{*node};
}

class ControllerReader {
public:
    explicit ControllerReader(Controller& controller) : _controller(controller) {}

    void Read(const ContentNode& root) {
        root.AllowOnly({"parameters", "states", "transitions", "overlays", "events", "clips"});
        // This comes before the states because ClipNamed looks a new clip up in the set at once.
        // Clips keep bare pointers into it, so the controller holds on to the asset too.
        _controller.propertyClips = ReadContent(root, "clips", Embedded<ClipSet>()).asset;
        if (const ContentNode* parameters = root.Find("parameters")) {
            for (const ContentNode& entry : parameters->Entries()) ReadParameter(entry);
        }
        for (const ContentNode& entry : root["states"].Entries()) ReadState(entry);
        if (_controller.states.empty()) root.Fail("a controller needs a state");
        for (const ContentNode& item : ItemsOf(root, "transitions")) ReadTransition(item);
        for (const ContentNode& item : ItemsOf(root, "overlays")) ReadOverlay(item);
        if (const ContentNode* events = root.Find("events")) {
            for (const ContentNode& entry : events->Entries()) ReadEvents(entry);
        }
    }

private:
    int ParameterNamed(std::string_view name, const ContentNode& place) const {
        const int index = _controller.FindParameter(name);
        if (index == Controller::NONE) place.Fail("unknown parameter '" + std::string(name) + "'");
        return index;
    }

    int StateNamed(const ContentNode& name) const {
        const int index = _controller.FindState(name.AsText());
        if (index == Controller::NONE) name.Fail("unknown state '" + name.AsText() + "'");
        return index;
    }

    std::vector<int> StatesNamed(const ContentNode& map, std::string_view key) const {
        std::vector<int> states;
        for (const ContentNode& name : ItemsOf(map, key)) states.push_back(StateNamed(name));
        return states;
    }

    // Adds an entry the first time a name comes up, so states that share a clip share its events
    // as well. Keep the index rather than a reference, since adding another clip can move the
    // entries.
    int ClipNamed(const std::string& name) {
        std::vector<Controller::Clip>& clips = _controller.clips;
        const auto known = std::ranges::find(clips, name, &Controller::Clip::name);
        if (known != clips.end()) return static_cast<int>(known - clips.begin());
        clips.push_back({name, _controller.propertyClips ? _controller.propertyClips->Find(name) : nullptr});
        return static_cast<int>(clips.size()) - 1;
    }

    void ReadParameter(const ContentNode& entry) {
        // An entry is either the bare kind, as in float, or a map of one item from kind to initial
        // value, as in {float: 1.5}. True and false give 1 and 0.
        const ContentNode* initial = entry.IsMap() && entry.Entries().size() == 1 ? &entry.Entries().front() : nullptr;
        const std::string& kindName = initial ? initial->Key() : entry.AsText();
        for (const auto& [name, kind] : PARAMETER_KINDS) {
            if (name != kindName) continue;
            Controller::Parameter parameter{entry.Key(), AnimatorName(entry.Key()).hash, kind};
            if (initial) parameter.initial = initial->IsNumber() ? initial->AsFloat() : float(initial->AsBool());
            return _controller.parameters.push_back(parameter);
        }
        entry.Fail("a parameter is a float, int, bool or trigger");
    }

    void ReadState(const ContentNode& entry) {
        entry.AllowOnly({"clip", "clips", "blend", "choose", "loop", "speed"});
        Controller::State state{entry.Key(), AnimatorName(entry.Key()).hash};
        state.blends = entry.Find("blend") != nullptr;
        if (const ContentNode* clips = entry.Find("clips")) {
            const ContentNode& selector = entry[state.blends ? "blend" : "choose"];
            state.selector = ParameterNamed(selector.AsText(), selector);
            for (const ContentNode& clip : clips->IsList() ? clips->Items() : clips->Entries()) {
                // A list counts up from 0, so its third clip gets threshold 2; a map gives the
                // thresholds as its keys.
                const float threshold = clips->IsList() ? float(state.options.size()) : clip.KeyNode().AsFloat();
                state.options.push_back({threshold, ClipNamed(clip.AsText())});
            }
            // PositionOf needs rising thresholds, and a map may list them in any order.
            std::ranges::stable_sort(state.options, {}, &Controller::State::Option::threshold);
        } else if (!state.blends && !entry.Find("choose")) {
            state.options.push_back({0.0f, ClipNamed(ReadContent(entry, "clip", state.name))});
        }
        // Also reached when blend or choose is given without clips. What follows takes the first
        // option, so Fail must not return.
        if (state.options.empty()) entry.Fail("there are no clips to blend or choose from");

        // Without a loop entry, the state loops if the clip with the lowest threshold has a
        // property clip that does.
        const PropertyClip* properties = _controller.clips[state.options.front().clip].properties;
        state.loops = ReadContent(entry, "loop", properties && properties->loops);
        // A number and a parameter can be given together: [1.5, pace] sets speed to 1.5 and
        // speedParameter to the index of pace. Of two numbers the last one counts.
        for (const ContentNode& factor : ItemsOf(entry, "speed")) {
            if (factor.IsNumber()) {
                state.speed = factor.AsFloat();
            } else {
                state.speedParameter = ParameterNamed(factor.AsText(), factor);
            }
        }
        _controller.states.push_back(std::move(state));
    }

    // Reads three forms. A bare name tests for not 0 and "not name" for equal to 0, both with the
    // default operand; otherwise a sign splits the name from a number.
    Controller::Condition ReadCondition(const ContentNode& node) const {
        std::string_view text = node.AsText();
        if (text.starts_with("not ")) return {ParameterNamed(text.substr(4), node), ETest::Equal};
        for (const auto& [sign, test] : SIGNS) {
            const std::size_t at = text.find(sign);
            if (at == std::string_view::npos) continue;
            // The name ends at the space or the sign, whichever comes first: at 5 in "speed >=
            // 2.5", where the sign is at 6, and also at 5 in "speed>=2.5", where npos loses to the
            // sign.
            const std::string_view name = text.substr(0, std::min(at, text.find(' ')));
            return {ParameterNamed(name, node), test,
                    ContentNode::Parse(text.substr(at + sign.size()), node.Place()).AsFloat()};
        }
        return {ParameterNamed(text, node), ETest::NotEqual};
    }

    void ReadTransition(const ContentNode& item) {
        item.AllowOnly({"from", "to", "when", "after", "fade", "except"});
        Controller::Transition transition{.target = StateNamed(item["to"]),
                                          .after = ReadContent(item, "after", 0.0f),
                                          .fade = ReadContent(item, "fade", 0.0f)};
        for (const ContentNode& test : ItemsOf(item, "when")) transition.conditions.push_back(ReadCondition(test));

        std::vector<int> sources;
        // The word any means all states when it stands alone; inside a list it is looked up as a
        // state's name.
        if (const ContentNode& from = item["from"]; from.IsScalar() && from.AsText() == "any") {
            for (int state = 0; state < std::ssize(_controller.states); ++state) sources.push_back(state);
            std::erase(sources, transition.target);
        } else {
            sources = StatesNamed(item, "from");
        }
        // With states idle, run and fall, a transition from any to fall except run starts with
        // sources 0, 1, 2. Dropping the target leaves 0, 1, and the exception leaves 0. A state
        // named in from may lead to itself, unlike with any.
        for (const int exception : StatesNamed(item, "except")) std::erase(sources, exception);
        for (const int source : sources) _controller.states[source].transitions.push_back(transition);
    }

    void ReadOverlay(const ContentNode& item) {
        item.AllowOnly({"trigger", "clip", "weight", "except"});
        const int trigger = ParameterNamed(item["trigger"].AsText(), item);
        if (_controller.parameters[trigger].kind != EAnimatorParameter::Trigger) item.Fail("that is not a trigger");
        _controller.overlays.push_back({trigger, ClipNamed(item["clip"].AsText()), ReadContent(item, "weight", 1.0f),
                                        StatesNamed(item, "except")});
    }

    void ReadEvents(const ContentNode& entry) {
        const auto clip = std::ranges::find(_controller.clips, entry.Key(), &Controller::Clip::name);
        if (clip == _controller.clips.end()) entry.Fail("nothing plays the clip '" + entry.Key() + "'");
        clip->events = ClipEvent::ParseAll(entry);
        // ParseAll has sorted the events and turned down negative times, so checking the last one
        // is enough.
        if (!clip->events.empty() && clip->events.back().time > 1.0) entry.Fail("these times run from 0 to 1");
    }

    Controller& _controller;
};

}  // namespace

bool AnimatorController::Condition::Holds(double value) const {
    switch (test) {
        case ETest::Equal: return value == operand;
        case ETest::NotEqual: return value != operand;
        case ETest::Less: return value < operand;
        case ETest::LessOrEqual: return value <= operand;
        case ETest::Greater: return value > operand;
        case ETest::GreaterOrEqual: break;
    }
    return value >= operand;
}

// With thresholds 0, 2 and 6, a value of 3 passes 2 and stops at 6, giving 1 + (3 - 2) / (6 - 2) =
// 1.25. From the last threshold on, the result is the last index. There must be an option, or
// size() - 1 would wrap around.
float AnimatorController::State::PositionOf(float value) const {
    for (std::size_t i = 1; i < options.size(); ++i) {
        if (value >= options[i].threshold) continue;
        return static_cast<float>(i - 1) + Math::InverseLerp(options[i - 1].threshold, options[i].threshold, value);
    }
    return static_cast<float>(options.size() - 1);
}

Asset<AnimatorController> AnimatorController::Parse(const ContentNode& node) {
    auto controller = std::make_shared<AnimatorController>();
    ControllerReader(*controller).Read(node);
    // A property clip brings its own events, in seconds.
    for (Clip& clip : controller->clips) {
        if (!clip.properties) continue;
        for (ClipEvent event : clip.properties->events) {
            // Half a second into a clip of 2 seconds becomes 0.25. A clip of no length puts its
            // events at 0 instead of dividing by zero.
            event.time = clip.properties->length > 0.0f ? event.time / clip.properties->length : 0.0;
            clip.events.push_back(std::move(event));
        }
        // At equal times the events from the controller's own content stay first, as they were in
        // the list before.
        std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
    }
    return controller;
}

int AnimatorController::FindParameter(AnimatorName name) const {
    return IndexOfHash(parameters, name.hash);
}

int AnimatorController::FindState(AnimatorName name) const {
    return IndexOfHash(states, name.hash);
}

}  // namespace Engine
