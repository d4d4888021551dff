/*
 * Tests how YAML templates become objects: copying with references bound inside the copy, changing
 * a base template through `from`, reporting faults with file and line, and finding fields and
 * methods by name. Each test writes its own asset files and then loads or spawns them, so the file
 * names in the expectations are those given to WriteAsset.
 */
#include "engine/core/files.h"
#include "probe.h"
#include "support/alias_laughs.h"
#include "support/engine_fixture.h"

namespace Testing {
namespace {

using namespace Engine;

using TemplateTest = EngineFixture;

TEST_F(TemplateTest, CopiesPointIntoThemselvesAndBindWidgetsByName) {
    WriteAsset("Shared.yaml", "components: {Probe: {count: 9}}");
    WriteAsset("View.yaml", R"(
components: {Probe: {other: Inner, cards: [Card]}}
children:
  - name: Body
    children:
      - {name: TF_Title}
      - {name: Inner, components: {Probe: {other: "@Shared"}}}
  - {name: Card, children: [{name: TF_Icon}]})");
    const Probe* original = Resources::LoadTemplate<Probe>("/View");
    ASSERT_NE(original, nullptr);
    // A template is held as an object that is not active in the scene; only copies of it take
    // part.
    EXPECT_FALSE(original->GetObject().IsActiveInScene());

    const Probe& copy = *Instantiate(*original);
    const SceneObject& root = copy.GetObject();
    // The reference leads to the copy's own Inner, not to the original's.
    EXPECT_EQ(&copy._other->GetObject(), root.Find("Body/Inner"));
    EXPECT_EQ(copy.TF_Title, root.GetTransform().Find("Body/TF_Title"));
    EXPECT_EQ(copy._cards.at(0).GO_Self, root.Find("Card"));
    EXPECT_TRUE(copy.RefersTo(*root.GetTransform().Find("Card/TF_Icon")));
    // "@Shared" names another template, so the copy keeps pointing at that one shared object.
    EXPECT_EQ(copy._other->_other, Resources::LoadTemplate<Probe>("Shared"));
}

TEST_F(TemplateTest, FromOverridesFieldsAndChildren) {
    WriteAsset("Base.yaml", R"(
components: {Probe: {_count: 1, tint: "#ff000080"}}
children:
  - {name: Arm, children: [{name: Hand, scale: 2}]}
  - {name: Spare})");
    SceneObject& object = Spawn(R"(
from: Base
layer: Enemy
components: {Probe: {count: 2}}
children:
  - {name: Arm/Hand, position: [1, 0, 0]}
  - {name: Spare, remove: true}
  - {name: Twin}
  - {name: Twin})");
    EXPECT_EQ(object.GetComponent<Probe>()->_count, 2);
    // The tint comes from the base untouched; its last two digits, 80, are 128 of 255.
    EXPECT_EQ(object.GetComponent<Probe>()->_tint, (Color{1, 0, 0, 128 / 255.0f}));
    // The scale is the base's and the position the override's: a child named by path is changed,
    // not replaced.
    EXPECT_EQ(object.Find("Arm/Hand")->GetTransform().LocalScale(), Vector3(2));
    EXPECT_EQ(object.Find("Arm/Hand")->GetTransform().Position(), Vector3(1, 0, 0));
    EXPECT_EQ(object.Find("Arm/Hand")->Layer(), Layers::Find("Enemy"));
    // Arm and two Twins: Spare is removed, and a repeated new name adds a child each time.
    EXPECT_EQ(object.GetTransform().Children().size(), 3u);
}

TEST_F(TemplateTest, FaultsNameTheFileAndTheLine) {
    // Pairs of content and the error expected after the file's name, starting with the line. In
    // the third, neither text is deeper than 60 lists, but the alias puts one 60 inside the other
    // and so passes 100.
    const std::pair<std::string, std::string> CASES[] = {
        // Seven levels of ten would make ten million nodes.
        {"name: a\n" + AliasLaughs(7), ":7: the aliases would make more than 100000 nodes"},
        {"name: a\nchildren: " + std::string(200, '[') + std::string(200, ']'),
         ":2: the content is nested more than 100 levels deep"},
        {"name: a\ndeep: &deep " + std::string(60, '[') + std::string(60, ']') + "\ndeeper: " + std::string(60, '[') +
             "*deep" + std::string(60, ']'),
         ":3: the content is nested more than 100 levels deep"},
        {"name: a\ncomponents: {Nope: {}}", ":2: unknown component 'Nope'"},
        {"components:\n  Probe:\n    cont: 1", ":3: Probe has no field 'cont'"},
        {"components:\n  Probe: {other: Gone}", ":2: nothing is at 'Gone'"},
        {"components:\n  Probe: {count: 1.5}", ":2: expected a whole number"},
        {"name: a\npositon: 1", ":2: unknown key 'positon'"},
        {"name: a\nchildren: [{from: Bad8}]", ":2: there is no template 'Bad8', or it includes itself"},
        {"name: a\nchildren: [{", ":2: "},
    };
    // Files are named by their place in the list, and the case that includes itself says 'Bad8'. A
    // case added or removed before it must change that name too.
    int index = 0;
    for (const auto& [yaml, error] : CASES) {
        const std::string path = "Bad" + std::to_string(index++);
        WriteAsset(path + ".yaml", yaml);
        ExpectError(path + ".yaml" + error);
        EXPECT_EQ(Resources::LoadTemplate(path), nullptr) << yaml;
    }

    // Far smaller than the general read limit, a flat template already takes hundreds of megabytes to parse.
    for (const std::size_t size : {Files::MAX_READ_BYTES + 1, MAX_CONTENT_BYTES + 1}) {
        const std::string path = "Huge" + std::to_string(size);
        WriteAsset(path + ".yaml", "name: a\n");
        // Grows the file to one byte over the limit without building its content in memory.
        std::filesystem::resize_file(options.assetDirs[0] / (path + ".yaml"), size);
        ExpectError(path + ".yaml: cannot be read: File too large");
        EXPECT_EQ(Resources::LoadTemplate(path), nullptr) << size;
    }
}

TEST_F(TemplateTest, PathsCannotLeaveTheAssetFolders) {
    // The file really exists beside the asset folder, so the empty results below mean a refusal
    // and not a missing file.
    WriteAsset("../outside.txt", "secret");
    WriteAsset("inside.txt", "plain");
    EXPECT_EQ(Resources::LoadText("inside"), "plain");
    EXPECT_EQ(Resources::LoadText("../outside"), std::nullopt);
    EXPECT_EQ(Resources::LoadText((options.assetDirs[0].parent_path() / "outside").string()), std::nullopt);
    EXPECT_EQ(Resources::LoadTemplate("Missing"), nullptr);
}

TEST_F(TemplateTest, MethodsAndFieldsAreReachedByName) {
    auto& probe = Spawn<Probe>("components: {Probe: {}}");
    // The argument is given as text and turned into the method's int.
    EXPECT_TRUE(probe.GetObject().SendMessage("Add", "4"));
    EXPECT_FALSE(probe.Invoke("Subtract"));
    EXPECT_EQ(probe.FindField<int>("count"), &probe._count);
    // The type has to match as well as the name.
    EXPECT_EQ(probe.FindField<float>("count"), nullptr);
    EXPECT_EQ(probe._count, 4);
}

}  // namespace
}  // namespace Testing
