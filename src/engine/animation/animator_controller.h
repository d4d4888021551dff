#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/property_clip.h"

namespace Engine {

/// The name of an animator's parameter or state, as text or as the number that `Animator::StringToHash` made of it.
struct AnimatorName {
    constexpr AnimatorName(int nameHash) : hash(nameHash) {}
    constexpr AnimatorName(std::string_view name) {
        unsigned state = 2166136261u;  // FNV-1a.
        for (const char letter : name) state = (state ^ static_cast<unsigned char>(letter)) * 16777619u;
        hash = static_cast<int>(state);
    }
    constexpr AnimatorName(const char* name) : AnimatorName(std::string_view(name)) {}
    AnimatorName(const std::string& name) : AnimatorName(std::string_view(name)) {}

    int hash = 0;
};

enum class EAnimatorParameter { Float, Int, Bool, Trigger };

/// The states of an animator, what they play and what leads from one to another. See docs/animation.md.
///
/// Its parts refer to each other by index.
struct AnimatorController {
    static constexpr std::string_view EXTENSIONS[] = {".controller.yaml"};
    static constexpr int NONE = -1;

    struct Parameter {
        std::string name;
        int hash = 0;
        EAnimatorParameter kind = EAnimatorParameter::Float;
        double initial = 0.0;
    };

    /// Whatever goes by one name: the model's clip, a property clip, and events.
    struct Clip {
        std::string name;
        const PropertyClip* properties = nullptr;
        std::vector<ClipEvent> events;  ///< At normalised times.
    };

    struct Condition {
        enum class ETest { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

        int parameter = NONE;
        ETest test = ETest::NotEqual;
        double operand = 0.0;

        bool Holds(double value) const;
    };

    struct Transition {
        int target = NONE;
        std::vector<Condition> conditions;
        float after = 0.0f;  ///< Normalised time.
        float fade = 0.0f;
    };

    struct State {
        /// One of its clips, and the selector's value at which that plays alone.
        struct Option {
            float threshold = 0.0f;
            int clip = NONE;
        };

        std::string name;
        int hash = 0;
        std::vector<Option> options;  ///< At least one, by rising threshold.
        int selector = NONE;          ///< The parameter that chooses or blends among them.
        bool blends = false;
        bool loops = false;
        float speed = 1.0f;
        int speedParameter = NONE;
        std::vector<Transition> transitions;

        /// Where a value lies among the options: 1.5 is half way between the second and the third.
        float PositionOf(float value) const;
    };

    struct Overlay {
        int trigger = NONE;
        int clip = NONE;
        float weight = 1.0f;
        std::vector<int> exceptStates;
    };

    std::vector<Parameter> parameters;
    std::vector<Clip> clips;
    std::vector<State> states;  ///< The first is where it starts.
    std::vector<Overlay> overlays;
    Asset<ClipSet> propertyClips;

    static Asset<AnimatorController> Load(const ResourceFile& file) { return Parse(file.ReadContent()); }
    static Asset<AnimatorController> Parse(const ContentNode& node);

    // These give an index, or `NONE`.
    int FindParameter(AnimatorName name) const;
    int FindState(AnimatorName name) const;
};

}  // namespace Engine
