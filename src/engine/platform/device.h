#pragma once

#include <string>

namespace Engine {

/// Facts about the machine that runs the game. Safe to read from any thread.
class Device {
public:
    static constexpr bool IsAndroid() {
#ifdef __ANDROID__
        return true;
#else
        return false;
#endif
    }

    /// Stays the same across runs, and does not reveal the identifier that the system itself uses.
    static std::string UniqueIdentifier();

    /// The name that the owner gave the machine.
    static std::string Name();

    /// The maker's product name, or the processor family when the machine does not tell.
    static std::string Model();

    /// The system's name and version.
    static std::string OperatingSystem();

    /// How many threads can run at once; at least 1.
    static int ProcessorCount();

    /// The user's locale as the environment gives it, such as "ko_KR.UTF-8"; empty when there is none.
    static std::string Locale();

    /// The two upper-case letters of the locale's country; empty when it names none.
    static std::string LocaleCountry();
};

}  // namespace Engine
