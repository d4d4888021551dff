#pragma once

#include "engine/core/object.h"

namespace Tarnwick {

class GameManagerField;

/// How the field answers the screens that cover it and the places that change its view, whatever state is current.
class ScreenHooks : public Engine::Object {
public:
    explicit ScreenHooks(const GameManagerField& field) : _field(field) {}

    // The ally screen takes the camera into the cave.
    void OnShowAllyView() const;
    void OnHideAllyView() const;

    // Nobody takes damage under a screen.
    static void OnShowView();
    static void OnHideView();
    static void OnShowSpecialAbility() { OnShowView(); }
    static void OnHideSpecialAbility() { OnHideView(); }
    static void OnShowShop_MeatAndAmber();

    void OnEnterBossArea() const;
    void OnExitBossArea() const;
    void DEV_OnReturnHome() const;

    /// Tells the side buttons when each has been earned, and how to show it.
    static void _Init_IngameButtonManager();

private:
    const GameManagerField& _field;
};

}  // namespace Tarnwick
