#pragma once

#include <string>
#include <utility>

#include "engine/scene/component.h"

namespace Testing {

/// Notes the clip events that it gets, a letter each, and has fields for clips to key.
class CallRecorder : public Engine::Component {
public:
    std::string Take() { return std::exchange(_calls, {}); }

    float level = 0;
    bool isLit = false;
    Engine::Color tint;

private:
    void A() { _calls += 'A'; }
    void B() { _calls += 'B'; }
    void Play() { _calls += '>'; }
    void Stop() { _calls += '.'; }
    void Hide() { GetObject().SetActive(false); }

    std::string _calls;

    ENGINE_COMPONENT(CallRecorder, Engine::Component, level, isLit, tint, A, B, Play, Stop, Hide)
};

}  // namespace Testing
