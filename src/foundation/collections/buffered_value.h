#pragma once

#include <string>
#include <utility>

#include "engine/core/text.h"

namespace Quillane {

/// A value that remembers whether it has changed since it was last confirmed.
template <class T>
class BufferedValue {
public:
    explicit BufferedValue(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    void SetValue(T value) {
        if (value != _value) {
            _value = std::move(value);
            _isChanged = true;
        }
    }

    /// True at first, so that the first reader always acts on the value.
    bool IsChanged() const { return _isChanged; }
    void SetIsChanged(bool isChanged) { _isChanged = isChanged; }

    /// Takes note of the value and returns it.
    const T& Confirm() {
        _isChanged = false;
        return _value;
    }

    std::string ToString() const { return Engine::Text::Format("{0}, {1}", _value, _isChanged); }

private:
    T _value;
    bool _isChanged = true;
};

}  // namespace Quillane
