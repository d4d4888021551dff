#pragma once

#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace Engine {
class CanvasGroup;
}

namespace Tarnwick {

class IPlayableCharacter;

/// The floating joystick: its base jumps under the finger, and dragging away from there steers the target.
class PanelJoypad : public Engine::Component, public Engine::IPressHandler {
public:
    enum class JoypadVisibleType : int { Unknown = -1, Invisible = 0, Visible_Activated = 1, Visible_Always = 2 };

    void Init();
    void Release();
    /// Works out how many units of the viewport a pixel is.
    void Calc_Factor();

    bool Interactable() const { return _interactable; }
    /// Switching it off ends a held press in the next frame.
    void SetInteractable(bool interactable) { _interactable = interactable; }
    JoypadVisibleType VisibleType() const { return _visibleType; }
    void SetVisibleType(JoypadVisibleType type);
    float Alpha() const;
    void SetAlpha(float alpha);
    IPlayableCharacter* Target() const { return _target; }
    void SetTarget(IPlayableCharacter* target);

    void OnPointerDown(const Engine::PointerData& pointer) override;
    void OnPointerUp(const Engine::PointerData& pointer) override;

private:
    void Update() override;
    void BeginInput(Engine::Vector2 pointer);
    void DragInput();
    void FinishInput();
    void PutAtRest();
    Engine::Vector2 ToViewport(Engine::Vector2 pixel);

    bool _interactable = false;
    JoypadVisibleType _visibleType = JoypadVisibleType::Visible_Activated;
    float _conditionRadius = 15;  ///< Of the dead zone.
    float _limitRadius = 120;     ///< Of full deflection.
    Engine::OptionalRef<Engine::CanvasGroup> _group;
    Engine::Ref<Engine::RectTransform> _viewport;
    Engine::Ref<Engine::RectTransform> _defaultRoot;
    Engine::Ref<Engine::RectTransform> _frame;  ///< Anchored at the viewport's lower left corner.
    Engine::Ref<Engine::RectTransform> _pad;
    bool _beginInput = false;
    Engine::Vector2 _beginPoint{0};
    float _xFactor = 0;
    float _yFactor = 0;
    Engine::Ref<IPlayableCharacter> _target;

    ENGINE_COMPONENT(PanelJoypad, Engine::Component, _interactable, _visibleType, _conditionRadius, _limitRadius,
                     _group, _viewport, _defaultRoot, _frame, _pad)
};

ENGINE_ENUM(PanelJoypad::JoypadVisibleType, Unknown, Invisible, Visible_Activated, Visible_Always)

}  // namespace Tarnwick
