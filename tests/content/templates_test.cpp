#include "engine/render/mesh_renderer.h"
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

}  // namespace
}  // namespace Testing
