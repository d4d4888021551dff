#pragma once

#include <algorithm>
#include <optional>

#include "session/pools/ui_pool_object.h"
#include "ui/texts/world_pin.h"

namespace Engine {
class CanvasGroup;
class Label;
}  // namespace Engine

namespace Tarnwick {

class AttackData;

/// The number that jumps off a character that was hit, and fades.
class DamageText : public UIPoolObject {
public:
    static constexpr Engine::Color COLOR_NORMAL_ATTACK = Engine::Color::White();
    static constexpr Engine::Color COLOR_CRITICAL_ATTACK{1, 0, 0, 1};

    DamageText() { _type = EUIPoolType::Pool_Damage; }

    /// `lift` moves the whole flight, in canvas units, so that it starts clear of what is already shown there.
    /// `drift` is how far sideways it lands, at most `DriftReach`; if none is given, it is drawn at random.
    void Show(WorldPin pin, const AttackData& data, Engine::Vector2 lift = {}, std::optional<float> drift = {});
    /// Returns it to the pool.
    void ShowTextDone();
    Engine::RectTransform& Rect() const { return *RTF_Root; }
    /// Where its flight starts, in canvas units above the point of the character that was hit.
    float BeginPosY() const { return _beginPosY; }
    float DriftReach() const { return _radiusForRandomPos; }
    /// Half the width, in canvas units, that the number of this hit takes as it appears.
    float HalfWidth(const AttackData& data);
    /// About how high above its start the flight rises, in canvas units.
    float Rise() const { return std::max(_midPosY * 0.5f, _endPosY); }

private:
    Engine::Routine Co_Show(float drift, Engine::Vector2 lift);
    Engine::Routine Co_Hide();

    Engine::Ref<Engine::RectTransform> RTF_Root;
    Engine::Ref<Engine::Label> TMP_Damage;
    Engine::Ref<Engine::CanvasGroup> _CVG_root;
    float _appearScale_normal = 1.5f;
    float _appearScale_critical = 2;
    float _beginPosY = 35;  ///< Above the target.
    float _midPosY = 70;    ///< The arc's control point, above its start.
    float _endPosY = -20;   ///< Above its start.
    float _animTime = 0.75f;
    float _fadeStartTime = 0.6f;
    float _radiusForRandomPos = 50;
    WorldPin _pin;
    Engine::RoutineHandle _coShow;
    Engine::RoutineHandle _coHide;

    ENGINE_COMPONENT(DamageText, UIPoolObject, RTF_Root, TMP_Damage, _CVG_root, _appearScale_normal,
                     _appearScale_critical, _beginPosY, _midPosY, _endPosY, _animTime, _fadeStartTime,
                     _radiusForRandomPos)
};

}  // namespace Tarnwick
