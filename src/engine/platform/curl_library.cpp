#include "engine/platform/curl_library.h"

#include <dlfcn.h>

namespace Engine {

namespace {

/// The name of the library's ABI, which its runtime package alone provides: the unversioned name comes with the
/// headers, for building against it.
constexpr const char* SONAME = "libcurl.so.4";

struct Opened {
    CurlLibrary library;
    std::string failure;
    bool usable = false;
};

Opened Open() {
    Opened opened;
    // Kept open until the process ends, like a library the loader would have brought, since worker threads may still
    // be inside it when the runtime goes.
    void* handle = dlopen(SONAME, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        opened.failure = dlerror();
        return opened;
    }
#define ENGINE_CURL_RESOLVE(name)                                                                   \
    opened.library.name = reinterpret_cast<decltype(&::curl_##name)>(dlsym(handle, "curl_" #name)); \
    if (opened.library.name == nullptr) {                                                           \
        opened.failure = SONAME + std::string(" has no curl_" #name);                               \
        return opened;                                                                              \
    }
    ENGINE_CURL_FUNCTIONS(ENGINE_CURL_RESOLVE)
#undef ENGINE_CURL_RESOLVE
    if (opened.library.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        opened.failure = "The web client's library would not start";
        return opened;
    }
    opened.usable = true;
    return opened;
}

const Opened& TheLibrary() {
    // Opened once for the process, by whichever thread asks first; the others wait for it.
    static const Opened opened = Open();
    return opened;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
    const Opened& opened = TheLibrary();
    return opened.usable ? &opened.library : nullptr;
}

const std::string& CurlLibrary::Failure() {
    return TheLibrary().failure;
}

}  // namespace Engine
