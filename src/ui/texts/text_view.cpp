#include "ui/texts/text_view.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "foundation/ui/widgets/field_label.h"
#include "session/pools/ui_pool.h"
#include "session/progress/user_data.h"
#include "ui/texts/damage_text.h"
#include "ui/texts/exp_text.h"
#include "ui/texts/kept_clear.h"
#include "ui/texts/require_level_text.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(TextView_Base)
ENGINE_REGISTER(TextView)

namespace {

template <class Piece>
Piece* TakeFromPool(EUIPoolType type, RectTransform& parent) {
    auto* piece = dynamic_cast<Piece*>(UIPool::Get(type));
    if (piece) piece->Rect().SetParent(&parent, false);
    return piece;
}

}  // namespace

void TextView::Init(RectTransform* canvas) {
    _RTF_Canvas = canvas;
}

void TextView::Show_Damage(Transform* target, const AttackData& data) {
    if (auto* text = TakeFromPool<DamageText>(EUIPoolType::Pool_Damage, *RTF_Root)) {
        const float reach = std::max(_stackReach, text->HalfWidth(data));
        const Flight flight = ClearFlight(*target, {text->BeginPosY(), text->Rise(), reach, text->DriftReach()});
        text->Show({*_RTF_Canvas, *RTF_AnchorTarget, *target}, data, flight.lift, flight.drift);
    }
}

TextView::Flight TextView::ClearFlight(const Transform& target, const Rising& rising) {
    const Camera* camera = Camera::Main();
    if (!camera || !_RTF_Canvas) return {};
    const Vector2 perPixel = _RTF_Canvas->Size() / Vector2(Screen::Size());
    const auto onCanvas = [&](Vector3 point) { return perPixel * Vector2(camera->WorldToScreenPoint(point)); };
    // A hit far off the screen, or behind the camera, is not seen and fans out from nothing: its number flies as it
    // would, and is not counted against the others, whose sums could not tell its far-off places apart.
    const Vector3 seen = camera->WorldToScreenPoint(target.Position());
    const Vector2 size(Screen::Size());
    if (!(seen.z > 0) || !(std::abs(seen.x - size.x * 0.5f) < size.x) || !(std::abs(seen.y - size.y * 0.5f) < size.y))
        return {};
    const Vector2 natural = onCanvas(target.Position()) + Vector2(0, rising.begin);
    Vector2 start = natural;
    float side = 0;  // Which way it must drift; either way if 0.

    if (const std::optional<Rect> outline = KeptClear::Outline(_poseRoom)) {
        const Rect drawn = Rect::FromCorners(outline->Min() * perPixel, outline->Max() * perPixel);
        // Beside the body a number drifts away from it, and so never crosses it; one that would rise over the body,
        // or start on it, starts over its head instead.
        const float fromMiddle = start.x - drawn.Center().x;
        const bool isBeside = std::abs(fromMiddle) >= drawn.width * 0.5f + _clearance;
        if (isBeside) side = fromMiddle < 0 ? -1.0f : 1.0f;
        if (!isBeside && start.y + rising.rise + _clearance > drawn.y && start.y - _clearance < drawn.Max().y)
            start.y = drawn.Max().y + _clearance;
    }

    float drift = rising.driftReach > 0 ? Random::Range(-1.0f, 1.0f) * rising.driftReach : 0.0f;
    if (side != 0) drift = side * std::abs(drift);
    const auto spanOf = [&](float from, float by) {
        return std::pair(std::min(from, from + by) - rising.reach, std::max(from, from + by) + rising.reach);
    };
    // Its whole flight keeps within the screen's sides, and starts clear of the HUD where there is room, as beside
    // the quest tracker.
    const float halfStep = _stackStep * 0.5f;
    if (const auto [low, high] = spanOf(start.x, drift); high - low <= _RTF_Canvas->Size().x) {
        if (low < 0) start.x -= low;
        if (high > _RTF_Canvas->Size().x) start.x -= high - _RTF_Canvas->Size().x;
        const auto [from, to] = spanOf(start.x, drift);
        const Rect flight = Rect::FromCorners(Vector2(from, start.y - halfStep) / perPixel,
                                              Vector2(to, start.y + rising.rise + halfStep) / perPixel);
        const Rect seenScreen(0, 0, size.x, size.y);
        if (Quillane::FieldLabelCover::IsAnyOver(flight)) {
            if (const auto by = Quillane::FieldLabelCover::ShiftClear(flight, seenScreen)) start += *by * perPixel;
        }
    }
    const double now = Time::Scaled();
    std::erase_if(_starts, [&](const Start& earlier) { return now > earlier.until; });
    // Two flights cross where they share some width and the lower one rises to within a number's height of the
    // other. Each lift is upwards and past the flight that caused it, and the drift turns once at most, so no more
    // passes are needed than there are flights and a turn; the count also ends it where floats could not tell two
    // heights apart.
    // What rides on the creatures and lies on the ground is read as it stands: a flight that would cross one starts
    // above it.
    const std::span<const Rect> riders = KeptClear::Riders();
    bool mayTurn = side == 0 && drift != 0;
    std::size_t passes = _starts.size() + riders.size() + 2;
    for (bool moved = true; moved && passes > 0; --passes) {
        moved = false;
        const auto [low, high] = spanOf(start.x, drift);
        for (const Rect& rider : riders) {
            const Rect box = Rect::FromCorners(rider.Min() * perPixel, rider.Max() * perPixel);
            if (low >= box.Max().x || box.x >= high || start.y - halfStep >= box.Max().y ||
                start.y + rising.rise + halfStep <= box.y)
                continue;
            start.y = box.Max().y + halfStep;
            moved = true;
        }
        for (const Start& earlier : _starts) {
            const bool share = low < earlier.high && earlier.low < high;
            const float above = start.y - earlier.at.y;
            if (!share || (above >= 0 ? above >= earlier.rise + _stackStep : -above >= rising.rise + _stackStep))
                continue;
            if (mayTurn) {
                drift = -drift;
                mayTurn = false;
            } else {
                start.y = earlier.at.y + earlier.rise + _stackStep;
            }
            moved = true;
            break;
        }
    }
    const auto [low, high] = spanOf(start.x, drift);
    // The experience, which stays up longer than a number, holds its place for longer.
    const float holds = rising.driftReach > 0 ? _stackTime : _expTime;
    _starts.push_back({start, low, high, rising.rise, now + holds});
    return {start - natural, drift};
}

void TextView::Show_Exp(Transform* target, int exp) {
    if (auto* text = TakeFromPool<ExpText>(EUIPoolType::Pool_Exp, *RTF_Root)) {
        const Flight flight = ClearFlight(*target, {text->BeginPosY(), text->Rise(), _expReach});
        text->Show({*_RTF_Canvas, *RTF_AnchorTarget, *target}, exp, flight.lift);
    }
}

void TextView::Show_RequireLevel(Vector3 target, int level) {
    if (!_requireLevelText || UserData::Level() >= level) return;
    _requireLevelText->GetObject().SetActive(true);
    _requireLevelText->Show({*_RTF_Canvas, *RTF_AnchorTarget, target}, level);
}

}  // namespace Tarnwick
