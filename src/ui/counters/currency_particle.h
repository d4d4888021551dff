/*
 * Keeps a claimed flag beside the scene references that give one UI icon its place, picture and
 * opacity. An owner looks for a particle whose `IsUsed` is false, claims it with `Use`, drives it
 * through the setters, and calls `Init` to give it back.
 */
#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace Engine {
class CanvasGroup;
class Image;
class Sprite;
}  // namespace Engine

namespace Tarnwick {

/// One flying icon of a `CurrencyEffector`.
class CurrencyParticle : public Engine::Component {
public:
    /// Parks it out of sight, free for the next burst.
    void Init();
    void Use() { _isUsed = true; }
    bool IsUsed() const { return _isUsed; }

    Engine::Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Engine::Vector2 position);
    Engine::Vector2 SizeDelta() const;
    void SetSizeDelta(Engine::Vector2 size);
    Engine::Vector3 LocalScale() const;
    void SetLocalScale(Engine::Vector3 scale);
    Engine::Asset<Engine::Sprite> IconSprite() const;
    void SetIconSprite(const Engine::Asset<Engine::Sprite>& sprite);
    float Alpha() const;
    void SetAlpha(float alpha);

private:
    Engine::OptionalRef<Engine::RectTransform> _rectTransform;
    Engine::OptionalRef<Engine::Image> _icon;
    Engine::OptionalRef<Engine::CanvasGroup> _group;
    // Starts false, so a new particle can be claimed at once. The setters above do not depend on
    // it.
    bool _isUsed = false;

    ENGINE_COMPONENT(CurrencyParticle, Engine::Component, _rectTransform, _icon, _group)
};

}  // namespace Tarnwick
