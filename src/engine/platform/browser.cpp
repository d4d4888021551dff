/*
 * Hands web and mail addresses to the desktop through xdg-open. Open checks the scheme, records
 * the address in a global list and only then launches, so the list also holds addresses whose
 * launch failed.
 */
#include "engine/platform/browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

struct History {
    std::vector<std::string> addresses;
};

bool Launch(std::string address) {
    // The argument array needs writable characters, hence the local string and the address taken
    // by value.
    std::string opener = "xdg-open";
    const std::array<char*, 3> arguments{opener.data(), address.data(), nullptr};
    pid_t child = 0;
    // Success means that the opener was started, not that it managed to show the address.
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return false;
    // The opener may live as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace

bool Browser::Open(const std::string& address) {
    if (!address.starts_with("https://") && !address.starts_with("http://") && !address.starts_with("mailto:")) {
        Log::Warning("Not a web address: '" + address + "'");
        return false;
    }
    Log::Info("Opening " + address);
    Global<History>().addresses.push_back(address);
    // A headless run stops at the first test and reports success without starting a process.
    if (Application::IsHeadless() || Launch(address)) return true;
    Log::Warning("Cannot open " + address + ": xdg-open is not installed");
    return false;
}

const std::vector<std::string>& Browser::Opened() {
    return Global<History>().addresses;
}

}  // namespace Engine
