#pragma once

#include <functional>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Tarnwick {

class CurrencyParticle;

/// A burst of icons that spread in a ring and then fly into a counter. The icons are its children, and are reused.
class CurrencyEffector : public Engine::Component {
public:
    /// Hears, as the icons leave the ring, in how many seconds the first and the last will land.
    using OnPlayAbsorb = std::function<void(float minAbsorbTime, float maxAbsorbTime)>;

    /// Raised for each icon that lands.
    Engine::Event<> OnAbsorbParticle;

    void Init();
    // Both take a world position on the canvas.
    void SetSpreadPoint_FromUI(Engine::Vector3 worldPosition);
    void SetAbsorbPoint_FromUI(Engine::Vector3 worldPosition);

    /// Without a sprite the icons keep their look. If no icon is free, `onPlayAbsorb` hears (0, 0) before this returns;
    /// for a count of 0 it is never called. `onFinishAbsorb` comes when the last icon has landed.
    void Play(Engine::Asset<Engine::Sprite> iconSprite, Engine::Vector2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
              std::function<void()> onFinishAbsorb, const Engine::Transform* spreadPoint);
    void Play(Engine::Asset<Engine::Sprite> iconSprite, Engine::Vector2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
              const Engine::Transform* spreadPoint = nullptr);
    void Play(int count, OnPlayAbsorb onPlayAbsorb, std::function<void()> onFinishAbsorb,
              const Engine::Transform* spreadPoint);
    void Play(int count, OnPlayAbsorb onPlayAbsorb, const Engine::Transform* spreadPoint = nullptr);
    /// Ends every burst, without its callbacks.
    void HideAllParticle();

private:
    /// The course of one icon.
    struct SpreadInfo {
        Engine::Ref<CurrencyParticle> Partial;
        Engine::Vector2 SpreadEndPoint{0};
        float SpraedTimeLength = 0;
        float AbsorbDist = 0;
        Engine::Vector2 AbosrbEndPoint{0};
    };

    void Start() override;
    void GenerateCalcSupportRTF();
    void GeneratePartial(int count);
    void ResetRTF();
    Engine::Vector2 Calc_WorldToAnchoredPos(const Engine::RectTransform* targetRTF);
    std::vector<CurrencyParticle*> TakeParticles(int count);
    std::vector<SpreadInfo> Calc_PlayInfos(int count);
    Engine::Routine Co_Play(std::vector<SpreadInfo> infos, OnPlayAbsorb onPlayAbsorb,
                            std::function<void()> onFinishAbsorb);
    Engine::Routine Co_Spread(SpreadInfo info);
    Engine::Routine Co_Absorb(SpreadInfo info, float timeLength);

    bool _autoInitOnStart = false;
    int _particleCount = 100;
    bool _autoGenerate = true;
    int _autoGenerateCount = 50;
    int _autoGenerateMaxCount = 300;
    Engine::OptionalRef<CurrencyParticle> _particleOrigin;
    std::vector<Engine::Ref<CurrencyParticle>> _particleList;

    float _spread_MinDistance = 30;
    float _spread_MaxDistance = 130;
    float _spread_MinTimeLength = 0.2f;
    float _spread_MaxTimeLength = 0.45f;
    float _spread_StartScale = 0.7f;
    float _spread_EndScale = 0.7f;
    Engine::Curve _spread_MoveCurve;
    Engine::Curve _spread_ScaleCurve;
    Engine::OptionalRef<Engine::RectTransform> _spread_CenterPoint;

    float _absorb_MinTimeLength = 0.3f;
    float _absorb_MaxTimeLength = 0.7f;
    float _absorb_EndScale = 1;
    Engine::Curve _absorb_MoveCurve;
    Engine::Curve _absorb_ScaleCurve;
    Engine::OptionalRef<Engine::RectTransform> _absorb_CenterPoint;

    std::size_t _lastUsedPartialIndex = 0;
    Engine::Ref<Engine::RectTransform> _calcSupportRTF;

    ENGINE_COMPONENT(CurrencyEffector, Engine::Component, _autoInitOnStart, _particleCount, _autoGenerate,
                     _autoGenerateCount, _autoGenerateMaxCount, _particleOrigin, _particleList, _spread_MinDistance,
                     _spread_MaxDistance, _spread_MinTimeLength, _spread_MaxTimeLength, _spread_StartScale,
                     _spread_EndScale, _spread_MoveCurve, _spread_ScaleCurve, _spread_CenterPoint,
                     _absorb_MinTimeLength, _absorb_MaxTimeLength, _absorb_EndScale, _absorb_MoveCurve,
                     _absorb_ScaleCurve, _absorb_CenterPoint)
};

}  // namespace Tarnwick
