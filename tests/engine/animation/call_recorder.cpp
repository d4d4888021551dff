/*
 * Registers CallRecorder so that the tests' YAML can name it.
 */
#include "call_recorder.h"

#include "engine/scene/register.h"

namespace Testing {

ENGINE_REGISTER(CallRecorder)

}  // namespace Testing
