/*
 * Joins a talent's table rows to the sum paid for it, and tells whether it is open, affordable and
 * within reach. Only the paid sum is saved; being open is not stored but follows from that sum
 * reaching the price. The player's level and balance are asked through the two check functions on
 * each call.
 */
#include "progression/talents/talent_inst.h"

#include <algorithm>

#include "data/records/talent_records.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "foundation/logging/log_printer.h"

namespace Tarnwick {
namespace {

constexpr Quillane::LogClassPrinter LOG("TalentInst", "#1784BB");

}  // namespace

// The rows are kept by pointer and must outlive the instance. A null typeRawData is allowed: the
// name and description are then empty and there is no icon.
TalentInst::TalentInst(const TalentData& rawData, const TalentTypeData* typeRawData, CostCheck onCheckCost,
                       LevelCheck onCheckLevel)
    : rawData(&rawData),
      typeRawData(typeRawData),
      onCheckCost(std::move(onCheckCost)),
      onCheckLevel(std::move(onCheckLevel)) {}

void TalentInst::Pay(int amount) {
    // With 2 paid of a price of 3, Pay(5) makes 7, which is cut to 3. The saturating sum keeps a
    // huge amount from overflowing before the clamp.
    paiedCostValue = Engine::Math::Clamp(Engine::Math::SaturatingAdd(paiedCostValue, amount), 0, CostValue());
}

int TalentInst::AmountPerPayment() const {
    switch (CostType()) {
        case ETalentCost::Meat:
        case ETalentCost::Amber:
        case ETalentCost::Gem: return CostValue();
        // Each video adds 1, so a price of 3 takes three videos.
        case ETalentCost::RV: return 1;
        default: LOG.Error("CostType({0})에 대응되는 처리가 존재하지 않습니다.", CostType()); return 0;
    }
}

Engine::Json TalentInst::Save() const {
    return Engine::Json().Set(KEY_COST_PAIED_VALUE, paiedCostValue);
}

void TalentInst::Load(const Engine::Json& entry) {
    // A negative saved sum becomes 0. A sum above the current price is kept and still counts as
    // open.
    paiedCostValue = std::max(entry[KEY_COST_PAIED_VALUE].AsInt(), 0);
}

int TalentInst::ID() const {
    return rawData->id;
}

std::string TalentInst::TalentName() const {
    return typeRawData ? typeRawData->talent_name : "";
}

std::string TalentInst::Description() const {
    return typeRawData ? typeRawData->GenerateDescription(UnitType(), static_cast<float>(Value())) : "";
}

ETalentGrade TalentInst::GradeType() const {
    return rawData->GradeType();
}

ETalent TalentInst::Type() const {
    return rawData->TalentType();
}

ETalentUnit TalentInst::UnitType() const {
    return rawData->UnitType();
}

int TalentInst::Value() const {
    return rawData->talent_value;
}

ETalentCost TalentInst::CostType() const {
    return rawData->CostType();
}

int TalentInst::CostValue() const {
    return rawData->cost_value;
}

int TalentInst::NeedLevel() const {
    return rawData->level;
}

int TalentInst::Order() const {
    return rawData->order;
}

bool TalentInst::IsAccessible() const {
    // The first step of a grade has an empty prevList, for which all_of is true, so the level
    // alone decides.
    return onCheckLevel(NeedLevel()) && std::ranges::all_of(prevList, &ITalentInst::IsOpen);
}

Engine::Asset<Engine::Sprite> TalentInst::Icon() const {
    return typeRawData ? typeRawData->LoadIcon() : nullptr;
}

}  // namespace Tarnwick
