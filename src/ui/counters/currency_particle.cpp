/*
 * Wraps one pooled icon of a burst: its place, size, scale, sprite and alpha. Each part is
 * optional; without it a setter does nothing and a getter returns null or zero. CurrencyEffector
 * moves the icon through these methods and calls Init both to prepare a new icon and to give a
 * used one back.
 */
#include "ui/counters/currency_particle.h"

#include "engine/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(CurrencyParticle)

void CurrencyParticle::Init() {
    // A free icon is not deactivated but parked far to the side with alpha 0. Sprite and size stay
    // as they are, so a later burst without a sprite shows the look set last.
    constexpr Vector2 PARKING_PLACE{100000, 0};
    SetAnchoredPosition(PARKING_PLACE);
    SetLocalScale(Math::ONE);
    SetAlpha(0);
    _isUsed = false;
}

Vector2 CurrencyParticle::AnchoredPosition() const {
    return _rectTransform ? _rectTransform->AnchoredPosition() : Vector2(0);
}

void CurrencyParticle::SetAnchoredPosition(Vector2 position) {
    if (_rectTransform) _rectTransform->SetAnchoredPosition(position);
}

Vector2 CurrencyParticle::SizeDelta() const {
    return _rectTransform ? _rectTransform->SizeDelta() : Vector2(0);
}

void CurrencyParticle::SetSizeDelta(Vector2 size) {
    if (_rectTransform) _rectTransform->SetSizeDelta(size);
}

Vector3 CurrencyParticle::LocalScale() const {
    return _rectTransform ? _rectTransform->LocalScale() : Math::ZERO;
}

void CurrencyParticle::SetLocalScale(Vector3 scale) {
    if (_rectTransform) _rectTransform->SetLocalScale(scale);
}

Asset<Sprite> CurrencyParticle::IconSprite() const {
    return _icon ? _icon->GetSprite() : nullptr;
}

void CurrencyParticle::SetIconSprite(const Asset<Sprite>& sprite) {
    if (_icon) _icon->SetSprite(sprite);
}

float CurrencyParticle::Alpha() const {
    return _group ? _group->Alpha() : 0;
}

void CurrencyParticle::SetAlpha(float alpha) {
    if (_group) _group->SetAlpha(alpha);
}

}  // namespace Tarnwick
