#include "engine/core/object.h"

#include <stdexcept>

#include "engine/core/ref.h"

namespace Engine {

void Lifetime::Release() {
    if (--_record->watchers == 0) delete _record;
}

Object::Object() {
    // Counted by hand: a shared pointer's atomic counts would tax every copy of a `Ref`.
    _lifetime._record = new Lifetime::Record{this, 1};
}

Object::~Object() {
    EndLifetime();
}

void ThrowEmptyRef() {
    throw std::logic_error("used a reference that is empty or whose target is destroyed");
}

}  // namespace Engine
