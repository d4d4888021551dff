/*
 * Checks that the creature templates carry what the game relies on, and that their animator
 * controllers behave under conflicting input. Tables of needs list, for each role, the animator
 * parameters, the clip events per state and the named child objects. The first test loads each
 * template without spawning it and compares it with its role's table, descending from character to
 * model to controller. The other tests spawn one creature, set parameters, step time and look at
 * the state it is in. An event list must match exactly, so adding or reordering events in a clip
 * means updating its table too.
 */
#include "data/kinds/egg_type.h"
#include "data/kinds/enemy_type.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/skinned_renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "support/engine_fixture.h"

namespace {

using namespace Engine;
using Names = std::vector<std::string>;
using enum EAnimatorParameter;

/// What the game's code expects of the models in one role.
struct Needs {
    // Parameters are matched by kind as well as name, so a Bool turned into a Trigger fails.
    std::vector<std::pair<std::string, EAnimatorParameter>> parameters{};
    /// For each state, the events that every one of its clips must send, in order.
    std::vector<std::pair<std::string, Names>> events{};
    // Paths are looked up from the object under test, which for a gun is the gun itself and not
    // the character.
    Names points{};
};

// States left out of a table, such as those for moving or waking, have no demands made on their
// events.
const Needs PLAYER{{{"MoveSpeed", Float},
                    {"Attack", Bool},
                    {"AttackStart", Trigger},
                    {"AttackValue", Float},
                    {"AttackSpeed", Float},
                    {"Damaged", Trigger},
                    {"Die", Trigger},
                    {"Alive", Trigger},
                    {"WakeUp", Trigger},
                    {"IsCarry", Bool}},
                   {{"Attack", {"OnTriggerHit", "OnTriggerAttackDone"}},
                    {"Attack2", {"OnTriggerHit", "OnTriggerAttackDone"}},
                    {"Attack3", {"OnTriggerHit", "OnTriggerAttackDone"}},
                    {"Die", {"OnTriggerDie", "OnTriggerDieDone"}}},
                   {"Armature/Effect", "Armature/Egg"}};

const Needs ALLY{{{"MoveSpeed", Float},
                  {"Attack", Bool},
                  {"AttackStart", Trigger},
                  {"AttackValue", Float},
                  {"AttackSpeed", Float},
                  {"Damaged", Trigger},
                  {"Skill", Bool},
                  {"SkillValue", Float}},
                 {{"Attack", {"OnTriggerHit", "OnTriggerAttackDone"}},
                  {"Attack2", {"OnTriggerHit", "OnTriggerAttackDone"}},
                  {"Skill", {"OnTriggerSkill", "OnTriggerSkillDone"}}},
                 {"Armature/Effect", "Armature/FireBreath"}};

// This must stay above ENEMY and CHAMPION, which copy it while the file's globals are initialised
// from top to bottom.
const std::vector<std::string> ENEMY_POINTS{"Armature/Effect", "Armature/Center", "Armature/Pointer",
                                            "Armature/Muzzle"};

const Needs ENEMY{{{"MoveSpeed", Float},
                   {"Idle", Float},
                   {"Attack", Bool},
                   {"AttackStart", Trigger},
                   {"Damaged", Trigger},
                   {"Die", Trigger}},
                  {{"Attack", {"OnTriggerHit"}}, {"Die", {"OnTriggerDie", "OnTriggerDieDone"}}},
                  ENEMY_POINTS};

// A champion has a Bool and a state of the same name for each pattern. An empty event list is
// still a demand: the Lunge and Breath states must exist and their clips must send nothing.
const Needs CHAMPION{{{"MoveSpeed", Float},
                      {"Idle", Float},
                      {"Damaged", Trigger},
                      {"Die", Trigger},
                      {"StartBattle", Trigger},
                      {"EndBattle", Trigger},
                      {"Lunge", Bool},
                      {"Slam", Bool},
                      {"Spin", Bool},
                      {"Breath", Bool}},
                     {{"Die", {"OnTriggerDie", "OnTriggerDieDone"}},
                      {"Lunge", {}},
                      {"Slam", {"Play"}},
                      {"Spin", {"Play"}},
                      {"Breath", {}}},
                     ENEMY_POINTS};

const Needs GUN{
    {{"Shoot", Bool}, {"FireSpeed", Float}}, {{"Shoot", {"OnTriggerShoot", "OnTriggerShootDone"}}}, {"Muzzle"}};

// With no states or points listed, only the parameters and the presence of the clips are checked.
const Needs PREVIEW{{{"Idle", Trigger}, {"Roar", Trigger}}};

/// An egg's clips move its parts, and have no model's clip beneath them.
const Needs EGG{{{"ReadyBorn", Bool}, {"Born", Trigger}}, {{"Born", {"Play", "Play", "OnTriggerBornDone"}}}};

class CreatureTemplatesTest : public Testing::EngineFixture {
protected:
    /// Without a model, every clip must be a property clip.
    static void ExpectPlays(const AnimatorController& controller, const Model* model, const Needs& needs) {
        for (const auto& [name, kind] : needs.parameters) {
            const int index = controller.FindParameter(name);
            EXPECT_TRUE(index != AnimatorController::NONE && controller.parameters[index].kind == kind) << name;
        }
        for (const auto& [state, expected] : needs.events) {
            const int index = controller.FindState(state);
            // A missing state ends this helper at once, since its index could not be used below.
            // The remaining states and the clip check are then skipped, but the calling test goes
            // on.
            ASSERT_NE(index, AnimatorController::NONE) << state;
            // A state may choose between several clips, and each of them has to send the full
            // list, or the outcome would depend on which one plays.
            for (const auto& option : controller.states[index].options) {
                Names sent;
                for (const ClipEvent& event : controller.clips[option.clip].events) sent.push_back(event.method);
                EXPECT_EQ(sent, expected) << state;
            }
        }
        // A clip that the model lacks would silently show the rest pose.
        for (const AnimatorController::Clip& clip : controller.clips) {
            // A clip named "none" is exempt, as it stands for no motion and needs neither a
            // model's clip nor properties.
            EXPECT_TRUE(clip.name == "none" ||
                        (model ? model->FindClip(clip.name) != nullptr : clip.properties != nullptr))
                << clip.name;
        }
    }

    static void ExpectMeets(const SceneObject* root, const Needs& needs) {
        ASSERT_TRUE(root);
        // The true includes inactive children, so parts that start hidden are found as well.
        const auto* animator = root->GetComponentInChildren<Animator>(true);
        const auto* renderer = root->GetComponentInChildren<SkinnedRenderer>(true);
        ASSERT_TRUE(animator && animator->Controller() && renderer && renderer->GetModel());
        ExpectPlays(*animator->Controller(), renderer->GetModel().get(), needs);
        for (const std::string& point : needs.points) EXPECT_TRUE(root->Find(point)) << point;
    }

    /// `name` is below both Creatures/ and Thumbnails/.
    static void ExpectCharacter(const std::string& name, const Needs& needs) {
        SCOPED_TRACE(name);
        // A fatal failure inside ExpectMeets returns only from there, so the thumbnail is still
        // checked.
        ExpectMeets(Resources::LoadTemplate("Creatures/" + name), needs);
        EXPECT_TRUE(Resources::Load<Sprite>("Thumbnails/" + name));
    }

    Animator& SpawnModel(const std::string& name) {
        Animator& animator = Spawn<Animator>("from: Creatures/" + name);
        Step();
        return animator;
    }

    static bool IsIn(Animator& animator, const char* state) {
        return animator.CurrentState().nameHash == Animator::StringToHash(state);
    }
};

TEST_F(CreatureTemplatesTest, EveryCharacterHasWhatItsRoleNeeds) {
    for (int tier = 1; tier <= 5; ++tier) {
        const std::string name = fmt::format("Player/Tier{}", tier);
        ExpectCharacter(name, PLAYER);
        // Only tiers 3 to 5 carry guns, one on each side, and each gun has an animator and model
        // of its own.
        if (tier < 3) continue;
        for (const char* gun : {"Armature/MountR/Gun", "Armature/MountL/Gun"}) {
            SCOPED_TRACE(name + " " + gun);
            ExpectMeets(Resources::LoadTemplate("Creatures/" + name)->Find(gun), GUN);
        }
    }

    const auto preview = Resources::Load<AnimatorController>("Creatures/Controllers/AllyPreview");
    ASSERT_TRUE(preview);
    for (int rarity = 1; rarity <= 5; ++rarity) {
        for (int number = 1; number <= 3; ++number) {
            // Rarity 3 and number 2 give "Ally/302".
            const std::string name = fmt::format("Ally/{}0{}", rarity, number);
            // The test stops here if the ally's template or its parts are missing, because the
            // lines below dereference them without a check.
            ASSERT_NO_FATAL_FAILURE(ExpectCharacter(name, ALLY));
            const SceneObject& ally = *Resources::LoadTemplate("Creatures/" + name);
            // All allies share the one preview controller, so each ally's model must contain every
            // clip it names.
            ExpectPlays(*preview, ally.GetComponentInChildren<SkinnedRenderer>(true)->GetModel().get(), PREVIEW);
        }
    }

    for (const auto& kind : EnumMembers<Tarnwick::EEnemyType>()) {
        if (kind.value == Tarnwick::EEnemyType::Unknown) continue;
        const std::string name = fmt::format("Enemy/{}", static_cast<int>(kind.value));
        // A child named "Warning" is what marks an enemy as a champion. Adding or removing it
        // changes which table the enemy is held to.
        ExpectCharacter(name, Resources::LoadTemplate("Creatures/" + name)->Find("Warning") ? CHAMPION : ENEMY);
    }
    // Empty needs still demand an animator with a controller, a model holding all its clips, and a
    // thumbnail.
    for (int number = 1; number <= 8; ++number) ExpectCharacter(fmt::format("Npc/{}", number), {});
    for (const auto& kind : EnumMembers<Tarnwick::EEggType>()) {
        // The tutorial's egg is shown as a bronze one.
        if (kind.value == Tarnwick::EEggType::Unknown || kind.value == Tarnwick::EEggType::Tutorial) continue;
        const SceneObject* egg = Resources::LoadTemplate(fmt::format("Egg/Model/Egg_{}", kind.name));
        ASSERT_TRUE(egg) << kind.name;
        const auto* animator = egg->GetComponent<Animator>();
        ASSERT_TRUE(animator && animator->Controller()) << kind.name;
        // Passing no model makes ExpectPlays demand property clips instead of looking names up in
        // a model.
        ExpectPlays(*animator->Controller(), nullptr, EGG);
    }
    for (int level = 1; level <= 15; ++level) {
        EXPECT_TRUE(Resources::Load<Material>(fmt::format("Creatures/Player/Skins/Level{}", level))) << level;
    }
}

TEST_F(CreatureTemplatesTest, AnEnemySwingsOncePerTriggerAndAHitCutsNeitherSwingNorDeath) {
    Animator& enemy = SpawnModel("Enemy/108");
    enemy.SetBool("Attack", true);
    enemy.SetTrigger("AttackStart");
    Step(5);
    // The hit lands five frames into the swing, and the enemy must still be in Attack five frames
    // later.
    enemy.SetTrigger("Damaged");
    Step(5);
    EXPECT_TRUE(IsIn(enemy, "Attack"));

    StepSeconds(1);
    // Attack is still true, yet no second swing may begin, because each one needs a fresh
    // AttackStart. The expectation is false since the awaited state must not come.
    EXPECT_FALSE(StepUntil([&] { return IsIn(enemy, "Attack"); }, 2));

    enemy.SetTrigger("Die");
    Step(5);
    // Every input that could draw the enemy out of Die is set while it is dying, and none may do
    // so.
    enemy.SetTrigger("Damaged");
    enemy.SetTrigger("AttackStart");
    enemy.SetFloat("MoveSpeed", 2);
    EXPECT_FALSE(StepUntil([&] { return !IsIn(enemy, "Die"); }, 2));
}

TEST_F(CreatureTemplatesTest, APatternIsHeldPastItsEndAndLeftAtOnce) {
    Animator& dragon = SpawnModel("Enemy/400");
    for (const char* pattern : {"Lunge", "Slam", "Spin", "Breath"}) {
        dragon.SetBool(pattern, true);
        StepSeconds(2.5);
        EXPECT_TRUE(IsIn(dragon, pattern)) << pattern;
        // A normalized time of 1 is one full pass of the clip, so this shows that the pattern has
        // played out and the state is still held by its Bool.
        EXPECT_GT(dragon.CurrentState().normalizedTime, 0.99f) << pattern;

        dragon.SetBool(pattern, false);
        // A single frame is allowed for leaving, so a blend that keeps the pattern as the current
        // state any longer would fail.
        Step();
        EXPECT_FALSE(IsIn(dragon, pattern)) << pattern;
    }
}

TEST_F(CreatureTemplatesTest, ThePlayerStaysDownUntilRevived) {
    Animator& player = SpawnModel("Player/Tier3");
    player.SetBool("Attack", true);
    Step(5);
    player.SetTrigger("Die");
    // Both triggers are set in the same frame, with Attack still held, and death has to win over
    // the hit.
    player.SetTrigger("Damaged");
    player.SetFloat("MoveSpeed", 8);
    StepSeconds(2);
    EXPECT_TRUE(IsIn(player, "Die"));

    player.SetBool("Attack", false);
    // MoveSpeed is still 8 from before, so reaching Idle shows that reviving does not lead
    // straight into the run.
    player.SetTrigger("Alive");
    Step(5);
    EXPECT_TRUE(IsIn(player, "Idle")) << "it does not run on the spot";
}

}  // namespace
