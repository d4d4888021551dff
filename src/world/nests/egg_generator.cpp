/*
 * Turns an egg number into a model path, loads that template and instantiates it under the given
 * transform, stopping with null at the first step that fails.
 */
#include "world/nests/egg_generator.h"

#include "data/kinds/egg_type.h"
#include "engine/engine.h"
#include "foundation/logging/log_printer.h"
#include "foundation/resources/object_util.h"
#include "session/props/egg.h"

namespace Tarnwick {

using namespace Engine;

namespace {

constexpr Quillane::LogClassPrinter LOG("EggGenerator", "#e9c46a");
constexpr std::string_view MODEL_FOLDER = "Egg/Model";

}  // namespace

Egg* EggGenerator::Generate(int eggId, Transform* tf) {
    // The number is checked first because the type becomes part of the path.
    const auto type = EnumFromNumber<EEggType>(eggId);
    if (!type) {
        LOG.Error("egg Id {0}의 타입이 정의되지 않았습니다.", eggId);
        return nullptr;
    }
    const SceneObject* model = Resources::LoadTemplate(Text::Format("{0}/Egg_{1}", MODEL_FOLDER, *type));
    if (!model) {
        LOG.Error("egg Id {0}의 prefab 생성에 실패했습니다.", eggId);
        return nullptr;
    }
    Egg* egg = Quillane::ObjectUtil::Instantiate<Egg>(model, tf);
    if (!egg) LOG.Error("Egg 생성에 실패했습니다.");
    return egg;
}

Egg* EggGenerator::Onboarding_Generate(Transform* tf) {
    // Only the model is bronze; Nest then initialises this egg with the Tutorial id.
    return Generate(static_cast<int>(EEggType::Bronze), tf);
}

}  // namespace Tarnwick
