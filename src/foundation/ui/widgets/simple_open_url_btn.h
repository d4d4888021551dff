#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {
class Button;
}

namespace Quillane {

/// Opens a web address when its button is clicked.
class SimpleOpenURLBtn : public Engine::Component {
public:
    /// Does nothing for any other button, or without an address.
    void OnClickButton_OpenUrlEvent(const Engine::Button* button) const;

private:
    void Awake() override;

    std::string _url;
    Engine::Ref<Engine::Button> _button;

    ENGINE_COMPONENT(SimpleOpenURLBtn, Engine::Component, _url, _button)
};

}  // namespace Quillane
