/*
 * Loads the YAML templates from the resources and examines them without spawning any. The tests
 * check that they load without warnings, that their canvases sort below the toast, and that images
 * on field signs do not look like buttons. YAML under Recipes/ is skipped throughout, as it is not
 * a scene template.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/ui/toast/simple_toast_message_settings.h"
#include "support/engine_fixture.h"

namespace Testing {
namespace {

using namespace Engine;

using TemplatesTest = EngineFixture;

TEST_F(TemplatesTest, EveryTemplateLoadsWithEveryReferenceBound) {
    auto paths = Resources::List("", ".yaml");
    std::erase_if(paths, [](const std::string& path) { return path.starts_with("Recipes/"); });
    ASSERT_FALSE(paths.empty());

    for (const std::string& path : paths) {
        const SceneObject* root = Resources::LoadTemplate(path);
        if (!root) {
            // Goes on after a failure, so that one run names all the broken templates.
            ADD_FAILURE() << path << " does not load";
            continue;
        }
        // Models are read on first use, so a damaged one would otherwise go unnoticed.
        for (auto* renderer : root->GetComponentsInChildren<MeshRenderer>(true)) renderer->GetModel();
    }
    // Read after the loop, so that it holds the warnings from loading the templates as well as the
    // models.
    for (const LogLine& line : LogLines()) EXPECT_NE(line.level, ELogLevel::Warning) << line.text;
}

TEST_F(TemplatesTest, NoScreenOfTheGameCoversTheToast) {
    const auto toast = Resources::Load<Quillane::SimpleToastMessageSettings>("Quillane/SimpleToastMessageSettings");
    for (const std::string& path : Resources::List("", ".yaml")) {
        // An ad takes over the whole screen.
        if (path.starts_with("Recipes/") || path.starts_with("Services/") || path == "AdTestUI") continue;
        const SceneObject* root = Resources::LoadTemplate(path);
        ASSERT_NE(root, nullptr) << path;
        // The order must be strictly lower, so a canvas that shares the toast's order fails too.
        for (const auto* canvas : root->GetComponentsInChildren<Canvas>(true))
            EXPECT_LT(canvas->SortingOrder(), toast->SortingOrder()) << path;
    }
}

// A sign in the field takes no taps, so it must not wear the plate of a button, or a player taps it and waits.
TEST_F(TemplatesTest, NothingThatStandsInTheFieldLooksLikeAButton) {
    std::vector<Asset<Sprite>> plates;
    for (const char* colour : {"Blue", "Cream", "Gold", "Green", "Grey", "Purple", "Red"})
        plates.push_back(Resources::Load<Sprite>(fmt::format("Kit/Sprites/Button{}", colour)));
    int signs = 0;
    for (const std::string& path : Resources::List("", ".yaml")) {
        if (path.starts_with("Recipes/")) continue;
        const SceneObject* root = Resources::LoadTemplate(path);
        ASSERT_NE(root, nullptr) << path;
        for (const auto* canvas : root->GetComponentsInChildren<Canvas>(true)) {
            // Skips screen overlays and canvases nested inside another. What remains is the
            // topmost canvas of a sign, and the search below reaches its nested images, so none is
            // checked twice through an inner canvas.
            if (canvas->IsOverlayRoot() || &canvas->Root() != canvas) continue;
            ++signs;
            for (const auto* image : canvas->GetObject().GetComponentsInChildren<Image>(true)) {
                // The button must sit on the image's own object; one on a parent does not count.
                const bool tappable = image->GetObject().GetComponent<Button>() != nullptr;
                EXPECT_TRUE(tappable || std::ranges::find(plates, image->GetSprite()) == plates.end())
                    << path << ": " << image->GetObject().Name();
            }
        }
    }
    // Guards against a filter above that skips everything, which would let the test pass without
    // looking at a sign.
    EXPECT_GT(signs, 3) << "the field's signs were not found";
}

}  // namespace
}  // namespace Testing
