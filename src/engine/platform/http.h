#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

namespace Engine {

/// One field of a posted form. A field with a file name is an upload, and makes the whole form multipart.
struct HttpFormField {
    std::string name;
    std::string value;
    std::string fileName = {};
    std::string contentType = {};
};

/// What to ask of a web server. Only http and https addresses are opened, and certificates are always checked.
struct HttpRequest {
    enum class EVerb { Get, Put, Post };

    static HttpRequest Get(std::string url);
    static HttpRequest Put(std::string url, std::string body);
    static HttpRequest Post(std::string url, std::vector<HttpFormField> form);

    EVerb method = EVerb::Get;
    std::string url;
    std::string body = {};
    std::vector<HttpFormField> form = {};
    std::chrono::milliseconds timeout = std::chrono::seconds(60);  ///< Real time for the whole exchange.
};

/// How a request ended.
struct HttpResponse {
    /// True when the server answered with a 2xx status.
    bool Succeeded() const { return error.empty(); }

    int status = 0;  ///< 0 when no answer came.
    std::string body = {};
    std::string error = {};  ///< Why the request failed, an error status included; empty on success.
};

/// A request in flight, polled once a frame. Dropping the handle does not cancel the request.
class HttpCall {
public:
    /// True once the response is there, which is never in the frame that sent the request.
    bool IsDone() const;

    /// The outcome; throws unless `IsDone`.
    const HttpResponse& Response() const;

private:
    friend class Http;
    struct Exchange;

    explicit HttpCall(std::shared_ptr<const Exchange> exchange);

    std::shared_ptr<const Exchange> _exchange;
    std::int64_t _sentFrame;
};

/// The web client. A request with an empty address fails without opening a socket.
class Http {
public:
    /// Starts a request from the main thread. Whatever is still in flight when the runtime ends is abandoned.
    static HttpCall Send(HttpRequest request);

    /// Runs a request to its end, for worker threads. A stop request makes it fail at once.
    static HttpResponse Fetch(const HttpRequest& request, std::stop_token stop = {});
};

}  // namespace Engine
