/*
 * Moves a target between marker objects and checks where it is on the way, at the end and after an
 * interruption. The fixture spawns one transformer with three markers and two curves, which the
 * tests name by key. A call such as Change starts a move that later steps advance, and a shared
 * counter shows how often the callback ran. Refused calls count there too, while moves cut off by
 * disabling or destruction do not.
 */
#include "foundation/tween/simple_transformer2.h"
#include "support/engine_fixture.h"

namespace Quillane {
namespace {

using Engine::Vector3;
using EOption = SimpleTransformer2::EOption;
using EUpdateOption = SimpleTransformer2::EUpdateOption;

class TransformerTest : public Testing::EngineFixture {
protected:
    // The markers are listed by object name but looked up by their Key. The curve past is a
    // constant 1.2, beyond the end of a move.
    SimpleTransformer2& transformer = Spawn<SimpleTransformer2>(R"(
        components:
          SimpleTransformer2:
            infos: [Begin, Middle, End]
            curves: [{Key: even, Curve: linear}, {Key: past, Curve: 1.2}]
        children:
          - {name: Begin, position: [-10, 0, 0], components: {SimpleTransformInfo: {Key: begin}}}
          - {name: Middle, position: [5, 8, 0], components: {SimpleTransformInfo: {Key: middle}}}
          - {name: End, position: [10, 0, 0], rotation: [0, 90, 0], scale: 3, components: {SimpleTransformInfo: {Key: end}}})");
    Engine::Transform* target = &Spawn("name: Target").GetTransform();
    int doneCount = 0;
    SimpleTransformer2::Callback done = [this] { ++doneCount; };
};

TEST_F(TransformerTest, ChangesOnlyWhatIsAskedAndFollowsTheEndMarker) {
    transformer.Change(target, EOption::Position | EOption::Scale, 1, "begin", "end", "even", done);
    // The start was read when the move began, so shifting this marker has no effect. The end
    // marker is read again during the move.
    transformer.GetTransform("begin")->SetPosition(Vector3(99));
    transformer.GetTransform("end")->SetPosition({30, 0, 0});
    Step(30);
    // Halfway from -10 to the shifted end at 30: -10 + 0.5 * 40 = 10. The scale goes from 1 to 3
    // and stands at 2.
    EXPECT_NEAR(target->Position().x, 10, 1e-3f);
    EXPECT_NEAR(target->LocalScale().x, 2, 1e-3f);
    Step(32);
    EXPECT_EQ(target->Position(), Vector3(30, 0, 0));
    // The end marker is rotated, but rotation was not among the options.
    EXPECT_EQ(target->Rotation(), Engine::Math::IDENTITY);
    EXPECT_EQ(doneCount, 1);
}

TEST_F(TransformerTest, OvershootsOnlyWhenNotClamped) {
    // Without a start key the move begins where the target is, at 0, and 1.2 * 10 gives 12. The
    // first value is applied inside the call, so it remains after Stop.
    transformer.Change(target, EOption::Position, 1, "end", "past", done, false).Stop();
    EXPECT_FLOAT_EQ(target->Position().x, 12);
    // Clamping is the default and cuts 1.2 to 1, so the target lands on the end marker.
    transformer.Change(target, EOption::Position, 1, "begin", "end", "past").Stop();
    EXPECT_FLOAT_EQ(target->Position().x, 10);
}

TEST_F(TransformerTest, ARefusalNamesItsFirstFaultAndCallsBack) {
    ExpectError("[SimpleTransformer2.Change] 타겟을 찾을 수 없습니다.");
    EXPECT_FALSE(transformer.Change(nullptr, EOption::Scale, 1, "", "", done));
    ExpectError("[SimpleTransformer2.Change] 커브 정보의 키가 없습니다.");
    // Both the start key and the curve key are unusable here; the curve is the one reported.
    transformer.Change(target, EOption::Scale, 1, "nowhere", "end", "", done);
    ExpectError("[SimpleTransformer2.ChangeBezier] 중간 정보를 찾을 수 없습니다. key: nowhere");
    transformer.ChangePositionBezier(target, EUpdateOption::Update, 1, "nowhere", "nor here", "even", done);
    ExpectError("해당 옵션을 실행할 수 없습니다. option: 8");
    transformer.Change(target, static_cast<EOption>(8), 1, "end", "even", done);
    EXPECT_EQ(doneCount, 4);
}

TEST_F(TransformerTest, AnArcCanAdvanceByPhysicsSteps) {
    transformer.ChangePositionBezier(target, EUpdateOption::FixedUpdate, 1, "middle", "end", "even", done);
    // The limit lies a little under half a second, so rounding in the summed fixed steps cannot
    // delay the stop by a step.
    ASSERT_TRUE(StepUntil([] { return Engine::Time::Fixed() > 0.49; }));
    // A quadratic curve at one half weighs its points 1/4, 1/2, 1/4: from the origin, 0.5 * (5, 8)
    // + 0.25 * (10, 0) = (5, 4).
    EXPECT_LT(glm::distance(target->Position(), Vector3(5, 4, 0)), 1e-3f);
    StepSeconds(0.6);
    EXPECT_EQ(target->Position(), Vector3(10, 0, 0));
    EXPECT_EQ(doneCount, 1);
}

TEST_F(TransformerTest, AShakeStaysInRangeAndEndsExactlyWhereItBegan) {
    for (const float ratio : {0.75f, 0.0f}) {
        transformer.Shake(target, 0.3f, 3, 2, ratio, false);
        float farthest = 0;
        for (int frame = 0; frame < 40; ++frame) {
            Step();
            ASSERT_EQ(target->Position().y, 0);
            farthest = std::max(farthest, glm::length(target->Position()));
        }
        // For a ratio of 0.75 this allows 1.125 plus or minus 0.4125. For 0 both bounds are 0, so
        // the target must not move at all.
        EXPECT_NEAR(farthest, 1.5f * ratio, 0.55f * ratio);
        // Compared exactly, so the shake has to restore the starting position and not merely come
        // near it.
        EXPECT_EQ(target->Position(), Vector3(0));
    }
}

TEST_F(TransformerTest, AMoveEndsQuietlyWhenDisabledOrWhenItsObjectsAreGone) {
    transformer.Change(target, EOption::Position, 0.1f, "end", "even", done);
    // Disabling drops the move for good; enabling again does not resume it.
    transformer.SetEnabled(false);
    transformer.SetEnabled(true);
    transformer.Change(target, EOption::Scale, 0.1f, "middle", "even", done);
    // A move also ends when the marker it heads for is destroyed.
    Engine::Destroy(&transformer.GetTransform("middle")->GetObject());
    Step(20);
    transformer.Shake(target, 1, 2, 1);
    transformer.ChangePositionBezier(target, EUpdateOption::Update, 0.1f, "begin", "end", "even", done);
    Engine::Destroy(&target->GetObject());
    Step(20);
    EXPECT_EQ(doneCount, 0);
}

}  // namespace
}  // namespace Quillane
