#pragma once

#include <functional>

#include "engine/core/object.h"

namespace Tarnwick {

using PurchaseCallback = std::function<void(bool isBought)>;

/// Keeps a view from starting a second purchase while one runs, and shows the spinner for as long.
class PurchaseLock {
public:
    bool IsLocked() const { return _isLocked; }

    /// Locks, and returns the callback to hand to the purchase: it unlocks and then runs `done`, if `owner`, of which
    /// this lock is a member, still exists.
    PurchaseCallback Begin(const Engine::Object& owner, PurchaseCallback done);

private:
    bool _isLocked = false;
};

/// The sound of a purchase, or the plain click of one that failed.
void PlayPurchaseSound(bool isBought);

}  // namespace Tarnwick
