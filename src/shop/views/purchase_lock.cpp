/*
 * Locks a view for the length of one purchase and plays the sound of its result.
 */
#include "shop/views/purchase_lock.h"

#include "foundation/ui/loading/simple_loading.h"
#include "session/audio/audio_helper.h"

namespace Tarnwick {

PurchaseCallback PurchaseLock::Begin(const Engine::Object& owner, PurchaseCallback done) {
    _isLocked = true;
    Quillane::SimpleLoading::ShowPartsOfScreen();
    return [this, lifetime = Engine::Lifetime(&owner), done = std::move(done)](bool isBought) {
        Quillane::SimpleLoading::HidePartsOfScreen();
        // The spinner is hidden even when the owner is gone, but the lock went with the owner, so
        // nothing below may touch it.
        if (!lifetime.Target()) return;
        _isLocked = false;
        done(isBought);
    };
}

void PlayPurchaseSound(bool isBought) {
    AudioHelper::PlaySFX(isBought ? AudioName::Upgrade : AudioName::Button_Click);
}

}  // namespace Tarnwick
