/*
 * Mirrors the player's cargo in a meat bar and in one row per listed currency. Awake turns the
 * list of rows into a map by currency, and Init subscribes to cargo changes until Release ends
 * that. Each change arrives in OnChangedCargo and passes through both refresh methods: the first
 * acts on meat alone, the second on a currency that has a row.
 */
#include "ui/panels/resources_info_view.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "session/progress/user_data.h"
#include "ui/counters/currency_view.h"
#include "ui/format/int_extension.h"
#include "ui/progress/legacy_progress_view.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(ResourcesInfoView_Base)
ENGINE_REGISTER(ResourcesInfoView)

namespace {

constexpr std::string_view TXT_CARGO = "Cargo";
constexpr std::string_view TXT_FULL = "Cargo Full";
constexpr int ANIM_FULL = Animator::StringToHash("Full");
constexpr Color COLOR_GREEN{0.074f, 0.8f, 0.32f, 1};
constexpr Color COLOR_RED{1, 0.31f, 0.22f, 1};

}  // namespace

void ResourcesInfoView::Init() {
    UserData::OnChangedCargo().AddOnce(this, &ResourcesInfoView::OnChangedCargo);
    // Rows start hidden, and Refresh_Label brings one back once its currency has an amount above
    // zero.
    for (const CurrencyViewInfo& info : _infos) info.View->GetObject().SetActive(false);
}

void ResourcesInfoView::Release() {
    UserData::OnChangedCargo().Remove(this, &ResourcesInfoView::OnChangedCargo);
}

void ResourcesInfoView::OnChangedCargo(const ISubCargo& subCargo) {
    Refresh_Progress(subCargo);
    Refresh_Label(subCargo);
}

RectTransform* ResourcesInfoView::RTF_Slider() const {
    return _meatProgressView->rectTransform();
}

void ResourcesInfoView::Awake() {
    for (const CurrencyViewInfo& info : _infos) {
        // The first view listed for a currency wins. A duplicate is reported and ends the loop, so
        // the entries after it get no place in the map.
        if (!_viewDict.emplace(info.CurrencyType, info.View).second) return Log::Error("");
    }
}

void ResourcesInfoView::Refresh_Progress(const ISubCargo& cargo) {
    // The bar belongs to meat, so a change in another currency must not overwrite its fill, text
    // or colour.
    if (cargo.CurrencyType() != ECurrencyType::Meat) return;
    _meatProgressView->SetProgress(cargo.Percent());
    if (cargo.IsFull()) {
        _meatProgressView->SetText(TXT_FULL);
        _meatProgressView->SetBarColor(COLOR_RED);
        // A repeated notice with an unchanged amount does not replay the animation; only a new
        // amount that still leaves the cargo full does.
        if (cargo.Amount() != _lastMeatAmount) Anim_CargoFullTxt();
    } else {
        _meatProgressView->SetText(Text::Format("{0} ({1}/{2})", TXT_CARGO,
                                                IntExtension::ToStringWithUnit(cargo.Amount()),
                                                IntExtension::ToStringWithUnit(cargo.Capacity())));
        _meatProgressView->SetBarColor(COLOR_GREEN);
    }
    // Stored last, because the comparison above needs the amount from the previous refresh. Stored
    // earlier, the two would always match and the animation would never start.
    _lastMeatAmount = cargo.Amount();
}

void ResourcesInfoView::Refresh_Label(const ISubCargo& cargo) {
    const auto row = _viewDict.find(cargo.CurrencyType());
    // A currency without a row is skipped, which includes meat unless the list has an entry for
    // it.
    if (row == _viewDict.end()) return;
    CurrencyView& view = *row->second;
    view.GetObject().SetActive(cargo.Amount() > 0);
    view.SetCurrencyType(cargo.CurrencyType());
    view.SetAmount(cargo.Amount());
}

void ResourcesInfoView::Anim_CargoFullTxt() {
    // Limits how often the animation starts. With a delay of 2, one played at 10 blocks a call at
    // 11.5 and allows one at 12. A blocked call leaves the stored time alone, so it does not
    // prolong the wait.
    if (Time::Scaled() - _lastAnimTime < _animDelay) return;
    _lastAnimTime = Time::Scaled();
    AMT_Text->SetTrigger(ANIM_FULL);
}

}  // namespace Tarnwick
