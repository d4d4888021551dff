/*
 * Joins a table row, its owner's context and one saved flag into a single button. Without a row
 * the row's getters give neutral values, such as -1 for the ID, and the delegates are not called.
 * Only the flag passes through `Save` and `Load`.
 */
#include "ui/side_buttons/ingame_button_inst.h"

#include "data/records/world_records.h"
#include "engine/core/json.h"
#include "foundation/logging/log_printer.h"

namespace Tarnwick {

using namespace Engine;

namespace {

constexpr Quillane::LogClassPrinter LOG("IngameButtonInst", "#ff6347");

}  // namespace

IngameButtonInst::IngameButtonInst(const IngameButtonData* rawData, IngameButtonContext context)
    : _rawData(rawData), _context(std::move(context)) {
    if (!rawData) LOG.GetFuncPrinter("Constructor").Error("rawData is null");
}

int IngameButtonInst::ID() const {
    return _rawData ? _rawData->id : -1;
}

std::string IngameButtonInst::Title() const {
    return _rawData ? _rawData->title : std::string();
}

EIngameButtonType IngameButtonInst::ButtonType() const {
    return _rawData ? _rawData->ButtonType() : EIngameButtonType::Unknown;
}

RectTransform* IngameButtonInst::IconOrigin() const {
    return _rawData ? _rawData->IconOrigin() : nullptr;
}

bool IngameButtonInst::CheckUnlocked() const {
    // The owner is asked anew each time, so an unlock during play is noticed. A missing row or
    // delegate counts as locked.
    return _rawData && _context.OnCheckUnlocked && _context.OnCheckUnlocked();
}

void IngameButtonInst::SetActiveButton(bool isActive) {
    if (_rawData && _context.OnActiveButton) _context.OnActiveButton(isActive);
}

Json IngameButtonInst::Save() const {
    return Json::Object().Set(JNN_IS_PLAYED_CINEMATIC, _isPlayedCinematic);
}

void IngameButtonInst::Load(const Json& node) {
    // A node that tests false leaves the flag as it is, which is false in a new instance.
    if (node) _isPlayedCinematic = node[JNN_IS_PLAYED_CINEMATIC].AsBool();
}

}  // namespace Tarnwick
