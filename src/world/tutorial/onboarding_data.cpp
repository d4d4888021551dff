#include "world/tutorial/onboarding_data.h"

#include "data/save/file_save_util.h"
#include "engine/core/json.h"
#include "engine/core/text.h"

namespace Tarnwick {
namespace {

constexpr std::string_view KEY_IS_DONE = "key_is_onboarding_done";
constexpr std::string_view KEY_TYPE = "key_onboarding_type";

}  // namespace

void OnboardingData::Save() const {
    Engine::Json json;
    json.Set(KEY_IS_DONE, _isOnboardingDone).Set(KEY_TYPE, static_cast<int>(_onboardingType));
    Quillane::FileSaveUtil::Save(FILE_NAME, json.ToString());
}

bool OnboardingData::TryLoad() {
    const Engine::Json json = Engine::Json::Parse(Quillane::FileSaveUtil::Load(FILE_NAME));
    if (!json) return false;
    // A missing step reads as the first. From a step that does not exist, nothing would lead the player on; and a
    // flag that is neither true nor false could end the tutorial before it has shown the HUD.
    const auto step = Engine::EnumFromNumber<EOnboardingType>(json[KEY_TYPE].AsInt());
    const Engine::Json& doneFlag = json[KEY_IS_DONE];
    const auto isDone = doneFlag ? Engine::Text::TryParse<bool>(doneFlag.AsText()) : std::optional(false);
    if (!step || step == EOnboardingType::Unknown || !isDone || doneFlag.IsArray() || doneFlag.IsObject()) return false;
    _isOnboardingDone = *isDone;
    _onboardingType = *step;
    return true;
}

}  // namespace Tarnwick
