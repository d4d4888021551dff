#pragma once

#include "session/triggers/trigger_receiver.h"

namespace Engine {
class Image;
}

namespace Tarnwick {

/// A spot whose outline on the ground changes colour while something stands in it.
class TriggerReceiver_Image : public TriggerReceiver {
public:
    /// Switches only the outline; `Show` and `Hide` switch the trigger too.
    void SetVisible(bool visible);

private:
    void OnEnable() override { Tint(_color_Exit); }
    void OnInit() override { Tint(_color_Exit); }
    void OnRelease() override { _outline = nullptr; }
    void OnTriggerEnterProcess(Engine::Collider*) override { Tint(_color_Enter); }
    void OnTriggerStayProcess(Engine::Collider*) override { Tint(_color_Enter); }
    void OnTriggerExitProcess(Engine::Collider*) override { Tint(_color_Exit); }
    void OnShow() override { SetShown(true); }
    void OnHide() override { SetShown(false); }

    void Tint(Engine::Color color);
    void SetShown(bool isShown);

    Engine::OptionalRef<Engine::Image> _outline;
    Engine::Color _color_Enter{0.2f, 1.0f, 0.0f, 1.0f};
    Engine::Color _color_Exit = Engine::Color::White();

    ENGINE_COMPONENT(TriggerReceiver_Image, TriggerReceiver, _outline, _color_Enter, _color_Exit)
};

}  // namespace Tarnwick
