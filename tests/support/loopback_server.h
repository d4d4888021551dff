#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// A real web server on 127.0.0.1 that gives canned answers and remembers what it was asked. Unknown paths get a 404.
///
/// It answers in real time while headless frames run as fast as they compute, so a test that waits for an answer
/// should sleep a little between frames.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string body;
        std::map<std::string, std::string> fields;   ///< The form's fields, URL-encoded or multipart.
        std::map<std::string, std::string> uploads;  ///< "file name;content type" of each field that is a file.
    };

    LoopbackServer();
    ~LoopbackServer();

    /// The server's address with `path` appended.
    std::string Url(const std::string& path = "") const;

    /// Answers every request for `path`, whatever its method.
    void Reply(const std::string& path, std::string body, int status = 200);

    /// Keeps requests for `path` waiting until it is given a `Reply` or the server ends.
    void Stall(const std::string& path);

    /// Every request so far, in order of arrival.
    std::vector<Request> Requests() const;

    /// Blocks until `count` requests have arrived; false when they have not after ten seconds.
    bool WaitForRequests(std::size_t count) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Testing
