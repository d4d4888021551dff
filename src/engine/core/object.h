#pragma once

#include <utility>

namespace Engine {

class Object;

/// Knows whether an `Object` still exists, and goes on telling it apart from others afterwards. Main thread only.
class Lifetime {
public:
    Lifetime() = default;
    explicit Lifetime(const Object* object);
    Lifetime(const Lifetime& other) : _record(other._record) {
        if (_record) ++_record->watchers;
    }
    Lifetime(Lifetime&& other) noexcept : _record(std::exchange(other._record, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(_record, other._record);
        return *this;
    }
    ~Lifetime() {
        if (_record) Release();
    }

    /// Null once it is gone.
    Object* Target() const { return _record ? _record->object : nullptr; }
    /// The same for all lifetimes of one object, dead or alive; null for none.
    const void* Identity() const { return _record; }

private:
    friend class Object;
    struct Record {
        Object* object;
        int watchers;
    };

    void Release();

    Record* _record = nullptr;
};

/// Anything that a `Ref` can point at and whose event handlers lapse with it. Scene objects and components are
/// objects; so may be any plain class that subscribes to events.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

protected:
    /// Makes every reference test false ahead of the destructor.
    void EndLifetime() { _lifetime._record->object = nullptr; }

private:
    friend class Lifetime;
    Lifetime _lifetime;
};

inline Lifetime::Lifetime(const Object* object) {
    if (object) *this = object->_lifetime;
}

}  // namespace Engine
