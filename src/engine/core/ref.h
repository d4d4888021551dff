#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/object.h"

namespace Engine {

[[noreturn]] void ThrowEmptyRef();

/// The way to keep an `Object` beyond a call: it reads as null once its target is destroyed, and using it then throws.
///
/// `T` may be incomplete, or an interface of the object. A `Ref` converts to and from `T*`, so functions take plain
/// pointers and references. As a map key it keeps its identity after the target is gone.
template <class T>
class Ref {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target), _lifetime(AsObject(target)) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _lifetime.Target() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_lifetime.Target()) [[unlikely]]
            ThrowEmptyRef();
        return *_target;
    }

    const Lifetime& GetLifetime() const { return _lifetime; }
    bool operator==(const Ref& other) const { return _lifetime.Identity() == other._lifetime.Identity(); }
    bool operator==(std::nullptr_t) const { return !Get(); }
    template <class U>
    bool operator==(U* other) const {
        return Get() == other;
    }

private:
    template <class U>
    static const Object* AsObject(const U* target) {
        if constexpr (std::is_base_of_v<Object, U>) {
            return target;
        } else {
            return dynamic_cast<const Object*>(target);
        }
    }

    T* _target = nullptr;
    Lifetime _lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;

/// A field that a template may leave unset without being warned.
template <class T>
class OptionalRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};

/// Wraps a callback that may come late, so that it does nothing once `owner` is gone.
template <class Callback>
auto WhileAlive(const Object* owner, Callback callback) {
    return [lifetime = Lifetime(owner), callback = std::move(callback)](auto&&... arguments) mutable {
        if (lifetime.Target()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const noexcept {
        return std::hash<const void*>()(ref.GetLifetime().Identity());
    }
};
