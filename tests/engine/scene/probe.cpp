/*
 * Notes each callback in the shared journal before running the hook, which may throw.
 */
#include "probe.h"

#include "engine/engine.h"

namespace Testing {

ENGINE_REGISTER(Probe)

void Probe::Note(std::string_view callback) {
    Engine::Global<ProbeJournal>().calls.push_back(GetObject().Name() + "." + std::string(callback));
    if (onCall) onCall(callback);
}

}  // namespace Testing
