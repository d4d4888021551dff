/*
 * Checks the session's shared services: pools of objects and effects, arena triggers, the queue of
 * presentations, sound, haptics and the ground timer. Most are reached through static calls, so
 * the suites get by on the engine fixture and on small templates spawned or written on the spot.
 * Where no step stands between an act and its check, the effect has to come within the call
 * itself.
 */
#include <gmock/gmock.h>

#include "characters/character_base.h"
#include "data/audio/audio_manager.h"
#include "engine/core/preferences.h"
#include "engine/ui/label.h"
#include "session/audio/audio_helper.h"
#include "session/audio/haptic_helper.h"
#include "session/pools/effect_pool.h"
#include "session/pools/ingame_object_pool.h"
#include "session/props/ground_timer.h"
#include "session/screen_manager.h"
#include "session/triggers/boss_area.h"
#include "session/triggers/trigger_receiver.h"
#include "support/engine_fixture.h"

namespace Tarnwick {

namespace {

using namespace Engine;

class Pools : public Testing::EngineFixture {
protected:
    static constexpr auto AMBER = EIngameObjectType::Pool_Amber;

    // The templates must be written before Init, which loads them. The names in kinds go unchanged
    // into a YAML list, and only Pool_Amber is given a template here.
    void Stock(std::string_view kinds) {
        WriteAsset("Pool/IngameObject/IngameObjectPool.yaml",
                   fmt::format("components: {{IngameObjectPool: {{ingameObjectTypes: [{}]}}}}", kinds));
        WriteAsset("Pool/IngameObject/Pool_Amber.yaml", R"(
components: {IngameObjectPoolElement: {prefab: Item, capacity: 2}}
children: [{name: Item, active: false, components: {IngameObject: {objectType: Pool_Amber}}}]
)");
        IngameObjectPool::Init();
    }
};

TEST_F(Pools, GrowByOneAndTakeItemsBackAtTheirOwnSize) {
    EXPECT_EQ(IngameObjectPool::Get(AMBER), nullptr);
    Stock("Pool_Amber");
    // A braced list is evaluated from left to right, so items[2] is the third one taken. The
    // template holds 2, so the pool had to grow, and by one: 3, not a doubled 4.
    const std::array items{IngameObjectPool::Get(AMBER), IngameObjectPool::Get(AMBER), IngameObjectPool::Get(AMBER)};
    Transform* shelf = items[2]->GetTransform().Parent();
    EXPECT_EQ(shelf->GetComponent<IngameObjectPoolElement>()->Capacity(), 3);

    // A parent of scale 3 must leave no mark on the item. Return hides it, hangs it on its shelf
    // again at local scale one, and the next Get hands out the same item.
    items[1]->GetTransform().SetParent(&Spawn("scale: 3").GetTransform(), false);
    items[1]->Return();
    EXPECT_FALSE(items[1]->GetObject().IsActiveSelf());
    EXPECT_EQ(items[1]->GetTransform().Parent(), shelf);
    EXPECT_EQ(items[1]->GetTransform().LocalScale(), Math::ONE);
    EXPECT_EQ(IngameObjectPool::Get(AMBER), items[1]);

    const Ref out = items[0];
    IngameObjectPool::Release();
    Step();
    EXPECT_FALSE(out);
}

// Pool_Amber, listed before the unknown name, is served. Pool_Gem, listed after it, has no
// element, so Get gives null.
TEST_F(Pools, StopAtAKindWithoutATemplate) {
    ExpectError("prefab이 존재하지 않습니다. Path : Pool/IngameObject/Unknown");
    ExpectError("Pool_Gem에 해당하는 element가 존재하지 않습니다.");
    Stock("Pool_Amber, Unknown, Pool_Gem");
    EXPECT_NE(IngameObjectPool::Get(AMBER), nullptr);
    EXPECT_EQ(IngameObjectPool::Get(EIngameObjectType::Pool_Gem), nullptr);
}

TEST_F(Pools, EveryShippedEffectReturnsByItself) {
    EffectPool::Init();
    for (const auto& [name, type] : EnumMembers<EEffectType>().subspan(1)) {
        EffectObject* effect = EffectPool::Get(type);
        effect->Play();
        Step(3);
        EXPECT_TRUE(effect->GetObject().IsActiveSelf()) << name;

        effect->Stop();
        EXPECT_TRUE(StepUntil([&] { return !effect->GetObject().IsActiveSelf(); }, 4)) << name;
        EXPECT_EQ(EffectPool::Get(type), effect) << name;
    }
}

using Triggers = Testing::EngineFixture;

// The enemy's layer is not in the mask, so three bodies inside count as two, and the second player
// body raises no second "in". When one leaves, the count is still 1, yet "out" has been heard.
TEST_F(Triggers, AnArenaHearsOnlyItsLayersAndOnceAVisit) {
    std::string heard;
    BossArea::OnEnter().Add(this, [&] { heard += "in "; });
    BossArea::OnExit().Add(this, [&] { heard += "out "; });
    const auto& relay = Spawn<TriggerReceiver>(R"(
layer: Sensor
components: {SphereCollider: {isTrigger: true, radius: 5}, TriggerReceiver: {layerMask: Player}, BossArea: {triggerReceiver: .}}
)");
    Step();

    Spawn("{layer: Enemy, components: {SphereCollider: {}}}");
    SceneObject& first = Spawn("{layer: Player, components: {SphereCollider: {}}}");
    Spawn("{layer: Player, components: {SphereCollider: {}}}");
    Step(3);
    EXPECT_EQ(relay.InCount(), 2);
    EXPECT_TRUE(BossArea::IsEnter());

    first.GetTransform().SetPosition({50, 0, 0});
    Step(3);
    EXPECT_EQ(relay.InCount(), 1);
    EXPECT_EQ(heard, "in out ");
}

using Presentations = Testing::EngineFixture;

TEST_F(Presentations, PlayInTurnWithCombatFrozen) {
    std::string order;
    std::function<void()> finishFirst;
    ScreenManager::ReserveDirecting([&](auto done) { finishFirst = done; });
    // Calling done() starts the next presentation before this one returns, so 'c' comes ahead of
    // 'b'. The 40 characters of name are read after that call, so the queue must keep this closure
    // alive until it has returned.
    ScreenManager::ReserveDirecting([&order, name = std::string(40, 'b')](auto done) {
        done();
        order += name.front();
    });
    // The closing false leaves combat running during this presentation; '?' would mean that it was
    // still frozen.
    ScreenManager::ReserveDirecting(
        [&](auto done) {
            order += CharacterBase::CanDamage() ? 'c' : '?';
            done();
        },
        false);
    EXPECT_TRUE(ScreenManager::IsPlaying());
    EXPECT_FALSE(CharacterBase::CanDamage());
    EXPECT_EQ(order, "");

    finishFirst();
    EXPECT_EQ(order, "cb");
    EXPECT_FALSE(ScreenManager::IsPlaying());
    EXPECT_TRUE(CharacterBase::CanDamage());
}

using Sound = Testing::EngineFixture;

TEST_F(Sound, EveryNameHasAClip) {
    for (const auto& [text, name] : EnumMembers<AudioName>()) {
        EXPECT_EQ(AudioHelper::PlaySFX(name).IsPlaying(), name != AudioName::None) << text;
    }
}

TEST_F(Sound, OneEffectPlaysAtMostTwentyTimesOver) {
    // The limit counts per name: the twenty-first click is silent while another effect still
    // plays. Two seconds later a click can start again.
    for (int play = 0; play < 20; ++play) ASSERT_TRUE(AudioHelper::PlaySFX(AudioName::Button_Click).IsPlaying());
    EXPECT_FALSE(AudioHelper::PlaySFX(AudioName::Button_Click).IsPlaying());
    EXPECT_TRUE(AudioHelper::PlaySFX(AudioName::Upgrade).IsPlaying());

    StepSeconds(2);
    EXPECT_TRUE(AudioHelper::PlaySFX(AudioName::Button_Click).IsPlaying());
    Quillane::AudioManager::SetIsMuteSFX(true);
    EXPECT_FALSE(AudioHelper::PlaySFX(AudioName::Button_Click).IsPlaying());
}

TEST_F(Sound, HapticsCanBeSwitchedOffBeforeTheyAreFirstRead) {
    struct Motor : HapticMotor {
        void Play(const Vibration&) override { log += "play "; }
        void Stop() override { log += "stop "; }
        std::string log;
    };
    const auto motor = std::make_shared<Motor>();
    Haptics::Attach(motor);

    HapticHelper::SetEnabled(false);
    HapticHelper::PlayOneshot(EHapticPreset::LightImpact);
    EXPECT_EQ(Preferences::GetInt("hh_e", -1), 0);

    HapticHelper::SetEnabled(true);
    HapticHelper::PlayContinuous(HapticHelper::EContinuousType::Default, 1);
    HapticHelper::PlayOneshot(EHapticPreset::LightImpact);
    // The one-shot sent while disabled left no trace. The later one follows a "stop ", so it does
    // not run over the continuous vibration.
    EXPECT_EQ(motor->log, "play stop play ");
}

using Timers = Testing::EngineFixture;

TEST_F(Timers, ShowHoursOnlyWhenThereAreAny) {
    auto& timer = Spawn<GroundTimer>("from: World/GroundTimer");
    const Label& label = *timer.GetObject().GetComponentInChildren<Label>();
    float secondsLeft = 3600;
    // The callback is read afresh at each update, so secondsLeft has to outlive it. At 59.6 the
    // fraction is dropped: "00 : 59", not a rounded "01 : 00".
    timer.Init([&] { return secondsLeft; });
    EXPECT_FALSE(timer.GetObject().IsActiveSelf());

    timer.Show();
    EXPECT_EQ(label.GetText(), "01 : 00 : 00");
    secondsLeft = 59.6f;
    Step();
    EXPECT_EQ(label.GetText(), "00 : 59");
}

}  // namespace

}  // namespace Tarnwick
