#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "services/mediation.h"

namespace Engine {
class Label;
}

namespace Services {

/// The full-screen card that stands in for an ad. It holds the game still, counts down and closes itself.
class PlaceholderAdCard : public Engine::Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Services/PlaceholderAd";
    static constexpr double DURATION = 3.0;

    /// Null when the template is missing. `onClosed` hears whether the card was seen to its end.
    static PlaceholderAdCard* Open(EAdFormat format, std::function<void(bool isFinished)> onClosed);

    /// What the close button does.
    void Skip();

private:
    /// Updates and routines are halted under the card, so it keeps itself going through the mailbox.
    void Tick();
    void Close(bool isFinished);

    Engine::Ref<Engine::Label> _countdown;
    Engine::Ref<Engine::RectTransform> _progress;  ///< Its right anchor follows the time.
    Engine::Ref<Engine::SceneObject> _rewardNotice;
    Engine::Ref<Engine::SceneObject> _breakNotice;
    double _openedAt = 0.0;
    std::function<void(bool)> _onClosed;

    ENGINE_COMPONENT(PlaceholderAdCard, Engine::Component, _countdown, _progress, _rewardNotice, _breakNotice, Skip)
};

}  // namespace Services
