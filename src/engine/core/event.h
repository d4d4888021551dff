#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

/// A callable that can be recognised again: an object and one of its methods, or a plain function.
///
/// A method may leave out all the arguments. An object with a lambda is told apart by the object and the lambda's
/// place in the source. If the object is an `Object`, the handler lapses when it is destroyed.
template <class Result, class... Args>
class BasicHandler {
public:
    template <class Owner, class Callable>
    BasicHandler(Owner* owner, Callable callable) : _owner(owner) {
        if constexpr (std::is_polymorphic_v<Owner>) {
            _owner = dynamic_cast<const void*>(owner);
            _lifetime = Lifetime(dynamic_cast<const Object*>(owner));
        }
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            Identify(callable);
            _call = [owner, callable]([[maybe_unused]] Args... arguments) -> Result {
                if constexpr (std::is_invocable_v<Callable, Owner*, Args...>) {
                    return static_cast<Result>((owner->*callable)(arguments...));
                } else {
                    return static_cast<Result>((owner->*callable)());
                }
            };
        } else {
            Identify(&typeid(Callable));
            _call = std::move(callable);
        }
    }
    template <class R, class... Parameters>
    BasicHandler(R (*function)(Parameters...)) : _call(function) {
        Identify(function);
    }

    bool IsAlive() const { return !_lifetime.Identity() || _lifetime.Target(); }
    Result operator()(Args... arguments) const { return IsAlive() ? _call(arguments...) : Result(); }
    bool operator==(const BasicHandler& other) const {
        return _owner == other._owner && _code == other._code && _lifetime.Identity() == other._lifetime.Identity();
    }

private:
    template <class Pointer>
    void Identify(Pointer pointer) {
        static_assert(sizeof(pointer) <= sizeof(_code));
        std::memcpy(_code.data(), &pointer, sizeof(pointer));
    }

    std::function<Result(Args...)> _call;
    const void* _owner = nullptr;
    std::array<unsigned char, 16> _code{};
    Lifetime _lifetime;
};

/// A list of handlers, raised over a snapshot: one added meanwhile misses the call, one removed meanwhile still gets
/// it, and the event itself may be destroyed by a handler.
template <class Result, class... Args>
class BasicEvent {
public:
    using Handler = BasicHandler<Result, Args...>;

    /// A handler added twice runs twice.
    void Add(Handler handler) { Edit().push_back(std::move(handler)); }
    /// Removes the handler first, so that it is never listed twice.
    void AddOnce(Handler handler) {
        Remove(handler);
        Add(std::move(handler));
    }
    /// Takes out the last match; an absent handler is harmless.
    void Remove(const Handler& handler) {
        auto& handlers = Edit();
        const auto found = std::find(handlers.rbegin(), handlers.rend(), handler);
        if (found != handlers.rend()) handlers.erase(std::next(found).base());
    }
    /// Takes out every match.
    void RemoveAll(const Handler& handler) { std::erase(Edit(), handler); }
    void Clear() { _handlers.reset(); }

    void Add(auto* owner, auto callable) { Add(Handler(owner, std::move(callable))); }
    void AddOnce(auto* owner, auto callable) { AddOnce(Handler(owner, std::move(callable))); }
    void Remove(auto* owner, auto method) { Remove(Handler(owner, method)); }
    void RemoveAll(auto* owner, auto method) { RemoveAll(Handler(owner, method)); }

    bool IsEmpty() const { return !_handlers || std::ranges::none_of(*_handlers, &Handler::IsAlive); }

    void Raise(Args... arguments) const
        requires std::is_void_v<Result>
    {
        if (const auto snapshot = _handlers) {
            for (const Handler& handler : *snapshot) handler(arguments...);
        }
    }
    /// Calls every handler and gives the last one's answer, or none without a handler.
    auto Raise(Args... arguments) const
        requires(!std::is_void_v<Result>)
    {
        std::optional<Result> answer;
        if (const auto snapshot = _handlers) {
            for (const Handler& handler : *snapshot) {
                if (handler.IsAlive()) answer = handler(arguments...);
            }
        }
        return answer;
    }

private:
    std::vector<Handler>& Edit() {
        if (!_handlers) {
            _handlers = std::make_shared<std::vector<Handler>>();
        } else if (_handlers.use_count() > 1) {
            _handlers = std::make_shared<std::vector<Handler>>(*_handlers);
        }
        std::erase_if(*_handlers, [](const Handler& handler) { return !handler.IsAlive(); });
        return *_handlers;
    }

    std::shared_ptr<std::vector<Handler>> _handlers;
};

template <class... Args>
using Event = BasicEvent<void, Args...>;
/// What a `Regist...(handler)` function takes; callers write `{this, &Class::Method}`.
template <class... Args>
using Handler = BasicHandler<void, Args...>;
/// An event whose handlers answer.
template <class Result, class... Args>
using Query = BasicEvent<Result, Args...>;

}  // namespace Engine
