/*
 * Describes the machine from system files, `uname` and the environment, reading them anew on each
 * call and caching nothing. Where a file gives nothing, UniqueIdentifier and Model fall back on
 * what `uname` says.
 */
#include "engine/platform/device.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/sha.h>
#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <span>
#include <thread>

namespace Engine {
namespace {

// Half of a SHA-256 digest, which prints as 32 hexadecimal digits.
constexpr std::size_t IDENTIFIER_BYTES = 16;

// A missing or unreadable file gives an empty string, which callers take as the sign to fall back.
std::string FirstLineOf(const char* path) {
    std::string line;
    std::ifstream file(path);
    std::getline(file, line);
    return line;
}

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

std::string Device::UniqueIdentifier() {
    const std::string machine = FirstLineOf("/etc/machine-id");
    // The prefix is part of the hash, so altering it changes every machine's identifier. Without a
    // machine id, the identifier follows the host name and changes with it.
    const std::string salted = "device-identifier:" + (machine.empty() ? Name() : machine);
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(salted.data()), salted.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(std::span(digest).first(IDENTIFIER_BYTES), ""));
}

std::string Device::Name() {
    return SystemNames().nodename;
}

std::string Device::Model() {
    const std::string product = FirstLineOf("/sys/devices/virtual/dmi/id/product_name");
    return product.empty() ? SystemNames().machine : product;
}

std::string Device::OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {} {}", names.sysname, names.release, names.machine);
}

int Device::ProcessorCount() {
    // The standard library may return 0 when it cannot tell.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

std::string Device::Locale() {
    // The first variable that is set and not empty wins, in the order POSIX gives them.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

std::string Device::LocaleCountry() {
    // A locale reads language[_COUNTRY][.encoding][@variant].
    const std::string locale = Locale();
    // "ko_KR.UTF-8" becomes "ko_KR" here and "KR" below.
    const std::string name = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t separator = name.find('_');
    const std::string country = separator == std::string::npos ? "" : name.substr(separator + 1);
    // "C" has no separator and "es_419" has three digits after it, so both give an empty country.
    const bool isCode =
        country.size() == 2 && std::ranges::all_of(country, [](char c) { return c >= 'A' && c <= 'Z'; });
    return isCode ? country : "";
}

}  // namespace Engine
