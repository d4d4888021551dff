/*
 * Converts between end times on the running clock, which the map holds, and seconds left, which
 * the JSON text holds. Loading adds the current clock and saving subtracts it, so a buff does not
 * run down while the game is closed.
 */
#include "rewards/buffs/reward_buff_user_data.h"

#include "data/save/file_save_util.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "rewards/buffs/reward_buff.h"

namespace Tarnwick {

using namespace Engine;

namespace {

constexpr const char* KEY_ACTIVATED_BUFF_LIST = "KEY_ACTIVATED_BUFF_LIST";
constexpr const char* KEY_BUFF_ID = "KEY_BUFF_ID";
constexpr const char* KEY_REMINING_TIME = "KEY_REMINING_TIME";

}  // namespace

void RewardBuffUserData::Load() {
    const std::string text = Quillane::FileSaveUtil::Load(KEY_RV_BUFF);
    if (text.empty()) {
        Log::Info("[RewardBuffUserData] dataJson이 Null 혹은 Empty입니다.");
        return;
    }
    const Json json = Json::Parse(text);
    if (!json[KEY_ACTIVATED_BUFF_LIST].IsArray()) {
        Log::Info("[RewardBuffUserData] jsonArray가 Null 혹은 Empty입니다.");
        return;
    }
    // Cleared only once a list has been found, so an empty save or one without a list leaves the
    // map as it was.
    _activatedBuffEndTimesById.clear();
    for (const Json& entry : json[KEY_ACTIVATED_BUFF_LIST].Items()) {
        // With 90 seconds left and the clock at 5, the end time becomes 95. If an id occurs twice,
        // the later entry wins.
        ActivateBuff(entry[KEY_BUFF_ID].AsInt(-1), BuffPlayTime() + entry[KEY_REMINING_TIME].AsFloat());
    }
    Log::Info("[RewardBuffUserData] - [Load] 로드를 성공했습니다.");
}

void RewardBuffUserData::Save() const {
    Json list = Json::Array();
    for (const auto& [id, endTime] : _activatedBuffEndTimesById) {
        // An end time of 95 saved at clock 65 is written as 30.
        list.Add(Json::Object().Set(KEY_BUFF_ID, id).Set(KEY_REMINING_TIME, endTime - BuffPlayTime()));
    }
    Quillane::FileSaveUtil::Save(KEY_RV_BUFF, Json::Object().Set(KEY_ACTIVATED_BUFF_LIST, std::move(list)).ToString());
    Log::Info("[RewardBuffUserData] - [Save] 세이브를 성공했습니다.");
}

std::optional<float> RewardBuffUserData::GetBuffIsActivated(int id) const {
    const float* endTime = _activatedBuffEndTimesById.TryGet(id);
    return endTime ? std::optional(*endTime) : std::nullopt;
}

void RewardBuffUserData::ActivateBuff(int buffId, float endTime) {
    _activatedBuffEndTimesById.insert_or_assign(buffId, endTime);
}

void RewardBuffUserData::DeactivateBuff(int buffId) {
    if (!_activatedBuffEndTimesById.erase(buffId)) Log::Warning("활성화되지 않은 버프입니다.");
}

}  // namespace Tarnwick
