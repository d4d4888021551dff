#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace Engine {
class Camera;
class ClipPlayer;
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace Tarnwick {

class CurrencyEffector;

/// What a counter has whatever the width of its value: an icon that pulses, a number, and icons that fly in.
class CounterDisplay : public Engine::Component {
public:
    /// Whether a gain flies in as icons. It counts up either way.
    bool UseAbsorbFx() const { return _useAbsorbFx; }
    void SetUseAbsorbFx(bool use) { _useAbsorbFx = use; }

    // Where the icons start and where they land, as world positions on the canvas (screen pixels).
    void SetSpreadPoint_FromUI(Engine::Vector3 worldPosition);
    void SetAbsorbPoint_FromUI(Engine::Vector3 worldPosition);
    /// Starts the icons over a point of the world.
    void SetSpreadPoint_FromWorld(Engine::Vector3 worldPos, const Engine::Camera& worldCamera,
                                  const Engine::RectTransform& uiCanvasRect);

    void SetIcon(const Engine::Asset<Engine::Sprite>& sprite);
    /// Gives the flying icons another look than the counter's own icon.
    void SetFxInfo(Engine::Asset<Engine::Sprite> icon, Engine::Vector2 size);
    void ClearFxInfo();

protected:
    /// The least time between two pulses of the icon.
    virtual float Interval_Anim() const { return 0.1f; }
    virtual float Interval_Haptic() const { return 0.1f; }
    virtual void _Awake() {}
    virtual void _OnDestroy() {}
    virtual void _OnEnable() {}
    virtual void _OnDisable() {}
    virtual void _Start() {}
    /// Runs for every icon that lands.
    virtual void _OnAbsorbParticle() {}
    virtual void PlayIconAnim();
    virtual void PlayHaptic() {}

    /// Plays a burst, and ends when its first icon lands; `length` is then raised to the time until the last does.
    Engine::Routine Co_FlyIcons(int count, float& length);
    void OnAbsorbParticle();

    bool _useAbsorbFx = true;
    int _minFxMaxCountPerObtain = 1;
    int _maxFxMaxCountPerObtain = 30;
    float _fxCountPerValue = 0.8f;
    Engine::OptionalRef<CurrencyEffector> _fx;
    Engine::OptionalRef<Engine::Image> _icon;
    Engine::OptionalRef<Engine::ClipPlayer> _iconAnim;
    Engine::OptionalRef<Engine::Label> _valueTMP;

private:
    void Awake() final;
    void Start() final { _Start(); }
    void OnDestroy() final;

    double _lastAnimAt = 0;
    double _lastHapticAt = 0;
    Engine::Asset<Engine::Sprite> _fxIcon;
    Engine::Vector2 _fxSize{0};

    ENGINE_COMPONENT(CounterDisplay, Engine::Component, _useAbsorbFx, _minFxMaxCountPerObtain, _maxFxMaxCountPerObtain,
                     _fxCountPerValue, _fx, _icon, _iconAnim, _valueTMP)
};

}  // namespace Tarnwick
