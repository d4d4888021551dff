/*
 * Loads the generator settings on demand and keeps them in a global holder, from which callers get
 * a plain pointer.
 */
#include "foundation/ui/ui_generator_settings.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/content_reader.h"

namespace Quillane {
namespace {

struct Loaded {
    Engine::Asset<UIGeneratorSettings> settings;
};

}  // namespace

const UIGeneratorSettings* UIGeneratorSettings::Instance() {
    Engine::Asset<UIGeneratorSettings>& settings = Engine::Global<Loaded>().settings;
    // Once a load has succeeded, later calls reuse its result.
    if (!settings) {
        settings = Engine::Resources::Load<UIGeneratorSettings>("UIv2/UIGeneratorSettings");
    }
    if (!settings) {
        Engine::Log::Error("[SkinSettings] .");
    }
    return settings.get();
}

}  // namespace Quillane
