#include <fmt/format.h>

#include "characters/attack_data.h"
#include "data/kinds/drop_item_info.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/ui/widgets/field_label.h"
#include "session/camera/tracker.h"
#include "session/pools/ui_pool.h"
#include "support/engine_fixture.h"
#include "support/overlaps.h"
#include "support/screenshot.h"
#include "support/sight.h"
#include "ui/panels/area_marker.h"
#include "ui/panels/enemy_info_panel_pool_obj.h"
#include "ui/panels/enemy_info_view.h"
#include "ui/panels/footboard_timer.h"
#include "ui/panels/navigation_view.h"
#include "ui/texts/damage_text.h"
#include "ui/texts/exp_text.h"
#include "ui/texts/kept_clear.h"
#include "ui/texts/require_level_text.h"
#include "ui/texts/text_view.h"
#include "world/tutorial/onboarding_arrow.h"
#include "world/tutorial/onboarding_manager.h"
#include "world/tutorial/onboarding_message.h"
#include "world/zones/zone_entering_view.h"

namespace Tarnwick {
namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> TextsOf(const SceneObject& object) {
    std::vector<std::string> texts;
    for (const Label* label : object.GetComponentsInChildren<Label>()) texts.push_back(label->GetText());
    return texts;
}

/// The box round the texts and icons drawn within a piece.
std::optional<Rect> DrawnBoxOfPieces(const Transform& root) {
    std::optional<Rect> box;
    for (const Testing::DrawnPiece& piece : Testing::DrawnTextsAndIcons()) {
        if (!piece.object->GetTransform().IsChildOf(root)) continue;
        box = box ? Rect::FromCorners(glm::min(box->Min(), piece.rect.Min()), glm::max(box->Max(), piece.rect.Max()))
                  : piece.rect;
    }
    return box;
}

class FloatingTest : public Testing::EngineFixture {
protected:
    FloatingTest() {
        UIPool::Init();
        texts.Init(&texts.GetRectTransform());
    }

    /// What an enemy carries over its head, as it stands at `at`: its panel, `infoHeight` above, with a gauge, an
    /// attack and a drop.
    EnemyInfoPanelPoolObj& PanelOver(Transform& overhead, Vector3 at, float infoHeight = 0) {
        overhead.SetPosition(at);
        overhead.GetObject().AddComponent<LiftedClear>();
        Transform& info = CreateObject("Info", &overhead)->GetTransform();
        info.SetLocalPosition({0, infoHeight, 0});
        auto& panel = dynamic_cast<EnemyInfoPanelPoolObj&>(*UIPool::Get(EUIPoolType::Pool_EnemyInfoPanel));
        panel.SetParentAndScale(&info, 0.02f);
        panel.GetEnemyInfoView()->SetInfo(0.5f, 3, 12, &drops);
        return panel;
    }

    /// The player's dinosaur at the middle of the field, which the riders keep clear of, with the camera close by.
    SceneObject& DinosaurInView() {
        camera.GetTransform().SetPosition({0, 24, -24});
        SceneObject& dinosaur = Spawn("{from: Creatures/Player/Tier1}");
        KeptClear::Set(&dinosaur);
        return dinosaur;
    }

    Camera& camera = Spawn<Camera>("{position: [0, 40, -40], rotation: [45, 0, 0], components: {Camera: {}}}");
    // Where the game has it, which the screens' check knows as pinned to the field.
    TextView& texts =
        Spawn<TextView>("{name: TextView, from: UI/Hud/TextView}", &CreateObject("RootUI")->GetTransform());
    Transform& target = CreateObject("Target")->GetTransform();
    const std::vector<DropItemInfo> drops{
        DropItemInfo(EDropItemType::Meat, 15, {{EDropItemType::Meat, EDropItemSize::Small, 1}})};
};

TEST_F(FloatingTest, NumbersFollowTheirTargetOutliveItAndGoBackToThePool) {
    AttackData hit;
    hit.SetDamage(1234);
    hit.SetType(EAttackType::Critical_Attack);
    texts.Show_Damage(&target, hit);
    texts.Show_Exp(&target, 12);
    EXPECT_THAT(TextsOf(texts.GetObject()), ElementsAre("1.23k", "+12Exp"));
    const DamageText& damage = *texts.GetObject().GetComponentInChildren<DamageText>();
    const ExpText& exp = *texts.GetObject().GetComponentInChildren<ExpText>();
    EXPECT_EQ(damage.GetComponent<Label>()->GetColor(), DamageText::COLOR_CRITICAL_ATTACK);

    target.SetPosition({6, 0, 0});
    Step();
    const float x = camera.WorldToScreenPoint(target.Position()).x;
    EXPECT_NEAR(damage.Rect().Position().x, x, 3);
    Destroy(&target.GetObject());
    StepSeconds(0.9);
    EXPECT_THAT(TextsOf(texts.GetObject()), ElementsAre("+12Exp"));
    EXPECT_NEAR(exp.Rect().Position().x, x, 0.01f);
    StepSeconds(0.4);
    EXPECT_TRUE(TextsOf(texts.GetObject()).empty());

    texts.Show_Damage(&camera.GetTransform(), AttackData());
    EXPECT_TRUE(damage.GetObject().IsActiveInScene()) << "it is reused";
    EXPECT_EQ(damage.GetComponent<Label>()->GetColor(), DamageText::COLOR_NORMAL_ATTACK);
    EXPECT_EQ(damage.GetComponent<CanvasGroup>()->Alpha(), 1);
}

bool Meet(const Rect& a, const Rect& b) {
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

// A biter that stands just behind the dinosaur, and the dinosaur itself, are hit in one burst, and the biter dies in
// it: every number and the experience fly clear of the dinosaur's body, and none lies on another, from the first
// frame to the last.
TEST_F(FloatingTest, AFlurryOfHitsFansOutAboveThePlayersDinosaurAndNeverOverIt) {
    SceneObject& dinosaur = DinosaurInView();
    Transform& biter = CreateObject("Biter")->GetTransform();
    biter.SetPosition({0.4f, 0, 1});
    Step();
    const std::optional<Rect> drawn = Testing::DrawnBoxOf(dinosaur);
    ASSERT_TRUE(drawn);
    const Rect body = *drawn;
    ASSERT_GT(body.height, 40) << "the dinosaur fills enough of the screen to be hidden";

    AttackData hit;
    for (const int damage : {8, 5, 12, 3}) {
        hit.SetDamage(damage);
        hit.SetType(damage == 12 ? EAttackType::Critical_Attack : EAttackType::Normal_Attack);
        texts.Show_Damage(&dinosaur.GetTransform(), hit);
        texts.Show_Damage(&biter, hit);
        Step(3);
    }
    // The last bite kills the biter: its number and the experience that it gave come at once, and the bites go on.
    texts.Show_Damage(&biter, hit);
    texts.Show_Exp(&biter, 3);
    for (int bite = 0; bite < 3; ++bite) {
        Step(3);
        texts.Show_Damage(&biter, hit);
    }
    int frames = 0;
    for (; frames < 90; ++frames) {
        std::vector<Testing::DrawnPiece> numbers = Testing::DrawnTextsAndIcons();
        std::erase_if(numbers, [](const Testing::DrawnPiece& piece) { return !piece.isText; });
        if (numbers.empty()) break;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            EXPECT_FALSE(Meet(numbers[i].rect, body)) << "frame " << frames << ": " << numbers[i].path;
            for (std::size_t j = i + 1; j < numbers.size(); ++j)
                EXPECT_FALSE(Meet(numbers[i].rect, numbers[j].rect)) << "frame " << frames;
        }
        Step();
    }
    EXPECT_GT(frames, 20) << "the numbers were seen in flight";
}

// An enemy as big as the dinosaur that fights it from just behind has its panel and the mark that it has seen the
// dinosaur over its head, where the camera would show them over the dinosaur's: together they stand above the dinosaur
// instead, beside the enemy's own head, and go back to their places once it has stepped away. A small biter's would
// have to climb far above its head, where they would read as nobody's: they hide instead, and the dinosaur is seen.
TEST_F(FloatingTest, AnEnemysPanelAndAlertStandAboveThePlayersDinosaurNotOverIt) {
    SceneObject& dinosaur = DinosaurInView();
    Transform& enemy = CreateObject("Enemy")->GetTransform();
    enemy.SetPosition({0.4f, 0, 1.5f});
    SceneObject& bigBody = Spawn("{from: Creatures/Player/Tier1}", &enemy);
    // Over its feet, as it is over a small biter's head.
    Transform& overhead = CreateObject("Overhead", &enemy)->GetTransform();
    EnemyInfoPanelPoolObj& panel = PanelOver(overhead, {0.4f, 0.2f, 1.5f}, 0.4f);
    LiftedClear& lift = *overhead.GetObject().GetComponent<LiftedClear>();
    SceneObject& alert = Spawn(R"({components: {SpriteRenderer: {sprite: Enemies/Sprites/Alert, size: [1.05, 1.4],
                                   pivot: [0.5, 0], faceCamera: true, depthTest: false}, FieldLabel: {_isSign: false}}})",
                               &overhead);
    const auto panelBox = [&] { return DrawnBoxOfPieces(panel.GetTransform()); };
    const auto alertFoot = [&] { return camera.WorldToScreenPoint(alert.GetTransform().Position()).y; };
    Step();
    const std::optional<Rect> body = Testing::DrawnBoxOf(dinosaur);
    ASSERT_TRUE(body);

    lift.SetEnabled(false);
    Step();
    const std::optional<Rect> atRest = panelBox();
    ASSERT_TRUE(atRest);
    ASSERT_TRUE(Meet(*atRest, *body)) << "where it stands, the panel hides the dinosaur's head";
    const float restingFoot = alertFoot();
    ASSERT_LT(restingFoot, body->Max().y) << "so does the mark";
    const auto overTheDinosaur = [] {
        return std::ranges::count_if(Testing::UnmeantOverlaps(), [](const std::string& overlap) {
            return overlap.find("the player's dinosaur") != std::string::npos;
        });
    };
    EXPECT_GT(overTheDinosaur(), 0) << "the screens' check sees it";

    lift.SetEnabled(true);
    Step(2);
    const std::optional<Rect> lifted = panelBox();
    ASSERT_TRUE(lifted);
    EXPECT_FALSE(Meet(*lifted, *body));
    EXPECT_GT(lifted->y, body->Max().y);
    EXPECT_GT(alertFoot(), body->Max().y);
    EXPECT_NEAR(lifted->y - alertFoot(), atRest->y - restingFoot, 3) << "the two stand together as they did";
    EXPECT_EQ(overTheDinosaur(), 0);

    dinosaur.GetTransform().SetPosition({-12, 0, 0});
    Step(2);
    const std::optional<Rect> away = panelBox();
    ASSERT_TRUE(away);
    EXPECT_NEAR(away->y, atRest->y, 1) << "back at its place";
    EXPECT_NEAR(alertFoot(), restingFoot, 1);

    Destroy(&bigBody);
    dinosaur.GetTransform().SetPosition({0, 0, 0});
    Step(2);
    EXPECT_FALSE(panelBox()) << "a small biter's panel";
    EXPECT_TRUE(alert.GetComponent<Quillane::FieldLabel>()->IsCovered()) << "and its mark";
    EXPECT_EQ(overTheDinosaur(), 0);
    dinosaur.GetTransform().SetPosition({-12, 0, 0});
    Step(2);
    EXPECT_TRUE(panelBox()) << "shown again once the dinosaur has stepped away";
    EXPECT_FALSE(alert.GetComponent<Quillane::FieldLabel>()->IsCovered());
}

// On a visit to the cave the camera's rig is switched off and the camera looks at the cave, away from the field; back
// on the field, the rig, switched on again, follows the dinosaur after the creatures that were there all along. In the
// very frame that the camera comes back, an enemy's panel beside the dinosaur stands clear of it, as the camera draws
// it, and not where it stood for the cave's view.
TEST_F(FloatingTest, AnEnemysPanelKeepsClearOfTheDinosaurInTheFrameThatTheCameraComesBack) {
    SceneObject& dinosaur = Spawn("{from: Creatures/Player/Tier1}");
    KeptClear::Set(&dinosaur);
    EnemyInfoPanelPoolObj& panel = PanelOver(CreateObject("Overhead")->GetTransform(), {0.4f, 0.2f, 1.5f});
    auto& rig = *camera.GetObject().AddComponent<Tracker>();
    rig.SetElevation(45);
    rig.SetRadius(24 * std::sqrt(2.0f));
    rig.ChangeImmdiately(true);
    rig.ChangeTarget(&dinosaur.GetTransform(), true);
    const auto isClear = [&](std::string_view when) {
        const std::optional<Rect> body = Testing::DrawnBoxOf(dinosaur);
        const std::optional<Rect> drawn = DrawnBoxOfPieces(panel.GetTransform());
        ASSERT_TRUE(body && drawn) << when;
        EXPECT_FALSE(Meet(*drawn, *body)) << when << ": the panel is drawn over the dinosaur";
        for (const std::string& overlap : Testing::UnmeantOverlaps()) ADD_FAILURE() << when << ": " << overlap;
    };
    Step(2);
    isClear("before the visit");
    for (int visit = 0; visit < 2; ++visit) {
        rig.SetEnabled(false);
        camera.GetTransform().SetPosition({0, 30, 40});
        camera.GetTransform().SetEulerAngles({30, 0, 0});
        Step(2);
        rig.SetEnabled(true);
        Step();
        isClear(fmt::format("the first frame back from visit {}", visit + 1));
    }
    Testing::Screenshot("panel_back_from_the_cave");
}

// Hits far off the screen, or behind the camera, as allies trade with enemies out of sight, land where floats can no
// longer tell heights apart: they are shown without being fanned, and showing them ends.
TEST_F(FloatingTest, HitsOutOfSightAreShownAndTheirNumbersLeaveTheOthersAlone) {
    Transform& behind = CreateObject("Behind")->GetTransform();
    behind.SetPosition({0, 40, -60});
    Transform& far = CreateObject("Far")->GetTransform();
    far.SetPosition({3e6f, 0, 3e6f});
    AttackData hit;
    hit.SetDamage(3);
    for (int i = 0; i < 40; ++i) {
        texts.Show_Damage(&behind, hit);
        texts.Show_Damage(&far, hit);
    }
    texts.Show_Damage(&target, hit);
    Step();
    const DamageText* seen = nullptr;
    for (const DamageText* text : texts.GetObject().GetComponentsInChildren<DamageText>()) {
        if (glm::distance(text->Rect().Position().x, camera.WorldToScreenPoint(target.Position()).x) < 200) seen = text;
    }
    ASSERT_NE(seen, nullptr) << "the hit in sight has its number";
    const Vector3 base = camera.WorldToScreenPoint(target.Position());
    EXPECT_LT(seen->Rect().Position().y - base.y, 100) << "not lifted over the numbers out of sight";
}

TEST_F(FloatingTest, RepeatedBumpsHoldTheLevelNoticeUp) {
    texts.Show_RequireLevel({}, 1);
    EXPECT_TRUE(TextsOf(texts.GetObject()).empty());
    texts.Show_RequireLevel({}, 3);
    StepSeconds(2);
    texts.Show_RequireLevel({}, 4);
    StepSeconds(2);
    EXPECT_THAT(TextsOf(texts.GetObject()), ElementsAre("Level 3 Required!"));
    StepSeconds(0.5);
    EXPECT_TRUE(TextsOf(texts.GetObject()).empty());
    texts.Show_RequireLevel({}, 4);
    EXPECT_THAT(TextsOf(texts.GetObject()), ElementsAre("Level 4 Required!"));
}

TEST_F(FloatingTest, AnEnemysPanelShowsWhatAppliesAndLeavesWhenIgnored) {
    const auto drop = [](EDropItemType type, int value) {
        return DropItemInfo(type, value, {{type, EDropItemSize::Small, 1}});
    };
    const std::vector drops{drop(EDropItemType::Meat, 1500), drop(EDropItemType::Amber, 0),
                            drop(EDropItemType::Gem, 2)};
    auto& panel = dynamic_cast<EnemyInfoPanelPoolObj&>(*UIPool::Get(EUIPoolType::Pool_EnemyInfoPanel));
    EnemyInfoView& view = *panel.GetEnemyInfoView();
    panel.SetParentAndScale(&target, 0.1f);
    EXPECT_FLOAT_EQ(panel.GetTransform().Position().y, 4);

    view.SetInfo(0.5f, 3, 1200, &drops);
    EXPECT_THAT(TextsOf(view.GetObject()), ElementsAre("1.50k", "2", "3~1.20k"));
    view.SetInfo(0.5f, 7, 7, &drops);
    EXPECT_EQ(TextsOf(view.GetObject()).back(), "7");
    StepSeconds(4);
    ExpectError("dropItemInfos");
    view.SetInfo(0.5f, 0, 0, nullptr);
    EXPECT_THAT(TextsOf(view.GetObject()), ElementsAre("1.50k", "2"));

    StepSeconds(4.9);
    EXPECT_TRUE(panel.GetObject().IsActiveInScene());
    EXPECT_GT(glm::dot(view.GetTransform().Forward(), camera.GetTransform().Forward()), 0.999f);
    StepSeconds(0.2);
    EXPECT_TRUE(target.Children().empty());
    EXPECT_EQ(UIPool::Get(EUIPoolType::Pool_EnemyInfoPanel), &panel);
}

TEST_F(FloatingTest, TheMarkerLiesOverTheAreaThatIsHurt) {
    auto& marker = dynamic_cast<AreaMarker&>(*UIPool::Get(EUIPoolType::Pool_AreaMarker));
    target.SetEulerAngles({0, 70, 0});
    marker.GetTransform().SetParent(&target, false);
    marker.GetTransform().SetLocalPosition({});
    Image& sector = *marker.GetObject().GetComponentInChildren<Image>();
    // The yaws from the owner's forward direction between which the drawn shape lies.
    const auto expectSpan = [&](float from, float to) {
        std::vector<float> yaws;
        for (const auto& vertex : sector.GetMesh().corners) {
            const Vector3 point = Math::Flat(sector.GetTransform().TransformPoint({Vector2(vertex.position), 0}));
            if (glm::length(point) > 0.5f) yaws.push_back(Math::SignedAngle(target.Forward(), point, Math::UP));
        }
        ASSERT_FALSE(yaws.empty());
        EXPECT_NEAR(std::ranges::min(yaws), from, 0.1f);
        EXPECT_NEAR(std::ranges::max(yaws), to, 0.1f);
    };
    marker.SetAngle(130);
    expectSpan(-65, 65);
    marker.Rotate(0);
    expectSpan(-65, 65);
    marker.Rotate(-30);
    expectSpan(-95, 35);
}

TEST_F(FloatingTest, TheCompassPointsToADistantTargetOnly) {
    auto& view = Spawn<NavigationView>("{from: UI/Spare/NavigationView}");
    view.Init(&CreateObject("Player")->GetTransform(), true);
    view.ChangeToTarget(&target);
    target.SetPosition({40.9f, 0, 0});
    Step();
    EXPECT_EQ(view.GetComponent<CanvasGroup>()->Alpha(), 1);
    EXPECT_THAT(TextsOf(view.GetObject()), ElementsAre("40m"));
    const Transform& arrow = *view.GetTransform().Find("RTF_Infos");
    EXPECT_NEAR(Math::DeltaAngle(0, arrow.EulerAngles().z), -40, 0.01f);
    EXPECT_NEAR(arrow.Position().x, camera.WorldToScreenPoint({6, 0, 0}).x, 0.01f);

    target.SetPosition({14.9f, 0, 0});
    Step();
    EXPECT_EQ(view.GetComponent<CanvasGroup>()->Alpha(), 0);
}

TEST_F(FloatingTest, ALabelOverTheFieldIsNotDrawnUnderTheHud) {
    SceneObject& bar = *Spawn(R"(
        components: {Canvas: {}}
        children:
          - name: Bar
            rect: {anchor: fillTop, size: [0, 300]}
            components: {Image: {color: "#2b2140"}, FieldLabelCover: {}})")
                            .Find("Bar");
    // A sign on a canvas of its own, and a mark drawn as a sprite that faces the camera, as a quest giver's "!".
    Component& canvasSign = Spawn<Canvas>(R"(
        scale: 0.01
        rect: {size: [300, 100]}
        components: {Canvas: {mode: World, depthTest: false}, FieldLabel: {}, Text: {text: "FREE"}})");
    Component& spriteMark = Spawn<SpriteRenderer>(R"(
        components:
          SpriteRenderer: {sprite: Icons/Exclamation, size: [2.2, 2.2], faceCamera: true, depthTest: false}
          FieldLabel: {})");
    for (Component* drawn : {&canvasSign, &spriteMark}) {
        Component& sign = *drawn;
        const std::string kind = drawn == &canvasSign ? "the canvas " : "the sprite ";
        const auto signAt = [&](float z) {
            sign.GetTransform().SetPosition({0, 0, z});
            Step();
            return camera.WorldToScreenPoint(sign.GetTransform().Position()).y;
        };
        const float barBottom = static_cast<float>(Screen::Size().y) * (1 - 300 / Canvas::REFERENCE_SIZE.y);
        EXPECT_LT(signAt(0), barBottom);
        EXPECT_TRUE(sign.IsEnabled()) << kind << "in the open field";
        float z = 0;
        while (signAt(z) < barBottom + 20 && z < 200) ++z;
        ASSERT_LT(z, 200);
        EXPECT_FALSE(sign.IsEnabled()) << kind << "under the bar at the top";

        bar.SetActive(false);
        Step();
        EXPECT_TRUE(sign.IsEnabled()) << kind << "with the bar hidden";
        bar.SetActive(true);
        signAt(0);
        EXPECT_TRUE(sign.IsEnabled()) << kind << "back in the open field";
    }
}

// A gate's sign is up as the camera moves, carrying the gate's spot up the screen and under a bar of the HUD. The sign
// moves down clear of the bar only while it can stay over its spot; once it could not, it hides rather than float
// loose over the field, and it shows again as soon as its spot is back in the open.
TEST_F(FloatingTest, AGatesSignStaysOnItsGateOrHides) {
    Spawn(R"(
        components: {Canvas: {}}
        children:
          - name: Bar
            rect: {anchor: fillTop, size: [0, 300]}
            components: {Image: {color: "#2b2140"}, FieldLabelCover: {}})");
    const Quillane::FieldLabel& label =
        *texts.GetObject().GetComponentInChildren<RequireLevelText>(true)->GetComponent<Quillane::FieldLabel>();
    const Vector3 gate(0, 0, 10);
    const float barFoot = static_cast<float>(Screen::Size().y) * (1 - 300 / Canvas::REFERENCE_SIZE.y);
    int shown = 0, hidden = 0, frames = 0;
    // Up into the bar, and back down as far.
    for (const float way : {-1.0f, 1.0f}) {
        for (int frame = 0; way < 0 ? frame < 400 : frame < frames; ++frame) {
            camera.GetTransform().SetPosition(camera.GetTransform().Position() + Vector3(0, 0, way * 0.1f));
            texts.Show_RequireLevel(gate, 2);
            Step();
            for (const std::string& overlap : Testing::UnmeantOverlaps())
                ADD_FAILURE() << "frame " << frame << (way < 0 ? " up" : " down") << ": " << overlap;
            (label.IsCovered() ? hidden : shown) += 1;
            if (way < 0) frames = frame + 1;
            if (HasFailure() || (way < 0 && camera.WorldToScreenPoint(gate).y > barFoot + 100)) break;
        }
    }
    EXPECT_GT(hidden, 10) << "under the bar";
    EXPECT_GT(shown, 10) << "below it";
    EXPECT_FALSE(label.IsCovered()) << "back in the open";
}

// The zone's name passes over the field for a moment: a pad's sign under it waits beneath it, and nothing of the band
// stands out over the field, where it would sit on whatever walks there.
TEST_F(FloatingTest, TheZonesNameHidesTheSignsItPassesOverAndKeepsWithinItsBand) {
    auto& banner = Spawn<ZoneEnteringView>("{from: UI/ZoneEnteringView}");
    banner.HideImmediately();
    Canvas& sign = Spawn<Canvas>(R"(
        scale: 0.01
        rect: {size: [300, 100]}
        components: {Canvas: {mode: World, depthTest: false}, FieldLabel: {}, Text: {text: "FREE"}})");
    const auto corners = banner.GetObject().Find("CVG_Msg/IMG_Bg")->GetRectTransform().WorldCorners();
    const Rect band = Rect::FromCorners(Vector2(corners[0]), Vector2(corners[2]));
    float z = -60;
    for (; z < 200; z += 0.25f) {
        sign.GetTransform().SetPosition({0, 0, z});
        if (camera.WorldToScreenPoint(sign.GetTransform().Position()).y >= band.Center().y) break;
    }
    ASSERT_LT(z, 200);
    Step();
    ASSERT_TRUE(sign.IsEnabled()) << "no banner yet";

    bool done = false;
    banner.Show("Tangle Jungle", [&] { done = true; });
    StepSeconds(0.6);
    EXPECT_FALSE(sign.IsEnabled()) << "under the zone's name";
    int pieces = 0;
    for (const Testing::DrawnPiece& piece : Testing::DrawnTextsAndIcons()) {
        if (piece.path.find("CVG_Msg") == std::string::npos) continue;
        EXPECT_GE(piece.rect.y, band.y) << piece.path;
        EXPECT_LE(piece.rect.Max().y, band.Max().y) << piece.path;
        ++pieces;
    }
    EXPECT_GE(pieces, 2) << "the name and its pin are drawn";
    ASSERT_TRUE(StepUntil([&] { return done; }, 5));
    Step(2);
    EXPECT_TRUE(sign.IsEnabled()) << "once the banner has gone";
}

/// The lines of the screens' check that tell of two riders over the field on each other.
std::vector<std::string> RidersOnEachOther() {
    std::vector<std::string> found = Testing::UnmeantOverlaps();
    std::erase_if(found, [](const std::string& line) { return line.find("both over the field") == std::string::npos; });
    return found;
}

// A camp's countdown lies on the ground where its enemies come back. With the dinosaur on its spot it slides aside
// along the ground, and back once the dinosaur has gone; by the screen's edge it slides in whole; with its spot off the
// screen it is not drawn.
TEST_F(FloatingTest, ACampsCountdownKeepsOffTheDinosaurAndWithinTheScreen) {
    SceneObject& dinosaur = DinosaurInView();
    auto& countdown = Spawn<Footboard_Timer>("{from: Pool/UI/Footboard_Timer}");
    const auto layAt = [&](Vector3 spot) {
        countdown.Init(spot, 0);
        StepSeconds(1.6);  // it waits while the kill's drops bounce
        countdown.Refresh("00 : 12", 12);
        Step();
    };
    const Vector3 spot(0.3f, 0.2f, 0.5f);
    layAt(spot);
    const std::optional<Rect> body = Testing::DrawnBoxOf(dinosaur);
    const std::optional<Rect> box = DrawnBoxOfPieces(countdown.GetTransform());
    ASSERT_TRUE(body && box);
    EXPECT_FALSE(Meet(*box, *body)) << "beside the dinosaur that stands on its spot";
    EXPECT_LT(glm::distance(box->Center(), body->Center()), box->width + body->width) << "and near it";
    EXPECT_THAT(Testing::UnmeantOverlaps(), IsEmpty());
    Testing::Screenshot("countdown_beside_the_dinosaur");

    dinosaur.GetTransform().SetPosition({-12, 0, 0});
    Step();
    EXPECT_LT(glm::distance(countdown.GetTransform().Position(), spot + Math::UP), 0.01f) << "back at its spot";

    // Its spot just in from the right edge, where it would reach past it.
    const float right = static_cast<float>(Screen::Size().x);
    const float rightward =
        camera.WorldToScreenPoint(spot + Math::RIGHT).x > camera.WorldToScreenPoint(spot).x ? 1.0f : -1.0f;
    Vector3 edge = spot;
    while (camera.WorldToScreenPoint(edge + Math::UP).x < right - 15) edge.x += rightward * 0.05f;
    layAt(edge);
    float reach = 0;
    for (const Vector3& corner : countdown.GetRectTransform().WorldCorners())
        reach = std::max(reach,
                         camera.WorldToScreenPoint(corner + edge + Math::UP - countdown.GetTransform().Position()).x);
    ASSERT_GT(reach, right + 20) << "at its spot it would be cut";
    const std::optional<Rect> atEdge = DrawnBoxOfPieces(countdown.GetTransform());
    ASSERT_TRUE(atEdge);
    EXPECT_LE(atEdge->Max().x, right);
    EXPECT_GT(atEdge->Max().x, right - atEdge->width) << "by the edge";
    EXPECT_THAT(Testing::UnmeantOverlaps(), IsEmpty());
    Testing::Screenshot("countdown_at_the_right_edge");

    layAt(edge + Math::RIGHT * (rightward * 6));
    EXPECT_FALSE(countdown.GetComponent<Canvas>()->IsEnabled()) << "its spot is off the screen";
    layAt(edge);
    EXPECT_TRUE(countdown.GetComponent<Canvas>()->IsEnabled()) << "back on the screen";
}

// A fight bunches five enemies before the dinosaur, beside a camp's countdown, and hits them all at once. Where their
// panels stand over their heads, the screens' check sees them on one another; placed, no panel, gauge, drop, number or
// the countdown lies on another, nor is any cut by the screen's edge, from the first frame to the last.
TEST_F(FloatingTest, AFightsPanelsNumbersAndACountdownFanOutOverTheField) {
    DinosaurInView();
    auto& countdown = Spawn<Footboard_Timer>("{from: Pool/UI/Footboard_Timer}");
    countdown.Init({2.5f, 0, 4}, 0);
    std::vector<Transform*> enemies;
    for (const Vector3 at : {Vector3(0.5f, 0, 2), Vector3(1.2f, 0, 2.4f), Vector3(-0.6f, 0, 2.6f),
                             Vector3(0.2f, 0, 3.2f), Vector3(1.8f, 0, 3.0f)}) {
        Transform& enemy = CreateObject("Enemy")->GetTransform();
        enemy.SetPosition(at);
        PanelOver(CreateObject("Overhead", &enemy)->GetTransform(), at + Vector3(0, 1.2f, 0));
        enemies.push_back(&enemy);
    }
    const auto lifts = Scene::FindAll<LiftedClear>();
    for (LiftedClear* lift : lifts) lift->SetEnabled(false);
    StepSeconds(1.6);
    countdown.Refresh("00 : 12", 12);
    Step();
    EXPECT_GT(RidersOnEachOther().size(), 3u) << "where they stand, the panels lie on one another";

    for (LiftedClear* lift : lifts) lift->SetEnabled(true);
    Step();
    AttackData hit;
    hit.SetDamage(1234);
    for (Transform* enemy : enemies) texts.Show_Damage(enemy, hit);
    texts.Show_Exp(enemies.front(), 30);
    int frames = 0;
    for (; frames < 60; ++frames) {
        countdown.Refresh("00 : 12", 12);
        const std::vector<std::string> found = Testing::UnmeantOverlaps();
        for (const std::string& overlap : found) ADD_FAILURE() << "frame " << frames << ": " << overlap;
        if (!found.empty()) break;
        if (frames % 6 == 0) texts.Show_Damage(enemies[static_cast<std::size_t>(frames / 6) % enemies.size()], hit);
        Step();
    }
    Testing::Screenshot("fight_fanned_out");
}

// A panel lifted clear of the dinosaur into the HUD's bar is hidden under it in that very frame, and drawn again in
// the frame that it comes back down: its labels are looked at again wherever the lift leaves them.
TEST_F(FloatingTest, APanelLiftedUnderTheHudHidesAndShowsInTheFrameItMoves) {
    SceneObject& dinosaur = DinosaurInView();
    EnemyInfoPanelPoolObj& panel = PanelOver(CreateObject("Overhead")->GetTransform(), {0.4f, 0.2f, 1.5f}, 0.4f);
    const Quillane::FieldLabel& label = *panel.GetObject().GetComponentInChildren<Quillane::FieldLabel>();
    Step();
    const std::optional<Rect> lifted = DrawnBoxOfPieces(panel.GetTransform());
    dinosaur.GetTransform().SetPosition({-12, 0, 0});
    Step();
    const std::optional<Rect> atRest = DrawnBoxOfPieces(panel.GetTransform());
    ASSERT_TRUE(lifted && atRest);
    const float barFoot = lifted->Center().y;
    ASSERT_GT(barFoot, atRest->Max().y) << "the panel at rest stands below the bar";
    const float barHeight = (static_cast<float>(Screen::Size().y) - barFoot) * Canvas::REFERENCE_SIZE.y /
                            static_cast<float>(Screen::Size().y);
    Spawn(fmt::format(R"(
        components: {{Canvas: {{}}}}
        children:
          - name: Bar
            rect: {{anchor: fillTop, size: [0, {}]}}
            components: {{Image: {{color: "#2b2140"}}, FieldLabelCover: {{}}}})",
                      barHeight));
    Step();
    EXPECT_FALSE(label.IsCovered()) << "below the bar";
    for (int back = 0; back < 2; ++back) {
        dinosaur.GetTransform().SetPosition({0, 0, 0});
        Step();
        EXPECT_TRUE(label.IsCovered()) << "lifted under the bar, in the frame that it was lifted";
        dinosaur.GetTransform().SetPosition({-12, 0, 0});
        Step();
        EXPECT_FALSE(label.IsCovered()) << "back down, in the frame that it came back";
    }
}

// An enemy with its panel and its alert up walks off the screen, past its left edge and past its foot. What the edge
// would cut moves in while it can stay beside the enemy, and hides once it could not: it never stands over the field
// far from its creature, where it reads as another's or as nobody's; and it is drawn again once the enemy is back.
TEST_F(FloatingTest, APanelAtTheScreensEdgeStaysBesideItsCreatureOrHides) {
    DinosaurInView();
    Transform& enemy = CreateObject("Enemy")->GetTransform();
    // Beside the dinosaur and behind it, so that neither way passes over it.
    const Vector3 start(3, 0, 4);
    enemy.SetPosition(start);
    Transform& overhead = CreateObject("Overhead", &enemy)->GetTransform();
    EnemyInfoPanelPoolObj& panel = PanelOver(overhead, start, 2.2f);
    SceneObject& alert = Spawn(R"({components: {SpriteRenderer: {sprite: Enemies/Sprites/Alert, size: [1.05, 1.4],
                                   pivot: [0.5, 0], faceCamera: true, depthTest: false}, FieldLabel: {_isSign: false}}})",
                               &overhead);
    const Quillane::FieldLabel& label = *panel.GetObject().GetComponentInChildren<Quillane::FieldLabel>();
    const Quillane::FieldLabel& mark = *alert.GetComponent<Quillane::FieldLabel>();
    const Vector2 screen(Screen::Size());
    for (const auto& [way, name] : {std::pair(Vector3(-1, 0, 0), "left"), std::pair(Vector3(0, 0, -1), "foot")}) {
        int shown = 0, hidden = 0;
        for (Vector3 at = start;; at += way * 0.25f) {
            enemy.SetPosition(at);
            panel.GetEnemyInfoView()->SetInfo(0.5f, 3, 12, &drops);
            Step();
            for (const std::string& overlap : Testing::UnmeantOverlaps())
                ADD_FAILURE() << name << ", " << glm::distance(at, start) << " units out: " << overlap;
            EXPECT_EQ(label.IsCovered(), mark.IsCovered()) << "the panel and the mark go together";
            (label.IsCovered() ? hidden : shown) += 1;
            const Vector3 feet = camera.WorldToScreenPoint(at);
            if (feet.x < -200 || feet.y < -200 || HasFailure()) break;
            ASSERT_LT(glm::distance(at, start), 60) << "it never left the screen";
            ASSERT_TRUE(feet.x <= screen.x && feet.y <= screen.y);
        }
        EXPECT_GT(shown, 4) << name << ": read beside the enemy on the screen";
        EXPECT_GT(hidden, 2) << name << ": hidden with the enemy gone past the edge";
        enemy.SetPosition(start);
        panel.GetEnemyInfoView()->SetInfo(0.5f, 3, 12, &drops);
        Step();
        EXPECT_FALSE(label.IsCovered()) << name << ": back on the screen";
        EXPECT_FALSE(mark.IsCovered());
    }
}

/// The lines of the screens' check that name this.
std::vector<std::string> OverlapsNaming(std::string_view part) {
    std::vector<std::string> found = Testing::UnmeantOverlaps();
    std::erase_if(found, [&](const std::string& line) { return line.find(part) == std::string::npos; });
    return found;
}

/// Moves `object` along z until the camera draws its place at or above `height` pixels from the foot of the screen.
void RaiseOnTheScreenTo(Transform& object, Vector3 from, float height) {
    float z = 0;
    for (; z < 200; z += 0.05f) {
        object.SetPosition(from + Vector3(0, 0, z));
        if (Camera::Main()->WorldToScreenPoint(object.Position()).y >= height) return;
    }
    FAIL() << "never reached " << height;
}

// The tutorial's message stands over the far field, where the creatures are. A creature's panel, and a hit's number,
// under it are not drawn while the message is up, and are again once it has gone; the screens' check sees them there.
TEST_F(FloatingTest, TheTutorialsMessageHidesThePanelsAndNumbersUnderIt) {
    OnboardingManager::Init();
    OnboardingMessage& message = *Scene::FindFirst<OnboardingMessage>();
    message.Show("Gather the Ancient Stone");
    StepSeconds(0.5);
    const auto corners =
        Testing::UITarget("OnboardingView/Canvas/Message/RTF_Text/Plate").GetObject().GetRectTransform().WorldCorners();
    const Rect plate = Rect::FromCorners(Vector2(corners[0]), Vector2(corners[2]));
    Transform& overhead = CreateObject("Overhead")->GetTransform();
    RaiseOnTheScreenTo(overhead, {0, 1, 0}, plate.y);
    EnemyInfoPanelPoolObj& panel = PanelOver(overhead, overhead.Position());
    Step();
    const std::optional<Rect> drawnAt = DrawnBoxOfPieces(panel.GetTransform());
    ASSERT_TRUE(!drawnAt || Meet(*drawnAt, plate))
        << "the panel stands under the message: " << drawnAt->x << "," << drawnAt->y << " " << drawnAt->width << "x"
        << drawnAt->height << " plate " << plate.x << "," << plate.y << " " << plate.width << "x" << plate.height;
    const Quillane::FieldLabel& label = *panel.GetObject().GetComponentInChildren<Quillane::FieldLabel>();
    AttackData hit;
    hit.SetDamage(1234);
    texts.Show_Damage(&overhead, hit);
    for (int frame = 0; frame < 30; ++frame) {
        for (const std::string& overlap : OverlapsNaming("Message"))
            ADD_FAILURE() << "frame " << frame << ": " << overlap;
        Step();
    }
    EXPECT_TRUE(label.IsCovered()) << "the panel under the message";
    if (std::getenv("TARNWICK_SCREENSHOTS")) Testing::Screenshot("panel_under_the_message");

    message.Hide(false);
    StepSeconds(0.5);
    EXPECT_FALSE(label.IsCovered()) << "the message has gone";
    EXPECT_TRUE(DrawnBoxOfPieces(panel.GetTransform()));
}

// An enemy's panel reads at a glance, however far the camera stands and however long its figures are: its drops
// above the gauge, its attack below, and none of them runs into the gauge.
TEST_F(FloatingTest, AnEnemysFiguresKeepApartFromItsGauge) {
    const std::vector drops{DropItemInfo(EDropItemType::Meat, 1500, {{EDropItemType::Meat, EDropItemSize::Small, 1}}),
                            DropItemInfo(EDropItemType::Gem, 20, {{EDropItemType::Gem, EDropItemSize::Small, 1}})};
    Transform& enemy = CreateObject("Enemy")->GetTransform();
    EnemyInfoPanelPoolObj& panel = PanelOver(CreateObject("Overhead", &enemy)->GetTransform(), {0, 1.2f, 0});
    panel.GetEnemyInfoView()->SetInfo(0.5f, 3, 1200, &drops);
    for (const float height : {24.0f, 40.0f, 60.0f}) {
        camera.GetTransform().SetPosition({0, height, -height});
        Step();
        ASSERT_TRUE(DrawnBoxOfPieces(panel.GetTransform())) << height;
        for (const std::string& overlap : Testing::UnmeantOverlaps()) ADD_FAILURE() << height << ": " << overlap;
    }
    if (std::getenv("TARNWICK_SCREENSHOTS")) Testing::Screenshot("panel_figures_apart");
}

/// The tutorial's arrow, following `from` and pointing at `to`, as the tutorial sets it for a quest giver.
OnboardingArrow& ArrowFrom(Transform& from, Transform& to) {
    OnboardingManager::Init();
    OnboardingArrow& arrow = *OnboardingManager::Arrow();
    arrow.ChangeScaleAndFromDistanceByLevel(1);
    arrow.ChangeTrackFrom(&from);
    arrow.SetFixedTrackY(3, true);
    arrow.SetActiveFixedLookX(true);
    arrow.SetActiveFixedLookZ(true);
    arrow.ChangeLookTo(&to, 4, 6);
    arrow.Show();
    return arrow;
}

// Near the quest giver that it points at, the arrow hovers over the giver's head, where the giver's "!" hops: the mark
// is not drawn while the arrow lies on it, and is again once the arrow has gone.
TEST_F(FloatingTest, TheArrowOverAGiverTakesThePlaceOfItsMark) {
    SceneObject& dinosaur = DinosaurInView();
    Transform& giver = CreateObject("Giver")->GetTransform();
    giver.SetPosition({0, 0, 2});
    const SceneObject& mark = Spawn(R"(
        position: [0, 5.2, 0]
        components:
          SpriteRenderer: {sprite: Icons/Exclamation, size: [2.2, 2.2], faceCamera: true, depthTest: false}
          FieldLabel: {})",
                                    &giver);
    const Quillane::FieldLabel& label = *mark.GetComponent<Quillane::FieldLabel>();
    dinosaur.GetTransform().SetPosition({0, 0, -10});
    OnboardingArrow& arrow = ArrowFrom(dinosaur.GetTransform(), giver);
    StepSeconds(1);
    EXPECT_FALSE(label.IsCovered()) << "the arrow far off";

    dinosaur.GetTransform().SetPosition({0, 0, -1});
    for (int frame = 0; frame < 60; ++frame) {
        for (const std::string& overlap : OverlapsNaming("Arrow"))
            ADD_FAILURE() << "frame " << frame << ": " << overlap;
        Step();
    }
    ASSERT_EQ(arrow.GetTransform().Position(), giver.Position() + Vector3(0, 6, 0)) << "it hovers over the giver";
    EXPECT_TRUE(label.IsCovered()) << "under the arrow";
    if (std::getenv("TARNWICK_SCREENSHOTS")) Testing::Screenshot("arrow_over_the_giver");

    arrow.Hide();
    Step();
    EXPECT_FALSE(label.IsCovered()) << "the arrow has gone";
}

// An enemy that dies just where the arrow floats ahead of the dinosaur: its experience rises clear of the arrow, and
// is read whole all the while.
TEST_F(FloatingTest, TheExperienceRisesClearOfTheArrow) {
    SceneObject& dinosaur = DinosaurInView();
    Transform& goal = CreateObject("Goal")->GetTransform();
    goal.SetPosition({0, 0, 40});
    const OnboardingArrow& arrow = ArrowFrom(dinosaur.GetTransform(), goal);
    StepSeconds(1);
    Transform& enemy = CreateObject("Enemy")->GetTransform();
    enemy.SetPosition(Vector3(arrow.GetTransform().Position().x, 0, arrow.GetTransform().Position().z - 1));
    texts.Show_Exp(&enemy, 3);
    const ExpText& exp = *texts.GetObject().GetComponentInChildren<ExpText>();
    int seen = 0;
    for (int frame = 0; frame < 60 && exp.GetObject().IsActiveInScene(); ++frame) {
        for (const std::string& overlap : Testing::UnmeantOverlaps())
            ADD_FAILURE() << "frame " << frame << ": " << overlap;
        seen += std::ranges::count_if(Testing::DrawnTextsAndIcons(), [](const Testing::DrawnPiece& piece) {
            return piece.path.find("Exp") != std::string::npos;
        });
        Step();
    }
    EXPECT_GT(seen, 30) << "frames in which the experience was read";
    if (std::getenv("TARNWICK_SCREENSHOTS")) Testing::Screenshot("experience_clear_of_the_arrow");
}

/// A pad's sign, on a canvas of its own that is drawn over the field.
constexpr std::string_view FREE_SIGN = R"(
    scale: 0.014
    rect: {size: [320, 120]}
    components: {Canvas: {mode: World, depthTest: false}, FieldLabel: {}, Text: {text: "FREE", size: 72}})";

// A pad's sign and a giver's mark that the dinosaur's walk brings to the screen's edge are drawn whole or not at all:
// hidden while the edge would cut them, and back as soon as they are within it.
TEST_F(FloatingTest, SignsAndMarksAtTheScreensEdgeAreDrawnWholeOrNotAtAll) {
    Component& sign = Spawn<Canvas>(FREE_SIGN);
    Component& mark = Spawn<SpriteRenderer>(R"(
        components:
          SpriteRenderer: {sprite: Icons/Exclamation, size: [2.2, 2.2], faceCamera: true, depthTest: false}
          FieldLabel: {})");
    const float right = static_cast<float>(Screen::Size().x);
    for (Component* piece : {&sign, &mark}) {
        Transform& at = piece->GetTransform();
        const Quillane::FieldLabel& label = *piece->GetComponent<Quillane::FieldLabel>();
        int whole = 0, hidden = 0;
        for (float x = 0; camera.WorldToScreenPoint(at.Position()).x < right + 40; x += 0.25f) {
            at.SetPosition({x, 0, 0});
            Step();
            for (const std::string& overlap : Testing::UnmeantOverlaps()) ADD_FAILURE() << x << ": " << overlap;
            const std::optional<Rect> drawn = DrawnBoxOfPieces(at);
            (label.IsCovered() ? hidden : whole) += 1;
            if (!label.IsCovered() && piece == &sign) EXPECT_TRUE(drawn && drawn->Max().x <= right) << x;
        }
        EXPECT_GT(whole, 4) << piece->GetObject().Path() << " within the screen";
        EXPECT_GT(hidden, 2) << piece->GetObject().Path() << " at its edge";
        at.SetPosition({0, 0, 0});
        Step();
        EXPECT_FALSE(label.IsCovered()) << "back within it";
    }
}

// The tutorial's message makes way for a pad's sign, and for a giver's mark, that the camera draws under it, and comes
// back once neither is there: the two are never read over each other.
TEST_F(FloatingTest, TheTutorialsMessageMakesWayForTheSignsAndMarksUnderIt) {
    OnboardingManager::Init();
    OnboardingMessage& message = *Scene::FindFirst<OnboardingMessage>();
    message.Show("Gather the Ancient Stone");
    StepSeconds(0.5);
    const CanvasGroup& sight = *message.GetObject().GetComponent<CanvasGroup>();
    const auto corners =
        Testing::UITarget("OnboardingView/Canvas/Message/RTF_Text/Plate").GetObject().GetRectTransform().WorldCorners();
    const Rect plate = Rect::FromCorners(Vector2(corners[0]), Vector2(corners[2]));
    Component& sign = Spawn<Canvas>(FREE_SIGN);
    Component& mark = Spawn<SpriteRenderer>(R"(
        components:
          SpriteRenderer: {sprite: Icons/Exclamation, size: [2.2, 2.2], faceCamera: true, depthTest: false}
          FieldLabel: {})");
    for (Component* piece : {&sign, &mark}) piece->GetTransform().SetPosition({0, 0, 0});
    for (Component* piece : {&sign, &mark}) {
        const std::string name = piece->GetObject().Path();
        RaiseOnTheScreenTo(piece->GetTransform(), {0, 0, 0}, plate.Center().y);
        // It fades out as a countdown's gives way, over a few frames.
        StepSeconds(0.2);
        for (int frame = 0; frame < 30; ++frame) {
            for (const std::string& overlap : OverlapsNaming("Message"))
                ADD_FAILURE() << name << ", frame " << frame << ": " << overlap;
            Step();
        }
        EXPECT_EQ(sight.Alpha(), 0) << name << " under the message";
        EXPECT_FALSE(piece->GetComponent<Quillane::FieldLabel>()->IsCovered()) << name << " is read";
        piece->GetTransform().SetPosition({0, 0, 0});
        StepSeconds(0.5);
        EXPECT_EQ(sight.Alpha(), 1) << "with nothing under it";
    }
}

// A creature's panel that stands over a pad's sign is read over it: the sign waits under it, and shows again once
// the creature has gone. A hit's number that flies over the sign gives way to it, as it does to the panel.
TEST_F(FloatingTest, APanelOverASignHidesItAndANumberGivesWayToIt) {
    Component& sign = Spawn<Canvas>(FREE_SIGN);
    sign.GetTransform().SetPosition({0, 2, 6});
    const Quillane::FieldLabel& label = *sign.GetComponent<Quillane::FieldLabel>();
    Step();
    const std::optional<Rect> signBox = DrawnBoxOfPieces(sign.GetTransform());
    ASSERT_TRUE(signBox);
    ASSERT_FALSE(label.IsCovered());

    Transform& enemy = CreateObject("Enemy")->GetTransform();
    enemy.SetPosition({0, 0, 6});
    EnemyInfoPanelPoolObj& panel = PanelOver(CreateObject("Overhead", &enemy)->GetTransform(), {0, 0.5f, 6});
    Step();
    const std::optional<Rect> panelBox = DrawnBoxOfPieces(panel.GetTransform());
    ASSERT_TRUE(panelBox && Meet(*panelBox, *signBox)) << "the panel stands on the sign";
    EXPECT_TRUE(label.IsCovered());
    EXPECT_THAT(Testing::UnmeantOverlaps(), IsEmpty());
    if (std::getenv("TARNWICK_SCREENSHOTS")) Testing::Screenshot("panel_over_a_sign");

    enemy.SetPosition({-14, 0, 6});
    Step();
    EXPECT_FALSE(label.IsCovered()) << "the creature has gone";
    Destroy(&enemy.GetObject());
    Step();

    Transform& hurt = CreateObject("Hurt")->GetTransform();
    hurt.SetPosition({0, 0, 3});
    AttackData hit;
    hit.SetDamage(12345);
    for (int i = 0; i < 3; ++i) texts.Show_Damage(&hurt, hit);
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        for (const std::string& overlap : Testing::UnmeantOverlaps())
            ADD_FAILURE() << "frame " << frame << ": " << overlap;
        EXPECT_FALSE(label.IsCovered()) << "frame " << frame;
    }
}

}  // namespace
}  // namespace Tarnwick
