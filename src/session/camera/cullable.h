#pragma once

namespace Tarnwick {

/// Something that rests while it is out of the camera's view.
class ICullable {
public:
    virtual ~ICullable() = default;

    virtual bool IsCulling() const = 0;
    /// Hides and freezes it.
    virtual void EnableCull() = 0;
    virtual void DisableCull() = 0;
};

}  // namespace Tarnwick
