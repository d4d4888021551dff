/*
 * Looks up easing curves by name in a fixed table, which mixes a few short formulas with the
 * easing functions of GLM.
 */
#include "engine/animation/ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace Engine {

namespace {

struct NamedEase {
    std::string_view name;
    Ease ease;
};

// GLM's functions take their argument by reference, while the table's entries are called with a
// plain float. Passing the function as a template argument makes a separate wrapper for each, with
// nothing to capture.
template <float (*Function)(const float&)>
float ByValue(float t) {
    return Function(t);
}

// The step curve stays at 0 until t reaches 1. The smooth one starts and ends level: at 0.25 it
// gives 0.0625 * 2.5 = 0.15625.
constexpr NamedEase EASES[] = {
    {"linear", [](float t) { return t; }},
    {"step", [](float t) { return t < 1.0f ? 0.0f : 1.0f; }},
    {"smooth", [](float t) { return t * t * (3.0f - 2.0f * t); }},
    {"inSine", ByValue<glm::sineEaseIn>},
    {"outSine", ByValue<glm::sineEaseOut>},
    {"inOutSine", ByValue<glm::sineEaseInOut>},
    {"inQuad", ByValue<glm::quadraticEaseIn>},
    {"outQuad", ByValue<glm::quadraticEaseOut>},
    {"inOutQuad", ByValue<glm::quadraticEaseInOut>},
    {"inCubic", ByValue<glm::cubicEaseIn>},
    {"outCubic", ByValue<glm::cubicEaseOut>},
    {"inOutCubic", ByValue<glm::cubicEaseInOut>},
    {"inQuart", ByValue<glm::quarticEaseIn>},
    {"outQuart", ByValue<glm::quarticEaseOut>},
    {"inOutQuart", ByValue<glm::quarticEaseInOut>},
    {"inExpo", ByValue<glm::exponentialEaseIn>},
    {"outExpo", ByValue<glm::exponentialEaseOut>},
    {"inOutExpo", ByValue<glm::exponentialEaseInOut>},
    {"inBack", ByValue<glm::backEaseIn>},
    {"outBack", ByValue<glm::backEaseOut>},
    {"inOutBack", ByValue<glm::backEaseInOut>},
    {"inElastic", ByValue<glm::elasticEaseIn>},
    {"outElastic", ByValue<glm::elasticEaseOut>},
    {"inOutElastic", ByValue<glm::elasticEaseInOut>},
    {"inBounce", ByValue<glm::bounceEaseIn>},
    {"outBounce", ByValue<glm::bounceEaseOut>},
    {"inOutBounce", ByValue<glm::bounceEaseInOut>},
};

}  // namespace

// Names must match exactly, including case. An unknown one gives null, so check the result before
// calling it.
Ease FindEase(std::string_view name) {
    for (const NamedEase& candidate : EASES) {
        if (candidate.name == name) return candidate.ease;
    }
    return nullptr;
}

}  // namespace Engine
