#include "characters/stats/player_stat_text.h"

#include <cmath>

#include "characters/stats/character_stat.h"
#include "engine/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/logging/log_printer.h"
#include "foundation/routines/behaviour_extensions.h"

namespace Tarnwick {

using namespace Engine;

namespace {

constexpr Quillane::LogClassPrinter LOG("PlayerStatText", "ac510f");

/// Null for a stat that is never shown.
const char* NameOf(EStatType type) {
    switch (type) {
        case EStatType::Damage: return "Power";
        case EStatType::Capacity: return "Capacity";
        case EStatType::Attack_Speed: return "ATK SPD";
        case EStatType::Critical_Chance: return "Crit Rate";
        case EStatType::Critical_Damage: return "Crit DMG";
        case EStatType::Attack_Count: return "ATK Count";
        case EStatType::Damage_Reduction: return "DMG RED";
        case EStatType::MaxHP: return "HP";
        case EStatType::Gun_Damage: return "Gun DMG";
        case EStatType::Gun_Speed: return "Gun SPD";
        case EStatType::Move_Speed: return "Speed";
        case EStatType::Exp_Up: return "Exp Up";
        case EStatType::HP_Regen: return "HP Regen";
        case EStatType::Meat_Acquisition_Up: return "Meat Gain";
        default: return nullptr;
    }
}

/// Cut, not rounded, to two decimals of the figure that the value reads as. 8 × 1.05 reads as 8.4 but lies just below
/// it in binary, so that cutting the binary value would show 8.39.
float CutToHundredths(float value) {
    const double hundredths = Text::TryParse<double>(Text::ToString(value)).value_or(value) * 100.0;
    const double nearest = std::round(hundredths);
    return static_cast<float>((std::abs(hundredths - nearest) < 1e-6 ? nearest : std::floor(hundredths)) / 100.0);
}

/// A percentage with one decimal, or a plain number cut to two.
std::string Format(float value, EStatUnit unit) {
    if (unit == EStatUnit::Percent) return Text::Format("{0:N1}%", value * 100.0f);
    return Text::ToString(CutToHundredths(value));
}

}  // namespace

ENGINE_REGISTER(PlayerStatText_Base)
ENGINE_REGISTER(PlayerStatText)

float PlayerStatText::Height() const {
    return _RTF_Self->Size().y;
}

void PlayerStatText::Show(const StatInfo& info, float delay, float valueChangeDelay) {
    const char* name = NameOf(info.Type);
    if (!name) {
        LOG.Error("{0}으로 할당된 문자열이 없습니다.", info.Type);
        return;
    }

    const bool isUp = info.Stat_Change > 0.0f;
    TMP_Name->SetText(name);
    IMG_Up->GetObject().SetActive(isUp);
    IMG_Down->GetObject().SetActive(!isUp);
    const float change = info.Unit == EStatUnit::Percent ? info.Stat_Change : std::abs(info.Stat_Change);
    TMP_StatChanged->SetText(Format(change, info.Unit));
    Quillane::BehaviourExtensions::SwapCoroutine(*this, _coShow, Co_Show(info, delay, valueChangeDelay));
}

Routine PlayerStatText::Co_Show(StatInfo info, float delay, float valueChangeDelay) {
    // A percentage may raise a plain stat, so the value goes by the stat's own unit and not by the report's.
    const EStatUnit unit = PlayerStat::GetStatUnit(info.Type);
    _CVG_Self->SetAlpha(0.0f);
    TMP_StatFinal->SetText(Format(info.Stat_Prev, unit));
    SetValueScale(1.0f);

    co_await Seconds(delay);
    for (float time = 0.0f; time < SHOW_TIME; time += Time::Delta()) {
        _CVG_Self->SetAlpha(time / SHOW_TIME);
        co_await NextFrame();
    }
    _CVG_Self->SetAlpha(1.0f);

    co_await Seconds(valueChangeDelay);
    co_await Co_ScaleValue(1.0f, VALUE_CHANGE_SCALE);
    TMP_StatFinal->SetText(Format(info.Stat_Final, unit));
    co_await Co_ScaleValue(VALUE_CHANGE_SCALE, 1.0f);
    _coShow = nullptr;
}

Routine PlayerStatText::Co_ScaleValue(float from, float to) {
    // It glides half the way and jumps the rest, which makes the figure snap.
    for (float time = 0.0f; time < VALUE_CHANGE_TIME / 2.0f; time += Time::Delta()) {
        SetValueScale(Math::Lerp(from, to, time / VALUE_CHANGE_TIME));
        co_await NextFrame();
    }
    SetValueScale(to);
}

void PlayerStatText::SetValueScale(float scale) {
    TMP_StatFinal->GetTransform().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace Tarnwick
