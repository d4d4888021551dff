/*
 * Tests the job service that steps tweens, the tweens for transforms and colours, and the easing
 * functions behind them. A tween call applies its first value at once and leaves a job that later
 * steps advance until it ends, is stopped or loses its target. The fixture's callback collects the
 * keys of finished tweens, which shows both that an end was reported and which tween it belonged
 * to. Steps last a sixtieth of a second, so the expected positions follow from the step counts.
 */
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "foundation/tween/color_tweens.h"
#include "foundation/tween/ease_util.h"
#include "foundation/tween/transform_tweens.h"
#include "support/engine_fixture.h"

namespace Quillane {
namespace {

using Engine::Color;
using Engine::Vector3;
using namespace TweenUtil;

MATCHER_P(IsNear, point, "") {
    return glm::distance(arg, point) < 1e-3f;
}

class TweenTest : public Testing::EngineFixture {
protected:
    Engine::Transform* target = &Spawn("name: Target").GetTransform();
    std::vector<int> doneKeys;
    DoneCallback done = [this](int key) { doneKeys.push_back(key); };
};

TEST_F(TweenTest, JobsMayAddRemoveAndThrowDuringAPass) {
    std::string steps;
    // Builds a job that never ends by itself. The action runs before the name is written, so a job
    // that throws on its second step leaves no letter for it.
    const auto add = [&](char name, std::function<void()> onSecondStep) {
        auto job = [&steps, name, onSecondStep, count = 0]() mutable {
            if (++count == 2) {
                onSecondStep();
            }
            steps += name;
            return true;
        };
        return UpdateService::AddJob(job, done);
    };
    // Declared ahead of the jobs because the first job captures them by reference and reads them
    // only in its second step, when they have been assigned.
    int first = 0;
    int third = 0;
    first = add('a', [&] {
        // A job that removes itself still finishes its current step, so its letter appears once
        // more. The third job is removed before its turn and does not run again.
        UpdateService::RemoveJob(first);
        UpdateService::RemoveJob(third);
        add('e', [] {});
    });
    add('b', [] { throw std::runtime_error("broken job"); });
    third = add('c', [] {});
    add('d', [] {});
    ExpectError("broken job");
    Step(2);
    // AddJob runs the first step itself, which gives the first row. In the first pass a adds e,
    // whose letter comes before a's own; b throws and c is gone. The second pass has d and e left.
    EXPECT_EQ(steps,
              "abcd"
              "ead"
              "de");
    // Neither removal nor an exception counts as an end.
    EXPECT_TRUE(doneKeys.empty());
    EXPECT_THROW(UpdateService::AddJob(nullptr), std::invalid_argument);
}

TEST_F(TweenTest, JobsRestWhileThereIsNoServiceAndOnlyOneServiceSteps) {
    int steps = 0;
    UpdateService::AddJob([&] { return ++steps > 0; });
    Engine::Destroy(Engine::Scene::Find("UpdateService"));
    Step(3);
    // One step inside AddJob and one in the first frame, before the destruction takes effect. The
    // job then waits, as jobs outlive the service.
    EXPECT_EQ(steps, 2);
    Spawn("components: {UpdateService: {}}");
    const Engine::Ref second = &Spawn<UpdateService>("components: {UpdateService: {}}");
    Step(2);
    // A new service picks the waiting job up. Two services stepping it would have given 6.
    EXPECT_EQ(steps, 4);
    EXPECT_FALSE(second);
}

TEST_F(TweenTest, RunsFromItsStartToExactlyItsEnd) {
    const Token token = TweenPosition(target, Vector3(2, 0, 0), Vector3(4, 0, 0), {false, 1.0}, done);
    EXPECT_EQ(target->Position(), Vector3(2, 0, 0));
    // A quarter of the second: 2 + 0.25 * 2 = 2.5.
    Step(15);
    EXPECT_THAT(target->Position(), IsNear(Vector3(2.5f, 0, 0)));
    Step(46);
    EXPECT_EQ(target->Position(), Vector3(4, 0, 0));
    EXPECT_THAT(doneKeys, testing::ElementsAre(token.Value));

    const Token next = TweenScale(target, Vector3(3), {false, 1.0}, done);
    EXPECT_FALSE(token.Stop()) << "a stale token must not reach a later tween";
    EXPECT_TRUE(next.Stop());
    // Runs well past the stopped tween's end to show that it reports nothing.
    Step(70);
    EXPECT_EQ(doneKeys.size(), 1U);
}

TEST_F(TweenTest, WithoutADurationItEndsInsideTheCall) {
    // With no time to run, the end value and the callback come inside the call, and no live token
    // is returned.
    EXPECT_FALSE(TweenLocalPosition(target, Vector3(1), {false, 0.0}, done).IsValid());
    // A duration that is not a number counts as none. A yoyo returns to its start, hence 2 and not
    // 3.
    TweenLocalPosition(target, Vector3(2), Vector3(3), {true, std::nan("")}, done);
    EXPECT_EQ(target->LocalPosition(), Vector3(2));
    EXPECT_EQ(doneKeys.size(), 2U);
    // A loop has no end value to jump to, so without a duration it leaves the scale alone.
    LoopScale(target, Vector3(5), {false, 0.0});
    Step();
    EXPECT_EQ(target->LocalScale(), Vector3(1));
}

TEST_F(TweenTest, ALoopFoldsThenShapesItsRatioOnItsOwnClock) {
    Engine::Time::SetScale(0);
    Params args(TimeType::Unscale);
    args.isYoyo = true;
    args.secDuration = 1;
    args.timeModular = EaseUtil::QuadIn;
    float ratio = -1;
    LoopManual(&ratio, args, [](float* to, float value) { *to = value; });
    // After 1.75 seconds the phase is 0.75. There and back share one duration, so it folds to 2 *
    // (1 - 0.75) = 0.5, and QuadIn makes that 0.25. Shaping before folding would give 0.875.
    Step(60 + 45);
    EXPECT_NEAR(ratio, 0.25f, 1e-4f);
    EXPECT_THROW(LoopManual(&ratio, args, nullptr), std::invalid_argument);
}

TEST_F(TweenTest, RotationsTurnByTheDifferenceOfTheirAngles) {
    // Both ends are the same orientation, so blending orientations would not turn at all. The
    // angles differ by 360, and a quarter of that faces +x.
    TweenRotation(target, Vector3(0), Vector3(0, 360, 0), {false, 1.0});
    Step(15);
    EXPECT_THAT(target->Forward(), IsNear(Vector3(1, 0, 0)));
    Step(50);
    // The angle runs from 350 down to 10 and is 180 halfway, which faces backwards. The shortest
    // way would pass through 0 and face forwards.
    TweenLocalRotation(target, Engine::Math::Euler(0, 350, 0), Engine::Math::Euler(0, 10, 0), {false, 1.0});
    Step(30);
    EXPECT_THAT(target->Forward(), IsNear(Vector3(0, 0, -1)));
    Step(40);
    TweenLookAt(target, &Spawn("position: [-5, 0, 0]").GetTransform(), {false, 0.0});
    EXPECT_THAT(target->Forward(), IsNear(Vector3(-1, 0, 0)));
}

TEST_F(TweenTest, AMissingTargetThrowsAndADestroyedOneEndsTheTween) {
    const Engine::Component* none = nullptr;
    const auto throws = [](const char* message) {
        return testing::ThrowsMessage<std::invalid_argument>(testing::StrEq(message));
    };
    EXPECT_THAT(([&] { TweenPosition(none, none, {false, 1.0}); }), throws("TweenUtil : to is null"));
    EXPECT_THAT(([&] { LoopLookAt(target, none, {false, 1.0}); }), throws("TweenUtil : form is null"));

    TweenScale(target, Vector3(2), {false, 9.0}, done);
    // The tween does not keep the material alive: the temporary pointer is its sole owner, so the
    // target is already gone when the statement ends.
    TweenColor(std::make_shared<Engine::Material>(), Color::Black(), {false, 9.0}, done);
    Engine::Destroy(&target->GetObject());
    Step(2);
    // Unlike a stopped tween, one whose target is gone does call back, and long before its nine
    // seconds are over.
    EXPECT_EQ(doneKeys.size(), 2U);
}

TEST_F(TweenTest, ColoursMayOvershootOnTheWay) {
    auto& image = Spawn<Engine::Image>("{rect: fill, components: {Image: {}}}");
    auto& sprite = Spawn<Engine::SpriteRenderer>("components: {SpriteRenderer: {}}");
    Params args(false, 1.0);
    args.timeModular = EaseUtil::BackOut;
    TweenColor(&image, Color::Clear(), args);
    TweenColor(&sprite, Color::Black(), {true, 1.0});
    Step(30);
    // BackOut at one half is about 1.0877, so alpha falling from 1 to 0 stands at 1 - 1.0877.
    // Clamping colours during the tween would break this.
    EXPECT_NEAR(image.GetColor().a, -0.0877f, 1e-3f);
    // The yoyo is at its far point after half its duration and is back at its original white at
    // the end.
    EXPECT_NEAR(sprite.GetColor().r, 0.0f, 1e-3f);
    Step(31);
    EXPECT_EQ(image.GetColor(), Color::Clear());
    EXPECT_EQ(sprite.GetColor(), Color::White());
}

TEST(EaseUtil, EachEaseRunsFromZeroToOneAndEachOutMirrorsItsIn) {
    for (const auto& [name, type] : Engine::EnumMembers<EaseType>()) {
        EXPECT_NEAR(EaseUtil::Interpolate(type, 0), 0, 1e-3f) << name;
        EXPECT_NEAR(EaseUtil::Interpolate(type, 1), 1, 1e-3f) << name;
        if (name.ends_with("In")) {
            // Relies on the order of the enum: the member after a name ending in In must be its
            // Out partner.
            const auto out = static_cast<EaseType>(static_cast<int>(type) + 1);
            EXPECT_NEAR(EaseUtil::Interpolate(type, 0.3f), 1 - EaseUtil::Interpolate(out, 0.7f), 1e-5f) << name;
        }
    }
    // The formula gives 2^-10 here and not 0, which is why the end checks above allow 1e-3.
    EXPECT_EQ(EaseUtil::ExpoIn(0), 0.0009765625f);
    EXPECT_NEAR(EaseUtil::ElasticOut(1), 1.00049f, 1e-5f);
    EXPECT_NEAR(EaseUtil::BounceOut(0.5f), 0.7656f, 1e-4f);
    // The second ease takes over at 0.2. The rest is (0.6 - 0.2) / 0.8 = 0.5 done, QuadIn makes
    // that 0.25, and 0.2 + 0.8 * 0.25 = 0.4.
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(EaseType::Linear, EaseType::QuadIn, 0.6f, 0.2f), 0.4f);
}

TEST(EaseUtil, SamplesACurveAtStepsOfOneOverTheKeyCount) {
    const auto key = [](float time, float value) { return testing::FieldsAre(time, value, 0, 0); };
    Engine::Curve curve;
    EaseUtil::ToAnimationCurve(&curve, EaseType::QuadIn, 4);
    // Four keys at steps of 1/4 would end at 0.75; the last one is put at 1 instead, so the curve
    // always reaches its end.
    EXPECT_THAT(curve.Keys(), testing::ElementsAre(key(0, 0), key(0.25f, 0.0625f), key(0.5f, 0.25f), key(1, 1)));
    // Even a count of 0 yields the two end keys.
    EaseUtil::ToAnimationCurve(&curve, EaseType::QuadIn, EaseType::QuadOut, 0);
    EXPECT_THAT(curve.Keys(), testing::ElementsAre(key(0, 0), key(1, 1)));
}

}  // namespace
}  // namespace Quillane
