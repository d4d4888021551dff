#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/ui/ui_base.h"

namespace Engine {
class Camera;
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
/// drops bounce and its experience rises from the same spot. Where the camera would show it over the player's
/// dinosaur, under the HUD, over what a creature carries over its head, over another countdown or past an edge of the
/// screen, it slides along the ground to the nearest place clear of them, and back once its spot is clear. While its
/// spot is off the screen, or so crowded that the nearest such place is further off than its own size, it is not
/// drawn.
class Footboard_Timer : public Footboard_Timer_Base {
public:
    /// Lays it flat, a little above that point. The time is shown only by `Refresh`.
    void Init(Engine::Vector3 initPos, float leftTime);
    /// Shows the time; `secondsLeft` ranks it among the countdowns around it.
    void Refresh(std::string_view time, float secondsLeft = 0);
    /// Places each countdown that is laid, clear of `body`, in pixels from the lower left, and adds the boxes of those
    /// that are drawn to `taken`; called once the components' late updates have run.
    static void PlaceAll(const std::optional<Engine::Rect>& body, std::vector<Engine::Rect>& taken);

private:
    static constexpr double SHOW_DELAY = 1.5;
    /// Pixels kept between it and an edge of the screen.
    static constexpr float EDGE = 4;

    void OnEnable() override;
    void OnDisable() override;
    /// Whether it would lie over the other's place on the ground.
    bool Covers(const Footboard_Timer& other) const;
    /// Draws it unless a countdown that ends sooner lies over it.
    void Settle();
    void Place(const Engine::Camera* camera, const std::optional<Engine::Rect>& body, std::vector<Engine::Rect>& taken);

    float _secondsLeft = 0;
    std::uint64_t _sequence = 0;  ///< Of two that end together, the older is drawn.
    double _laidAt = 0;
    Engine::Vector3 _spot{0};  ///< Where it lies when nothing is in its way.
    bool _isAway = false;      ///< Its spot is off the screen, or it has no room near it.

    ENGINE_COMPONENT(Footboard_Timer, Footboard_Timer_Base)
};

}  // namespace Tarnwick
