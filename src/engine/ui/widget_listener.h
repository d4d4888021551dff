#pragma once

namespace Engine {

class Button;
class Toggle;

/// For a view. A widget tells the nearest listener, on its own object or above, that has it in one of its fields.
class IWidgetListener {
public:
    virtual void OnButtonEvent(Button& button) = 0;
    virtual void OnToggleEvent(Toggle& toggle) = 0;

protected:
    ~IWidgetListener() = default;
};

}  // namespace Engine
