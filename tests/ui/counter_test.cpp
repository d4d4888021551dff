/*
 * Checks that currency counters end on the right amount, whether they show a change at once or
 * count up while icons fly in. Tests change the currency or call Refresh, step frames, then read
 * the label text and the icons in use. The effector fixture plays bursts directly and records the
 * landing times handed to its callback. Checks made without a step in between see what a change
 * does immediately, while those after stepping see how the animation ends.
 */
#include <limits>

#include "data/save/user.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "session/economy/currency_manager.h"
#include "support/engine_fixture.h"
#include "support/screenshot.h"
#include "ui/counters/currency_effector.h"
#include "ui/counters/currency_particle.h"
#include "ui/counters/gem_hud.h"
#include "ui/counters/meat_hud.h"

namespace Tarnwick {
namespace {

using namespace Engine;

// Idle pooled icons are children of the owner too, so those not in use are dropped from the
// result.
std::vector<CurrencyParticle*> FlyingIcons(const Component& owner) {
    auto icons = owner.GetObject().GetComponentsInChildren<CurrencyParticle>();
    std::erase_if(icons, [](const CurrencyParticle* icon) { return !icon->IsUsed(); });
    return icons;
}

std::string Shown(const Component& counter) {
    return counter.GetObject().GetComponentInChildren<Label>()->GetText();
}

class CounterTest : public Testing::EngineFixture {
protected:
    // The canvas member is spawned before this body runs, since member initializers come first.
    CounterTest() { Quillane::User::Init(); }

    // Tests that spawn two counters rely on the order: the later one gets the icons, the earlier
    // one shows changes at once.
    MeatHUD& SpawnMeat() {
        auto& counter = Spawn<MeatHUD>("{from: UI/Counters/Meat}", &canvas);
        Step();
        MeatHUD::EnableUseAbsorbFxAll(true);
        return counter;
    }
    static void AddMeat(int amount) { CurrencyManager::AddCurrencyAmount(ECurrencyType::Meat, amount, false, false); }

    Transform& canvas = Spawn("components: {Canvas: {}}").GetTransform();
};

TEST_F(CounterTest, TheCounterEnabledLastCountsUpAsItsIconsLand) {
    MeatHUD& behind = SpawnMeat();
    MeatHUD& front = SpawnMeat();
    MeatHUD::SetSpreadQuestPosAll({100, 200, 0});
    AddMeat(10);
    EXPECT_EQ(Shown(behind), "10");
    EXPECT_TRUE(FlyingIcons(behind).empty());
    ASSERT_EQ(FlyingIcons(front).size(), 8U);
    EXPECT_LT(glm::distance(FlyingIcons(front)[0]->GetTransform().Position(), Vector3(100, 200, 0)), 0.01f);

    // Fewer than eight means the first icon has landed. The count starts from there, so the text
    // is still 0, and it passes 5 while other icons are in the air.
    ASSERT_TRUE(StepUntil([&] { return FlyingIcons(front).size() < 8; }));
    EXPECT_EQ(Shown(front), "0");
    ASSERT_TRUE(StepUntil([&] { return Shown(front) == "5"; }));
    EXPECT_FALSE(FlyingIcons(front).empty());
    StepSeconds(0.5);
    EXPECT_EQ(Shown(front), "10");

    // With the front counter inactive, the one behind takes over the icons.
    front.GetObject().SetActive(false);
    AddMeat(1000);
    EXPECT_EQ(FlyingIcons(behind).size(), 10U) << "the meat counter's most icons for one gain";
}

TEST_F(CounterTest, IconsCanStartOverAPointOfTheWorld) {
    const auto& camera = Spawn<Camera>("{position: [0, 40, -40], rotation: [45, 0, 0], components: {Camera: {}}}");
    const Vector3 point{5, 0, -9};
    MeatHUD& counter = SpawnMeat();
    counter.SetSpreadPoint_FromWorld(point, camera, canvas.GetObject().GetRectTransform());
    // A gain of 1 launches a single icon, and with no step afterwards it still sits at its
    // starting point.
    AddMeat(1);
    ASSERT_EQ(FlyingIcons(counter).size(), 1U);
    const Vector2 start = FlyingIcons(counter)[0]->GetTransform().Position();
    EXPECT_LT(glm::distance(start, Vector2(camera.WorldToScreenPoint(point))), 0.01f);
}

TEST_F(CounterTest, EveryChangeWithinAFrameIsShown) {
    MeatHUD& behind = SpawnMeat();
    MeatHUD& front = SpawnMeat();
    AddMeat(100);
    AddMeat(-30);
    AddMeat(5);
    // 100 - 30 + 5 = 75, read before any frame has passed.
    EXPECT_EQ(Shown(behind), "75");
    StepSeconds(2);
    EXPECT_EQ(Shown(front), "75");
}

TEST_F(CounterTest, AFallDuringACountUpShowsAtOnce) {
    AddMeat(500);
    MeatHUD& counter = SpawnMeat();
    // The target becomes 600 while the text still reads 500. The loss of 50 is taken off both: 450
    // is shown at once, and the count ends at 550.
    AddMeat(100);
    Step();
    AddMeat(-50);
    EXPECT_EQ(Shown(counter), "450");
    StepSeconds(2);
    EXPECT_EQ(Shown(counter), "550");
}

TEST_F(CounterTest, ComingBackOnScreenDropsWhatWasInFlight) {
    MeatHUD& counter = SpawnMeat();
    AddMeat(40);
    Step(5);
    counter.GetObject().SetActive(false);
    AddMeat(2);
    counter.GetObject().SetActive(true);
    EXPECT_EQ(Shown(counter), "42");
    EXPECT_TRUE(FlyingIcons(counter).empty());
    // Icons launched before the counter was hidden must not land late and change the 42.
    StepSeconds(2);
    EXPECT_EQ(Shown(counter), "42");
}

TEST_F(CounterTest, SurvivesTheEndsOfTheRangeAndAnInactiveEffect) {
    MeatHUD& counter = SpawnMeat();
    counter.GetObject().Find("Burst")->SetActive(false);
    // 2147483647 is cut to 2.14b, not rounded up to 2.15b. The drop to the minimum that follows
    // spans more than an int can hold, and a negative amount shows as 0.
    counter.Refresh(std::numeric_limits<int>::max(), false);
    StepSeconds(0.3);
    EXPECT_EQ(Shown(counter), "2.14b");
    counter.Refresh(std::numeric_limits<int>::min(), false);
    EXPECT_EQ(Shown(counter), "0");
    counter.Refresh(7, false);
    EXPECT_EQ(Shown(counter), "7");
}

TEST_F(CounterTest, OnlyTheFirstStaticGemCounterIsRegistered) {
    GemHUD& plain = Spawn<GemHUD>("{from: UI/Counters/Gem}", &canvas);
    const auto spawnStatic = [&] {
        return &Spawn<GemHUD>("{from: UI/Counters/Gem, components: {GemHUD: {_isStatic: true}}}", &canvas);
    };
    GemHUD* first = spawnStatic();
    GemHUD* second = spawnStatic();
    for (GemHUD* counter : {&plain, first, second}) counter->Init({});
    EXPECT_TRUE(plain.UseAbsorbFx() && !first->UseAbsorbFx() && second->UseAbsorbFx());

    // The second counter used the effect until now, so the false below shows that its new Init
    // took the place the first one left.
    Destroy(&first->GetObject());
    Step();
    GemHUD::EnableUseAbsorbFx(true);
    second->Init({});
    EXPECT_FALSE(second->UseAbsorbFx());
}

TEST_F(CounterTest, AnIdleHudIsNotLaidOutOrMeshedAgain) {
    for (const char* view : {"TopUIView", "CargoPanel", "Joystick", "TextView", "DamageView", "FadeInOutView"}) {
        // Doubled braces are literal in fmt, giving for example {from: UI/Hud/Joystick}.
        Spawn(fmt::format("{{from: UI/Hud/{}}}", view), &canvas);
    }
    Step();
    MeatHUD::EnableUseAbsorbFxAll(true);
    AddMeat(50);
    StepSeconds(2);
    // Drawing once before reading the count keeps rebuilds left over from the gain out of the
    // comparison.
    Testing::Screenshot();
    const int rebuilds = Global<UISystem>().RebuildCount();
    StepSeconds(1);
    Testing::Screenshot();
    EXPECT_EQ(Global<UISystem>().RebuildCount(), rebuilds);
}

/// A counter that is told its value by the test.
template <class Base, class Value>
class WideCounter : public Base {
public:
    Value shown = 0;

private:
    // With no events and a stored value of 0, only the test's Refresh calls move the counter.
    void RegistEvent(const Handler<Value>&) override {}
    void UnregistEvent(const Handler<Value>&) override {}
    Value GetCurrencyValue_FromUserData() const override { return 0; }
    void _ApplyValue_ForUI(Value value) override { shown = value; }
};

TEST_F(CounterTest, WideCountersCountUpBeyondThirtyTwoBits) {
    auto* wide = canvas.GetObject().AddComponent<WideCounter<CurrencyHUDBase_Long, std::int64_t>>();
    auto* big = canvas.GetObject().AddComponent<WideCounter<CurrencyHUDBase_BigInt, BigInteger>>();
    // A double cannot hold the final + 1 at this size, so the exact match at the end fails if the
    // last value comes from floating-point scaling.
    const BigInteger huge = BigInteger::Pow(10, 30) + 1;
    wide->Refresh(std::int64_t{1} << 40, false);
    big->Refresh(huge, false);
    Step(8);
    EXPECT_TRUE(big->shown > huge / 3 && big->shown < huge * 2 / 3) << big->shown.ToString();
    Step(10);
    EXPECT_EQ(wide->shown, std::int64_t{1} << 40);
    EXPECT_EQ(big->shown.ToString(), huge.ToString());
}

class EffectorTest : public CounterTest {
protected:
    // Empty fields yield {CurrencyEffector: {}}, which overrides nothing in the template.
    CurrencyEffector& SpawnEffector(std::string_view fields) {
        auto& effector = Spawn<CurrencyEffector>(
            fmt::format("{{from: UI/Counters/Burst, components: {{CurrencyEffector: {{{}}}}}}}", fields), &canvas);
        effector.Init();
        return effector;
    }
    // The callback captures the fixture and appends to reports, which all effectors of a test
    // share.
    CurrencyEffector::OnPlayAbsorb Record() {
        return [this](float first, float last) { reports.emplace_back(first, last); };
    }

    std::vector<Vector2> reports;
};

TEST_F(EffectorTest, ReportsWhenItsIconsWillLand) {
    CurrencyEffector& effector = SpawnEffector("");
    int landed = 0;
    int landedAtFinish = 0;
    effector.OnAbsorbParticle.Add(this, [&] { ++landed; });
    effector.Play(0, Record());
    effector.Play(1, Record());
    StepSeconds(1.5);
    // The burst of 0 reports nothing, so two reports remain. A lone icon is both first and last,
    // hence the equal pair, while twelve spread from 0.3 to 0.7. The finish callback runs after
    // all 1 + 12 icons have landed.
    effector.Play(12, Record(), [&] { landedAtFinish = landed; }, nullptr);
    StepSeconds(1.5);
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_LT(glm::distance(reports[0], Vector2(0.7f, 0.7f)), 1e-5f);
    EXPECT_LT(glm::distance(reports[1], Vector2(0.3f, 0.7f)), 1e-5f);
    EXPECT_EQ(landedAtFinish, 13);

    effector.Play(5, Record());
    // Hiding the icons cancels the pending report as well as the landings, so both totals stay as
    // they were.
    effector.HideAllParticle();
    StepSeconds(1.5);
    EXPECT_EQ(reports.size(), 2U);
    EXPECT_EQ(landed, 13);
}

TEST_F(EffectorTest, GrowsInStepsUpToItsLimit) {
    auto& effector = SpawnEffector("_particleCount: 0, _autoGenerateCount: 4, _autoGenerateMaxCount: 10");
    const auto poolSize = [&] { return effector.GetObject().GetComponentsInChildren<CurrencyParticle>().size(); };
    // Five icons need two steps of 4, so the pool holds 8. The burst of 30 can then only raise it
    // to the limit of 10, and with five already flying just five more start.
    effector.Play(5, Record());
    EXPECT_EQ(poolSize(), 8U);
    EXPECT_EQ(FlyingIcons(effector).size(), 5U);
    effector.Play(30, Record());
    EXPECT_EQ(FlyingIcons(effector).size(), 10U);
    EXPECT_TRUE(reports.empty());

    // No icon is free and the pool is full, so the callback gets 0, 0 without waiting for a frame.
    // An effector with a null origin answers the same way.
    effector.Play(1, Record());
    SpawnEffector("_particleOrigin: ~").Play(3, Record());
    EXPECT_THAT(reports, ::testing::ElementsAre(Vector2(0), Vector2(0)));
}

}  // namespace
}  // namespace Tarnwick
