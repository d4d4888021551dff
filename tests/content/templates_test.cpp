#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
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
            ADD_FAILURE() << path << " does not load";
            continue;
        }
        // Models are read on first use, so a damaged one would otherwise go unnoticed.
        for (auto* renderer : root->GetComponentsInChildren<MeshRenderer>(true)) renderer->GetModel();
    }
    for (const LogLine& line : LogLines()) EXPECT_NE(line.level, ELogLevel::Warning) << line.text;
}

TEST_F(TemplatesTest, NoScreenOfTheGameCoversTheToast) {
    const auto toast = Resources::Load<Quillane::SimpleToastMessageSettings>("Quillane/SimpleToastMessageSettings");
    for (const std::string& path : Resources::List("", ".yaml")) {
        // An ad takes over the whole screen.
        if (path.starts_with("Recipes/") || path.starts_with("Services/") || path == "AdTestUI") continue;
        const SceneObject* root = Resources::LoadTemplate(path);
        ASSERT_NE(root, nullptr) << path;
        for (const auto* canvas : root->GetComponentsInChildren<Canvas>(true))
            EXPECT_LT(canvas->SortingOrder(), toast->SortingOrder()) << path;
    }
}

}  // namespace
}  // namespace Testing
