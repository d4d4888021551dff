/*
 * Presses and drags a simulated finger on a PanelJoypad and checks what reaches its target. The
 * fixture ties the stick to a recorder that keeps the last direction and factor, or nothing once
 * steering has ended. Drags count from where the finger came down, so a press comes before each
 * move.
 */
#include "characters/player/steerable.h"
#include "support/engine_fixture.h"
#include "ui/hud/panel_joypad.h"

namespace Tarnwick {
namespace {

using namespace Engine;

/// Remembers how it was last steered.
struct Steered : Object, IPlayableCharacter {
    void UpdateMoveFactor(float radian, float factor) override { move = Vector2(radian, factor); }
    void FinishMoveFactor() override { move.reset(); }

    std::optional<Vector2> move;
};

class JoypadTest : public Testing::EngineFixture {
protected:
    JoypadTest() {
        joypad.Init();
        joypad.SetTarget(&steered);
        joypad.SetInteractable(true);
        Step();
    }

    Steered steered;
    PanelJoypad& joypad = Spawn<PanelJoypad>("{from: UI/Hud/Joystick}");
    // Keep this and the knob below joypad: members are initialised in the order they are declared,
    // and both are looked up in it.
    RectTransform& frame = joypad.GetObject().Find("Frame")->GetRectTransform();
    RectTransform& knob = joypad.GetObject().Find("Frame/Knob")->GetRectTransform();
};

TEST_F(JoypadTest, SteersByDirectionAndDeflection) {
    const Vector2 start{200, 400};
    finger.Down(start);
    EXPECT_EQ(joypad.Alpha(), 1);

    // A pixel is two units here.
    const struct {
        Vector2 drag;
        float radian, factor;
    } cases[] = {{{0, 7.5f}, 0, 0.125f}, {{30, 0}, Math::PI / 2, 0.5f}, {{-120, 0}, -Math::PI / 2, 1}};
    // Zero radians is straight up, and positive angles turn right. The factor is the drag over 120
    // units: 7.5 pixels are 15 units, and 15 / 120 = 0.125. The last drag, 240 units, is held at
    // 1.
    for (const auto& [drag, radian, factor] : cases) {
        finger.Move(start + drag);
        ASSERT_TRUE(steered.move);
        EXPECT_NEAR(steered.move->x, radian, 1e-4);
        EXPECT_NEAR(steered.move->y, factor, 1e-4);
    }
    EXPECT_NEAR(knob.AnchoredPosition().x, -120, 1e-3);

    finger.Move(start + Vector2(0, 7.4f));
    EXPECT_FALSE(steered.move) << "inside the dead zone";
    finger.Move(start + Vector2(0, 50));
    finger.Up();
    EXPECT_FALSE(steered.move);
    EXPECT_EQ(joypad.Alpha(), 0);
}

TEST_F(JoypadTest, SwitchingItOffEndsThePressForGood) {
    finger.Down({200, 400});
    finger.Move({200, 450});
    joypad.SetInteractable(false);
    Step();
    EXPECT_FALSE(steered.move);
    EXPECT_EQ(knob.AnchoredPosition(), Vector2(0));

    joypad.SetInteractable(true);
    // The finger is still down, yet moving it steers nothing: switching the stick off ended the
    // press rather than pausing it.
    finger.Move({200, 460});
    EXPECT_FALSE(steered.move);
}

TEST_F(JoypadTest, StaysUnderTheFingerAfterAResize) {
    for (const Vector2Int size : {Vector2Int(810, 1890), Vector2Int(1200, 800)}) {
        Screen::SetSize(size);
        Step();
        finger.Down({700, 300});
        EXPECT_LT(glm::distance(Vector2(frame.Position()), Vector2(700, 300)), 0.01f);
        finger.Move({720, 320});
        EXPECT_LT(glm::distance(Vector2(knob.Position()), Vector2(720, 320)), 0.01f);
        finger.Up();
    }
}

}  // namespace
}  // namespace Tarnwick
