#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace Quillane {

class IEventDelegator {
public:
    virtual ~IEventDelegator() = default;

    /// Fills the list of handlers, unless there is one.
    virtual void Init() = 0;

    /// Drops the handlers; events go nowhere until the next `Init`.
    virtual void Release() = 0;
};

/// Fans one family of events out to its handlers. A family overrides the steps of the services that it reports to.
template <class Handler>
class EventDelegator : public IEventDelegator {
public:
    void Init() override {
        if (_handlers) {
            return;
        }
        _handlers.emplace();
        TryAddDummyHandler();
        TryAddGameAnalyticsHandler();
        TryAddFirebaseHandler();
        TryAddAdjust();
        TryAddFunnel();
        TryAddByteBrew();
    }

    void Release() override { _handlers.reset(); }

protected:
    /// Override this step to watch a family in the log; see `handlers/diagnostic_handlers.h`.
    virtual void TryAddDummyHandler() {}
    virtual void TryAddGameAnalyticsHandler() {}
    virtual void TryAddFirebaseHandler() {}
    virtual void TryAddAdjust() {}
    virtual void TryAddFunnel() {}
    virtual void TryAddByteBrew() {}

    template <class Concrete>
    void Add() {
        if (_handlers) {
            _handlers->push_back(std::make_unique<Concrete>());
        }
    }

    /// Calls the operation on each handler in turn.
    template <class... Params, class... Args>
    void Forward(void (Handler::*operation)(Params...), const Args&... args) {
        if (!_handlers) {
            return;
        }
        for (const auto& handler : *_handlers) {
            (*handler.*operation)(args...);
        }
    }

private:
    std::optional<std::vector<std::unique_ptr<Handler>>> _handlers;
};

}  // namespace Quillane
