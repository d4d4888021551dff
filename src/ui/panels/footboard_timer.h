#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/ui/ui_base.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Tarnwick {

/// The widgets of `Footboard_Timer`.
class Footboard_Timer_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Label> TMP_Description;
    Engine::Ref<Engine::Label> TMP_LeftTime;

    ENGINE_COMPONENT(Footboard_Timer_Base, Quillane::UIBase, TMP_Description, TMP_LeftTime)
};

/// A countdown on the ground where enemies will come back. Of countdowns that would lie over each other only the one
/// that ends first is drawn; the next shows when it is gone. Each waits a moment after it is laid, while the kill's
/// drops bounce and its experience rises from the same spot.
class Footboard_Timer : public Footboard_Timer_Base {
public:
    /// Lays it flat, a little above that point. The time is shown only by `Refresh`.
    void Init(Engine::Vector3 initPos, float leftTime);
    /// Shows the time; `secondsLeft` ranks it among the countdowns around it.
    void Refresh(std::string_view time, float secondsLeft = 0);

private:
    static constexpr double SHOW_DELAY = 1.5;

    void OnEnable() override;
    void OnDisable() override;
    /// Whether it would lie over the other's place on the ground.
    bool Covers(const Footboard_Timer& other) const;
    /// Draws it unless a countdown that ends sooner lies over it.
    void Settle();

    float _secondsLeft = 0;
    std::uint64_t _sequence = 0;  ///< Of two that end together, the older is drawn.
    double _laidAt = 0;

    ENGINE_COMPONENT(Footboard_Timer, Footboard_Timer_Base)
};

}  // namespace Tarnwick
