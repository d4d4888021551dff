#pragma once

namespace Engine {

/// Which system goes first where several use the same phase.
enum class ESystemOrder { Input, Services, Physics, Navigation, Animation, Particles, UI, Audio, Render };

/// A module's share of the frame. It joins the loop when `Global<TheSystem>()` is first asked for.
///
/// The phases are listed in the order of a frame. Those marked "always" also run while the runtime is suspended.
class System {
public:
    explicit System(ESystemOrder order) : _order(order) {}
    virtual ~System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    ESystemOrder Order() const { return _order; }

    /// Always; after the clocks have advanced.
    virtual void BeginFrame() {}
    /// Once per physics step, after the components' `FixedUpdate`.
    virtual void FixedStep() {}
    /// After the components' `Update` and the routines: notifications, agents, animation.
    virtual void AfterUpdate() {}
    /// After the components' `LateUpdate`.
    virtual void AfterLateUpdate() {}
    /// Always; the last chance to lay things out.
    virtual void BeforeDraw() {}
    /// Always, whether or not anything is shown.
    virtual void Draw() {}
    /// Always; after the end-of-frame routines and the frame's destructions.
    virtual void EndFrame() {}
    /// When the application is minimised (true) and when it comes back: a time to let go of what can be made again.
    virtual void Pause([[maybe_unused]] bool isPaused) {}

private:
    ESystemOrder _order;
};

}  // namespace Engine
