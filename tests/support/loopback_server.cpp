/*
 * Runs an HTTP server on its own thread and answers each request from a table of canned replies
 * keyed by path. Handler threads record a request first and then look up its answer, while the
 * test's thread changes the table and reads the record. One mutex guards both, and one condition
 * variable signals new requests, changed answers and closing.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace Testing {
namespace {

constexpr const char* HOST = "127.0.0.1";
constexpr auto PATIENCE = std::chrono::seconds(10);

struct Answer {
    // A path with no entry gets this default through operator[] in Serve, hence the 404.
    int status = 404;
    std::string body = {};
    bool stalls = false;
};

LoopbackServer::Request Record(const httplib::Request& request) {
    LoopbackServer::Request record{request.method, request.path, request.body, {}, {}};
    // insert keeps the first value of a repeated parameter, whereas a multipart part below
    // overwrites a field of the same name.
    record.fields.insert(request.params.begin(), request.params.end());
    for (const auto& [name, part] : request.files) {
        record.fields[name] = part.content;
        if (!part.filename.empty()) {
            record.uploads[name] = part.filename + ";" + part.content_type;
        }
    }
    return record;
}

}  // namespace

struct LoopbackServer::State {
    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        seen.push_back(Record(request));
        changed.notify_all();
        // Waiting releases the mutex, so other requests and SetAnswer can proceed. The path is
        // looked up again at each wake, so a later Reply frees a stalled request with the new
        // answer.
        changed.wait(lock, [&] { return closing || !answers[request.path].stalls; });
        const Answer& answer = answers[request.path];
        response.status = answer.status;
        response.set_content(answer.body, "text/plain");
    }

    void SetAnswer(const std::string& path, Answer answer) {
        const std::scoped_lock lock(mutex);
        answers[path] = std::move(answer);
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Answer> answers;
    std::vector<Request> seen;
    bool closing = false;

    httplib::Server server;
    int port = 0;
    // Declared last, so it is destroyed and joined first, while the server and mutex it uses still
    // exist.
    std::jthread listener;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    const auto serve = [state = _state.get()](const httplib::Request& request, httplib::Response& response) {
        state->Serve(request, response);
    };
    _state->server.Get(".*", serve).Put(".*", serve).Post(".*", serve);
    _state->port = _state->server.bind_to_any_port(HOST);
    if (_state->port < 0) {
        throw std::runtime_error("No loopback port is free.");
    }
    _state->listener = std::jthread([state = _state.get()] { state->server.listen_after_bind(); });

    // A server that is stopped before it runs would listen for ever.
    while (!_state->server.is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock(_state->mutex);
        // Frees stalled handlers, which would otherwise keep the listener from finishing and its
        // join from returning.
        _state->closing = true;
        _state->changed.notify_all();
    }
    _state->server.stop();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return std::string("http://") + HOST + ":" + std::to_string(_state->port) + path;
}

void LoopbackServer::Reply(const std::string& path, std::string body, int status) {
    _state->SetAnswer(path, {.status = status, .body = std::move(body)});
}

void LoopbackServer::Stall(const std::string& path) {
    _state->SetAnswer(path, {.stalls = true});
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->seen;
}

bool LoopbackServer::WaitForRequests(std::size_t count) const {
    std::unique_lock lock(_state->mutex);
    // Counts from the server's start: after two requests, waiting for 2 returns at once, and
    // waiting for another takes 3.
    return _state->changed.wait_for(lock, PATIENCE, [&] { return _state->seen.size() >= count; });
}

}  // namespace Testing
