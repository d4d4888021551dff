#pragma once

#include "engine/core/curve.h"
#include "foundation/ui/ui_base.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Tarnwick {

/// The stretch that joins a talent's card to the one below it, filled once the talent is open.
class TalentGauge : public Quillane::UIBase {
public:
    void Init(float sizeY);
    void SetProgress(float progress, bool immdiately);
    float Hegiht() const;

private:
    static constexpr float PROGRESS_TIME = 0.16f;

    Engine::Routine Co_Progress(float progress);

    Engine::Ref<Engine::Image> IMG_GaugeFilled;
    Engine::Curve _progressCurve = Engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::RoutineHandle _coProgress;

    ENGINE_COMPONENT(TalentGauge, Quillane::UIBase, IMG_GaugeFilled, _progressCurve)
};

/// The bar that climbs beside the normal talents, as far as they have been bought.
class TalentBoughtGauge : public Quillane::UIBase {
public:
    void Init() { ChangeHeight(0.0f, true); }
    void ChangeHeight(float height, bool immdiately);
    /// Where it stands or is heading, so that purchases in quick succession add up.
    float Height() const { return _height; }

private:
    float _changeTime = 0.16f;
    Engine::Curve _heightCurve = Engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float _height = 0.0f;
    Engine::RoutineHandle _coChange;

    ENGINE_COMPONENT(TalentBoughtGauge, Quillane::UIBase, _changeTime, _heightCurve)
};

}  // namespace Tarnwick
