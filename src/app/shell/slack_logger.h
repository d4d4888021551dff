#pragma once

#include <string>

#include "engine/scene/routine.h"

namespace Quillane {

/// Posts a development build's errors to the team's chat: a message, a reply with the device and the error's origin,
/// and a screenshot. It writes only info lines, so a failed report cannot set off another.
class SlackLogger {
public:
    static void Init();
    static bool IsInited();

    /// Reports each `stackTrace` once per run, whatever the condition. A release build reports nothing.
    static void Send(const std::string& condition, const std::string& stackTrace);

    /// Marks this version as faulty in the realtime database.
    static void SendErrorEvent();

    /// The three posts of one report. The first that fails ends it.
    static Engine::Routine Co_Send(std::string condition, std::string stackTrace);
};

}  // namespace Quillane
