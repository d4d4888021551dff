#include "engine/platform/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <list>
#include <stdexcept>
#include <thread>

#include "engine/core/global.h"
#include "engine/core/time.h"

namespace Engine {

struct HttpCall::Exchange {
    HttpResponse response;
    std::atomic<bool> finished = false;  ///< Publishes `response` to the main thread.
};

namespace {

constexpr std::size_t MAX_BODY_BYTES = 64 * 1024 * 1024;
constexpr long MAX_REDIRECTS = 5;
constexpr int POLL_MILLISECONDS = 1000;

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

using EasyHandle = std::unique_ptr<CURL, Releaser<curl_easy_cleanup>>;
using MultiHandle = std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>>;
using MimeHandle = std::unique_ptr<curl_mime, Releaser<curl_mime_free>>;
using HeaderList = std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>>;

/// The threads behind `Http::Send`. Destroying one stops and joins it.
struct Transfers {
    struct Transfer {
        std::shared_ptr<const std::atomic<bool>> finished;
        std::jthread worker;
    };

    std::list<Transfer> Running;
};

bool StartLibrary() {
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return started;
}

/// Returning less than was offered makes the transfer fail, which bounds what a server can make us hold.
std::size_t AppendBody(char* data, std::size_t, std::size_t length, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + length > MAX_BODY_BYTES) {
        return 0;
    }
    body.append(data, length);
    return length;
}

std::string Escape(CURL* easy, const std::string& text) {
    const std::unique_ptr<char, Releaser<curl_free>> escaped(
        curl_easy_escape(easy, text.c_str(), static_cast<int>(text.size())));
    return escaped ? escaped.get() : "";
}

std::string EncodeForm(CURL* easy, const std::vector<HttpFormField>& form) {
    std::string encoded;
    for (const HttpFormField& field : form) {
        encoded +=
            fmt::format("{}{}={}", encoded.empty() ? "" : "&", Escape(easy, field.name), Escape(easy, field.value));
    }
    return encoded;
}

MimeHandle EncodeMultipart(CURL* easy, const std::vector<HttpFormField>& form) {
    MimeHandle mime(curl_mime_init(easy));
    for (const HttpFormField& field : form) {
        curl_mimepart* part = curl_mime_addpart(mime.get());
        curl_mime_name(part, field.name.c_str());
        curl_mime_data(part, field.value.data(), field.value.size());
        if (!field.fileName.empty()) {
            curl_mime_filename(part, field.fileName.c_str());
        }
        if (!field.contentType.empty()) {
            curl_mime_type(part, field.contentType.c_str());
        }
    }
    return mime;
}

void SetBody(CURL* easy, const std::string& body) {
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
}

/// Drives one transfer through the multi interface, because only that one can be woken from another thread.
CURLcode Perform(CURL* easy, const std::stop_token& stop) {
    const MultiHandle multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) {
        return CURLE_FAILED_INIT;
    }
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });

    int running = 1;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
    }

    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
    const CURLcode result = message != nullptr ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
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
    const bool hasAddress = !request.url.empty();
    auto run = [exchange, request = std::move(request)](std::stop_token stop) {
        exchange->response = Fetch(request, std::move(stop));
        exchange->finished = true;
    };

    if (hasAddress) {
        auto& running = Global<Transfers>().Running;
        running.remove_if([](const Transfers::Transfer& transfer) { return transfer.finished->load(); });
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
    const EasyHandle handle(StartLibrary() ? curl_easy_init() : nullptr);
    if (!handle) {
        return {.error = "The web client could not start"};
    }

    HttpResponse response;
    CURL* easy = handle.get();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // A stalled name lookup must not hold up a quit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response.body);

    MimeHandle multipart;
    HeaderList headers;
    switch (request.method) {
        case HttpRequest::EVerb::Get:
            // Only reads follow a redirect: a form may carry a token that is meant for this host alone.
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
            break;
        case HttpRequest::EVerb::Put:
            headers.reset(curl_slist_append(nullptr, "Content-Type: application/octet-stream"));
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.get());
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
            SetBody(easy, request.body);
            break;
        case HttpRequest::EVerb::Post:
            if (std::ranges::any_of(request.form, [](const HttpFormField& field) { return !field.fileName.empty(); })) {
                multipart = EncodeMultipart(easy, request.form);
                curl_easy_setopt(easy, CURLOPT_MIMEPOST, multipart.get());
            } else {
                SetBody(easy, EncodeForm(easy, request.form));
            }
            break;
    }

    if (const CURLcode result = Perform(easy, stop); result != CURLE_OK) {
        return {.error = curl_easy_strerror(result)};
    }
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    if (status / 100 != 2) {
        response.error = fmt::format("HTTP status {}", status);
    }
    return response;
}

}  // namespace Engine
