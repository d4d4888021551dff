/*
 * Runs web requests through libcurl and hands the answers back to the main thread. Send gives each
 * request with an address its own worker, which calls Fetch; Fetch sets up an easy handle, adds
 * the body that the verb needs and lets Perform drive the transfer. Worker and HttpCall share one
 * Exchange: the worker fills in the response and then sets `finished`, and the caller may read
 * only after that. Failed transfers come back as text in `error`.
 */
#include "engine/platform/http.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <list>
#include <stdexcept>
#include <thread>

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/platform/curl_library.h"

namespace Engine {

// Owned jointly by the worker and the HttpCall, so either may go first.
struct HttpCall::Exchange {
    HttpResponse response;
    std::atomic<bool> finished = false;  ///< Publishes `response` to the main thread.
};

namespace {

constexpr std::size_t MAX_BODY_BYTES = 64 * 1024 * 1024;
constexpr long MAX_REDIRECTS = 5;
// The longest single wait; network activity or a wakeup ends it sooner.
constexpr int POLL_MILLISECONDS = 1000;

/// The library, for code that runs only once `Fetch` has found it open.
const CurlLibrary& Curl() {
    return *CurlLibrary::Get();
}

template <auto Release>
struct Releaser {
    // The function is named by member pointer because its address is known only once the library
    // is open.
    void operator()(auto* handle) const { (Curl().*Release)(handle); }
};

using EasyHandle = std::unique_ptr<CURL, Releaser<&CurlLibrary::easy_cleanup>>;
using MultiHandle = std::unique_ptr<CURLM, Releaser<&CurlLibrary::multi_cleanup>>;
using MimeHandle = std::unique_ptr<curl_mime, Releaser<&CurlLibrary::mime_free>>;
using HeaderList = std::unique_ptr<curl_slist, Releaser<&CurlLibrary::slist_free_all>>;

/// The threads behind `Http::Send`. Destroying one stops and joins it.
struct Transfers {
    struct Transfer {
        std::shared_ptr<const std::atomic<bool>> finished;
        // Its destructor requests a stop and joins, which Perform answers by leaving its loop.
        std::jthread worker;
    };

    std::list<Transfer> Running;
};

/// Returning less than was offered makes the transfer fail, which bounds what a server can make us hold.
std::size_t AppendBody(char* data, std::size_t, std::size_t length, void* target) {
    // The unnamed parameter is an item size that libcurl always sets to 1, so `length` counts
    // bytes.
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + length > MAX_BODY_BYTES) {
        return 0;
    }
    body.append(data, length);
    return length;
}

std::string Escape(CURL* easy, const std::string& text) {
    // The text comes from libcurl's allocator and has to go back through its own `free`.
    const std::unique_ptr<char, Releaser<&CurlLibrary::free>> escaped(
        Curl().easy_escape(easy, text.c_str(), static_cast<int>(text.size())));
    return escaped ? escaped.get() : "";
}

std::string EncodeForm(CURL* easy, const std::vector<HttpFormField>& form) {
    std::string encoded;
    for (const HttpFormField& field : form) {
        // Fields a = "1" and b = "x y" become "a=1&b=x%20y".
        encoded +=
            fmt::format("{}{}={}", encoded.empty() ? "" : "&", Escape(easy, field.name), Escape(easy, field.value));
    }
    return encoded;
}

MimeHandle EncodeMultipart(CURL* easy, const std::vector<HttpFormField>& form) {
    MimeHandle mime(Curl().mime_init(easy));
    for (const HttpFormField& field : form) {
        curl_mimepart* part = Curl().mime_addpart(mime.get());
        Curl().mime_name(part, field.name.c_str());
        // Passing the size lets a value contain zero bytes; libcurl copies the data.
        Curl().mime_data(part, field.value.data(), field.value.size());
        if (!field.fileName.empty()) {
            Curl().mime_filename(part, field.fileName.c_str());
        }
        if (!field.contentType.empty()) {
            Curl().mime_type(part, field.contentType.c_str());
        }
    }
    return mime;
}

void SetBody(CURL* easy, const std::string& body) {
    // The size has to be set before the copy is made, or libcurl would measure the body as a C
    // string and cut it at the first zero byte.
    Curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    Curl().easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
}

/// Drives one transfer through the multi interface, because only that one can be woken from another thread.
CURLcode Perform(CURL* easy, const std::stop_token& stop) {
    const MultiHandle multi(Curl().multi_init());
    if (!multi || Curl().multi_add_handle(multi.get(), easy) != CURLM_OK) {
        return CURLE_FAILED_INIT;
    }
    // Declared after `multi`, so it is destroyed first and cannot wake a handle that is already
    // freed. A wakeup that comes just before the poll is remembered and makes that poll return at
    // once.
    const std::stop_callback wake(stop, [&] { Curl().multi_wakeup(multi.get()); });

    int running = 1;
    while (!stop.stop_requested() && Curl().multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        Curl().multi_poll(multi.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
    }

    int queued = 0;
    const CURLMsg* message = Curl().multi_info_read(multi.get(), &queued);
    // There is no message when the loop ended before the transfer did, as after a stop, and that
    // counts as aborted. The result is copied out here because removing the handle invalidates the
    // message.
    const CURLcode result = message != nullptr ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    Curl().multi_remove_handle(multi.get(), easy);
    return result;
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url) {
    return {.method = EVerb::Get, .url = std::move(url)};
}

HttpRequest HttpRequest::Put(std::string url, std::string body) {
    return {.method = EVerb::Put, .url = std::move(url), .body = std::move(body)};
}

HttpRequest HttpRequest::Post(std::string url, std::vector<HttpFormField> form) {
    return {.method = EVerb::Post, .url = std::move(url), .form = std::move(form)};
}

HttpCall::HttpCall(std::shared_ptr<const Exchange> exchange)
    : _exchange(std::move(exchange)), _sentFrame(Time::Frame()) {}

bool HttpCall::IsDone() const {
    // An answer never shows in the frame that sent it: a call sent in frame 10 is done in frame 11
    // at the earliest, however fast the worker was.
    return Time::Frame() != _sentFrame && _exchange->finished;
}

const HttpResponse& HttpCall::Response() const {
    if (!IsDone()) {
        throw std::logic_error("The response of a web request was read before it had come.");
    }
    return _exchange->response;
}

HttpCall Http::Send(HttpRequest request) {
    auto exchange = std::make_shared<HttpCall::Exchange>();
    // Read now, because the request is moved into the lambda below.
    const bool hasAddress = !request.url.empty();
    auto run = [exchange, request = std::move(request)](std::stop_token stop) {
        exchange->response = Fetch(request, std::move(stop));
        // Must stay last: once this is set, the main thread may read the response without a lock.
        exchange->finished = true;
    };

    if (hasAddress) {
        auto& running = Global<Transfers>().Running;
        // Finished workers are cleared out on the next send. Erasing one joins its thread, which
        // has nothing left to do but return.
        running.remove_if([](const Transfers::Transfer& transfer) { return transfer.finished->load(); });
        // This shared pointer points at the flag but owns the whole Exchange, so the flag stays
        // valid after the HttpCall is gone.
        running.push_back({{exchange, &exchange->finished}, std::jthread(std::move(run))});
    } else {
        run({});  // No thread, so that an offline game gets its answer in the same frame of every run.
    }
    return HttpCall(std::move(exchange));
}

HttpResponse Http::Fetch(const HttpRequest& request, std::stop_token stop) {
    if (request.url.empty()) {
        return {.error = "No address is set"};
    }
    if (CurlLibrary::Get() == nullptr) {
        return {.error = "The web client could not start: " + CurlLibrary::Failure()};
    }
    const EasyHandle handle(Curl().easy_init());
    if (!handle) {
        return {.error = "The web client could not start"};
    }

    HttpResponse response;
    CURL* easy = handle.get();
    Curl().easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    Curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Requests to this machine go direct even when the environment names a proxy.
    Curl().easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Keeps libcurl from using signals for timeouts, which does not work with several threads.
    Curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // A stalled name lookup must not hold up a quit.
    // The count is taken as milliseconds; libcurl reads 0 as no limit.
    Curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    Curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
    Curl().easy_setopt(easy, CURLOPT_WRITEDATA, &response.body);

    // libcurl keeps only pointers to these two, so they are declared out here to outlive the
    // switch and last through Perform.
    MimeHandle multipart;
    HeaderList headers;
    switch (request.method) {
        case HttpRequest::EVerb::Get:
            // Only reads follow a redirect: a form may carry a token that is meant for this host alone.
            Curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            Curl().easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
            break;
        case HttpRequest::EVerb::Put:
            // Without this header libcurl would label the body as a URL-encoded form.
            headers.reset(Curl().slist_append(nullptr, "Content-Type: application/octet-stream"));
            Curl().easy_setopt(easy, CURLOPT_HTTPHEADER, headers.get());
            // Setting a body selects POST; this replaces just the verb that is sent.
            Curl().easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
            SetBody(easy, request.body);
            break;
        case HttpRequest::EVerb::Post:
            // A single field with a file name turns the whole form into multipart. Otherwise it is
            // URL-encoded, and the fields' content types are not used.
            if (std::ranges::any_of(request.form, [](const HttpFormField& field) { return !field.fileName.empty(); })) {
                multipart = EncodeMultipart(easy, request.form);
                Curl().easy_setopt(easy, CURLOPT_MIMEPOST, multipart.get());
            } else {
                SetBody(easy, EncodeForm(easy, request.form));
            }
            break;
    }

    if (const CURLcode result = Perform(easy, stop); result != CURLE_OK) {
        // A new response is returned, so a partly received body is dropped.
        return {.error = Curl().easy_strerror(result)};
    }
    long status = 0;
    Curl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // Integer division accepts 200 to 299. For other statuses, such as 404, the body and status
    // are kept beside the error.
    if (status / 100 != 2) {
        response.error = fmt::format("HTTP status {}", status);
    }
    return response;
}

}  // namespace Engine
