#pragma once

#include <string>
#include <vector>

namespace Engine {

/// The player's web browser and mail program.
class Browser {
public:
    /// Hands an http, https or mailto address to the desktop, as one argument and without a shell. Anything else is
    /// refused with a warning. A headless run only notes the address.
    static bool Open(const std::string& address);
    /// The addresses accepted in this run, oldest first.
    static const std::vector<std::string>& Opened();
};

}  // namespace Engine
