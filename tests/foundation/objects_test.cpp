/*
 * Exercises loading templates from asset files, caching and copying them, and the helpers that
 * search, anchor and turn scene objects. The fixture's constructor writes the template Things/7
 * that several tests load by path or by number. PrefabLoader and SimpleResourcePool are reached
 * without an instance of the test's own, while a CachedAsset belongs to the test that makes it.
 */
#include "foundation/resources/object_util.h"
#include "foundation/resources/resource_caches.h"
#include "foundation/routines/behaviour_base.h"
#include "foundation/scene/hierarchy_extensions.h"
#include "foundation/scene/transform_extensions.h"
#include "foundation/ui/ui_base.h"
#include "foundation/ui/ui_component_util.h"
#include "support/engine_fixture.h"

namespace Quillane {
namespace {

using Engine::Vector2;
using Engine::Vector3;

// The content of a settings asset. The tests write 2 and 3, so an asset left at its default of 0
// would be noticed.
struct Recipe {
    int eggs = 0;

    ENGINE_FIELDS(Recipe, eggs)
};

class ObjectsTest : public Testing::EngineFixture {
protected:
    ObjectsTest() {
        // Position 5 and scale 3 appear in none of the expected poses, so a copy that inherited
        // either would stand out.
        WriteAsset("Things/7.yaml", "{name: Thing, position: 5, scale: 3, components: {BehaviourBase: {}}}");
    }
};

TEST_F(ObjectsTest, ACopyTakesTheGivenLocalPoseInPlaceOfItsTemplates) {
    Engine::Transform& parent = Spawn("{name: Parent, position: [10, 0, 0], scale: 2}").GetTransform();
    const auto* plain = ObjectUtil::LoadAndInstantiate<BehaviourBase>("Things/7", &parent);
    // Without a pose the copy sits at the parent's origin with a local scale of 1.
    EXPECT_EQ(plain->GetTransform().Position(), Vector3(10, 0, 0));
    EXPECT_EQ(plain->GetTransform().LocalScale(), Vector3(1));
    const auto* placed = ObjectUtil::Instantiate<BehaviourBase>(plain, &parent, Vector3(1, 0, 0), Vector3(4));
    // The parent doubles the local offset of 1 and adds its own 10. Scale multiplies in the same
    // way: 2 * 4 = 8.
    EXPECT_EQ(placed->GetTransform().Position(), Vector3(12, 0, 0));
    EXPECT_EQ(placed->GetTransform().WorldScale(), Vector3(8));
}

TEST_F(ObjectsTest, AFailedCopySaysWhyUnlessThePathFoundNothing) {
    EXPECT_EQ(ObjectUtil::LoadAndInstantiate<UIBase>("Things/None", nullptr), nullptr);
    EXPECT_TRUE(LogLines().empty());

    ExpectError("해당 컴포넌트를 찾을 수 없습니다. type: Quillane.UIBase");
    EXPECT_EQ(ObjectUtil::LoadAndInstantiate<UIBase>("Things/7", nullptr), nullptr);
    // The copy is made before its component is looked up, so it stays in the scene although the
    // call returned null.
    EXPECT_NE(Engine::Scene::Find("Thing"), nullptr);

    ExpectError("프리팹을 찾을 수 없습니다.");
    ExpectError("오브젝트 생성에 실패했습니다. type: Quillane.UIBase");
    EXPECT_EQ(ObjectUtil::Instantiate<UIBase>(Engine::Ref<UIBase>(), nullptr), nullptr);
}

TEST_F(ObjectsTest, ThePrefabLoaderFindsTemplatesByNumber) {
    PrefabLoader& loader = PrefabLoader::Instance();
    ExpectError("매개변수가 정상적이지 않습니다.");
    // One type with two paths does not match up, and the whole call is refused: the type still has
    // no path afterwards.
    loader.AddResourcePathes({typeid(BehaviourBase)}, {"Things/{0}", "extra"});
    ExpectError("pathFormat 이 지정되지 않은 리소스를 로드하려 합니다. type: BehaviourBase");
    EXPECT_EQ(loader.GetPrefab<BehaviourBase>(7), nullptr);

    loader.AddResourcePathes({typeid(BehaviourBase)}, {"Things/{0}"});
    EXPECT_NE(ObjectUtil::LoadAndInstantiate<BehaviourBase>(7, nullptr), nullptr);

    loader.AddResourcePathes({typeid(BehaviourBase)}, {"Moved/{0}"});
    // The template loaded from the old path is still cached. The new path counts only once the
    // cache is cleared, and then fails because nothing was written there.
    EXPECT_NE(loader.GetPrefab<BehaviourBase>(7), nullptr);
    loader.ClearAllPrefabs<BehaviourBase>();
    ExpectError("type: BehaviourBase,  path: Moved/7");
    EXPECT_EQ(loader.GetPrefab<BehaviourBase>(7), nullptr);
}

TEST_F(ObjectsTest, CachesRetryAMissAndLetGoOfWhatIsRemoved) {
    ExpectError("[SimpleResourcePool<Recipe>.GetResource]");
    EXPECT_EQ(SimpleResourcePool<Recipe>::GetResource("Menu/Pie"), nullptr);
    // The miss above was not remembered, so the asset is found as soon as its file exists.
    WriteAsset("Menu/Pie.settings.yaml", "eggs: 2");
    EXPECT_EQ(SimpleResourcePool<Recipe>::GetResource("Menu/Pie")->eggs, 2);

    CachedAsset<Recipe> cache("Menu/");
    ExpectError("Get : Menu/Cake는 존재하지 않는 Asset 입니다.");
    cache.Caching("Cake");
    WriteAsset("Menu/Cake.settings.yaml", "eggs: 3");
    // Held weakly, so the cache is the last owner and Remove can be seen to free the asset.
    const std::weak_ptr<Recipe> cake = cache.Get("Cake");
    // A leading slash takes the path from the root and leaves out the cache's "Menu/" prefix.
    EXPECT_EQ(cache.Get("/Menu/Pie")->eggs, 2);
    EXPECT_TRUE(cache.Remove("Cake"));
    EXPECT_TRUE(cake.expired());
    EXPECT_FALSE(cache.Remove("Cake"));

    CachedAsset<Engine::SceneObject> templates;
    const Engine::Ref thing = templates.Get("Things/7");
    templates.Clear();
    EXPECT_FALSE(templates.IsCached("Things/7"));
    // Clearing drops the cache's entry but does not destroy the template, so the reference stays
    // valid.
    EXPECT_TRUE(thing);
}

TEST_F(ObjectsTest, SearchesGoDepthFirstAndCanSkipHiddenBranches) {
    // Slot_A and Slot_B each occur twice, and the hidden branch comes first, so the results show
    // both the search order and whether hidden objects count.
    Engine::SceneObject* root = &Spawn(R"(
        name: Slot_A
        children:
          - {name: Hidden, active: false, children: [{name: Slot_B}, {name: Slot_A}]}
          - {name: Slot_B, components: {BehaviourBase: {}}}
          - {name: Slot_C})");
    using namespace HierarchyExtensions;
    // This search includes the root itself; FindRecursive starts below it and so reaches the
    // hidden Slot_A.
    EXPECT_EQ(GetChildWith(root, "Slot_A"), root);
    EXPECT_EQ(FindRecursive(root, "Slot_A"), FindTransform(root, "Hidden/Slot_A"));
    EXPECT_EQ(GetChildWith(root, "Slot_B"), root->Find("Hidden/Slot_B"));
    // The last argument leaves out inactive branches.
    EXPECT_THAT(GetChildsWithName(root, "Slot_B", true), testing::ElementsAre(root->Find("Slot_B")));
    EXPECT_THAT(GetChildNames(root, "Slot_"), testing::ElementsAre("A", "B", "C"));

    SetLayerWithChildren(&root->GetTransform(), "Ally");
    EXPECT_TRUE(HasLayer(Engine::Layers::Mask({"Ally"}), root->Find("Hidden/Slot_A")->Layer()));

    EXPECT_NE(UIComponentUtil::FindComponent<BehaviourBase>(root, "Slot_B"), nullptr);
    // The object exists but lacks the component, which gives null without a message. Only a
    // missing object is logged.
    EXPECT_EQ(UIComponentUtil::FindComponent<BehaviourBase>(root, "Slot_C"), nullptr);
    EXPECT_TRUE(LogLines().empty());
    ExpectError("FindComponent<BehaviourBase>] 오브젝트를 찾지 못했습니다. path: Slot_D");
    EXPECT_EQ(UIComponentUtil::FindComponent<BehaviourBase>(root, "Slot_D"), nullptr);
}

TEST_F(ObjectsTest, AnchorPresetsMeanWhatTheirNamesSay) {
    Engine::RectTransform& rect = Engine::CreateRectObject("Rect")->GetRectTransform();
    for (const auto& [name, type] : Engine::EnumMembers<AnchorType>()) {
        // Reads the expected low and high anchor of one axis from the preset's name. A name with
        // no word for that axis means stretching from 0 to 1. "Center" and "Middle" belong to
        // different axes, so one cannot be mistaken for the other.
        const auto span = [&](const char* low, const char* middle, const char* high) {
            const auto has = [&](const char* word) { return name.find(word) != std::string_view::npos; };
            return has(low) ? Vector2(0) : has(middle) ? Vector2(0.5f) : has(high) ? Vector2(1) : Vector2(0, 1);
        };
        TransformExtensions::SetAnchor(rect, type);
        EXPECT_EQ(Vector2(rect.AnchorMin().x, rect.AnchorMax().x), span("Left", "Center", "Right")) << name;
        EXPECT_EQ(Vector2(rect.AnchorMin().y, rect.AnchorMax().y), span("Bottom", "Middle", "Top")) << name;
    }
    TransformExtensions::SetPivot(rect, PivotType::RightMiddle);
    EXPECT_EQ(rect.Pivot(), Vector2(1, 0.5f));
    EXPECT_EQ(rect.SizeDelta(), Vector2(100));
    TransformExtensions::SetFullStretch(rect);
    EXPECT_EQ(rect.SizeDelta(), Vector2(0));
}

TEST_F(ObjectsTest, TurningOnTheSpotIgnoresHeight) {
    Engine::Transform& self = Spawn("{position: [1, 0, 1], rotation: [30, 0, 10]}").GetTransform();
    // From (1, 0, 1) the target lies straight back along z, and its height of 5 plays no part.
    EXPECT_FLOAT_EQ(TransformExtensions::LookAngle_OnlyYAxis(self, Vector3(1, 5, 0)), 180);
    TransformExtensions::LookAt_OnlyYAxis(self, Vector3(-3, 9, 1));
    // The starting tilt of 30 and 10 must be gone as well, or the forward direction would not be
    // level.
    EXPECT_LT(glm::distance(self.Forward(), Vector3(-1, 0, 0)), 1e-5f);
}

}  // namespace
}  // namespace Quillane
