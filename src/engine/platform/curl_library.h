#pragma once

#include <curl/curl.h>

#include <string>

namespace Engine {

/// The web client's library, opened on the first request rather than by the program's loader. It brings two dozen
/// libraries of its own (name services, TLS, Kerberos, LDAP, SSH), and a game that makes no request should not pay
/// for them at every launch. Only `http.cpp` reaches it; everything here may be called from any thread.
struct CurlLibrary {
    // Each entry is the library's `curl_NAME`, called here as `NAME`.
#define ENGINE_CURL_FUNCTIONS(X) \
    X(global_init)               \
    X(free)                      \
    X(slist_append)              \
    X(slist_free_all)            \
    X(easy_init)                 \
    X(easy_cleanup)              \
    X(easy_setopt)               \
    X(easy_getinfo)              \
    X(easy_escape)               \
    X(easy_strerror)             \
    X(mime_init)                 \
    X(mime_free)                 \
    X(mime_addpart)              \
    X(mime_name)                 \
    X(mime_data)                 \
    X(mime_filename)             \
    X(mime_type)                 \
    X(multi_init)                \
    X(multi_cleanup)             \
    X(multi_add_handle)          \
    X(multi_remove_handle)       \
    X(multi_perform)             \
    X(multi_poll)                \
    X(multi_wakeup)              \
    X(multi_info_read)

#define ENGINE_CURL_POINTER(name) decltype(&::curl_##name) name = nullptr;
    ENGINE_CURL_FUNCTIONS(ENGINE_CURL_POINTER)
#undef ENGINE_CURL_POINTER

    /// The library, opened and started on the first call; null if it is missing, lacks a function we call, or
    /// would not start, with the reason in `Failure`.
    static const CurlLibrary* Get();

    /// Why `Get` gave null; empty when it did not.
    static const std::string& Failure();
};

}  // namespace Engine
