#include "progression/talents/talent_inst.h"

#include <algorithm>

#include "data/records/talent_records.h"
#include "engine/core/json.h"
#include "engine/core/math.h"

namespace Tarnwick {

TalentInst::TalentInst(const TalentData& rawData, const TalentTypeData* typeRawData, CostCheck onCheckCost,
                       LevelCheck onCheckLevel)
    : _rawData(&rawData),
      _typeRawData(typeRawData),
      _onCheckCost(std::move(onCheckCost)),
      _onCheckLevel(std::move(onCheckLevel)) {}

void TalentInst::Pay(int amount) {
    _paiedCostValue = Engine::Math::Clamp(Engine::Math::SaturatingAdd(_paiedCostValue, amount), 0, CostValue());
}

Engine::Json TalentInst::Save() const {
    return Engine::Json().Set(KEY_COST_PAIED_VALUE, _paiedCostValue);
}

void TalentInst::Load(const Engine::Json& entry) {
    _paiedCostValue = std::max(entry[KEY_COST_PAIED_VALUE].AsInt(), 0);
}

int TalentInst::ID() const {
    return _rawData->id;
}

std::string TalentInst::TalentName() const {
    return _typeRawData ? _typeRawData->talent_name : "";
}

std::string TalentInst::Description() const {
    return _typeRawData ? _typeRawData->GenerateDescription(UnitType(), static_cast<float>(Value())) : "";
}

ETalentGrade TalentInst::GradeType() const {
    return _rawData->GradeType();
}

ETalent TalentInst::Type() const {
    return _rawData->TalentType();
}

ETalentUnit TalentInst::UnitType() const {
    return _rawData->UnitType();
}

int TalentInst::Value() const {
    return _rawData->talent_value;
}

ETalentCost TalentInst::CostType() const {
    return _rawData->CostType();
}

int TalentInst::CostValue() const {
    return _rawData->cost_value;
}

int TalentInst::NeedLevel() const {
    return _rawData->level;
}

int TalentInst::Order() const {
    return _rawData->order;
}

bool TalentInst::IsAccessible() const {
    return _onCheckLevel(NeedLevel()) && std::ranges::all_of(_prevList, &ITalentInst::IsOpen);
}

Engine::Asset<Engine::Sprite> TalentInst::Icon() const {
    return _typeRawData ? _typeRawData->LoadIcon() : nullptr;
}

}  // namespace Tarnwick
