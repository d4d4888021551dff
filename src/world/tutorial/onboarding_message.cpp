/*
 * Places, fades and animates the tutorial's banner. Showing and hiding run as routines under one
 * handle, and `_isMessageExist` records whether there is a message to place or to bring back. In
 * each `LateUpdate` the text starts again from its asked height, is lowered under the quest list
 * or raised off the pointer, and only then is it judged from its new place whether it must fade.
 * The pointer's box and the wish to give way come from `OnboardingView`, through `KeepClearOf` and
 * `GiveWay`.
 */
#include "world/tutorial/onboarding_message.h"

#include "engine/animation/clip_player.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "foundation/logging/log_printer.h"
#include "foundation/routines/behaviour_extensions.h"
#include "foundation/ui/widgets/field_label.h"
#include "foundation/ui/widgets/modal_dim.h"
#include "rewards/quests/views/quest_panel_view.h"

namespace Tarnwick {
namespace {

using namespace Engine;
using Quillane::BehaviourExtensions::SwapCoroutine;

constexpr Quillane::LogClassPrinter LOG("OnboardingMessage", "#ffd700");
// Seconds for a full fade between alpha 0 and 1; one that turns back halfway takes half of that.
constexpr float GIVE_WAY_TIME = 0.2f;
/// Pixels between the plate and a pointer's tip below it.
constexpr float POINTER_GAP = 6;

/// Where the quest list's rows and its fold button are drawn, in pixels from the lower left; none while it is hidden.
std::optional<Rect> DrawnBoxOf(const QuestPanelView& list) {
    const SceneObject& object = list.GetObject();
    const auto* group = object.GetComponent<CanvasGroup>();
    if (!object.IsActiveInScene() || (group && group->Alpha() <= 0)) return std::nullopt;
    // Starts empty rather than as a zero rectangle, which would stretch the box to the screen's
    // corner. With neither part active it stays empty, and the list counts as hidden.
    std::optional<Rect> box;
    for (const char* part : {"RTF_Viewport", "BTN_Fold"}) {
        const SceneObject* piece = object.Find(part);
        if (!piece || !piece->IsActiveInScene()) continue;
        for (const Vector3& corner : piece->GetRectTransform().WorldCorners()) {
            const Vector2 point(corner);
            box = box ? Rect::FromCorners(glm::min(box->Min(), point), glm::max(box->Max(), point))
                      : Rect::FromCorners(point, point);
        }
    }
    return box;
}

}  // namespace

ENGINE_REGISTER(OnboardingMessage)

void OnboardingMessage::Show(std::string_view text, Callback doneCallback) {
    // A new text starts from the asked height again, while repeating the same text keeps the rise,
    // so that the line does not drop and climb once more.
    if (TMP_Text->GetText() != text) _rise = 0;
    TMP_Text->SetText(std::string(text));
    _isMessageExist = true;
    ShowWithoutTextModification(std::move(doneCallback));
}

void OnboardingMessage::ShowWithoutTextModification(Callback doneCallback) {
    if (_isMessageExist) SwapCoroutine(*this, _coMessage, Co_Play(ANI_SHOW, std::move(doneCallback)));
}

void OnboardingMessage::ShowAndHide(std::string_view text, float duration, Callback showDoneCallback,
                                    Callback hideDoneCallback) {
    TMP_Text->SetText(std::string(text));
    SwapCoroutine(*this, _coMessage,
                  Co_ShowAndHide(duration, std::move(showDoneCallback), std::move(hideDoneCallback)));
}

void OnboardingMessage::ShowAndHide(std::string_view text, Callback showDoneCallback, Callback hideDoneCallback) {
    ShowAndHide(text, _defaultShowDuration, std::move(showDoneCallback), std::move(hideDoneCallback));
}

void OnboardingMessage::Hide(bool isImmediately, Callback doneCallback) {
    if (isImmediately) {
        ANI_Text->Play(ANI_DEFAULT);
        return;
    }
    // Cleared before the clip starts, so a message that is still fading out can no longer be
    // brought back.
    _isMessageExist = false;
    SwapCoroutine(*this, _coMessage, Co_Play(ANI_HIDE, std::move(doneCallback)));
}

void OnboardingMessage::LateUpdate() {
    // Must come first: it sets `_isCrowded` and moves the text, and the plate's box below is
    // measured from that place.
    StandClearOfTheHud();
    // Its own canvas, not the text's group, whose fading belongs to the clips.
    if (auto* canvas = GetComponent<Canvas>()) canvas->SetEnabled(!Quillane::ModalDim::IsAnyUp());
    if (_sightGroup) {
        const bool isGivingWay = _isGivingWay || _isCrowded || Quillane::FieldLabel::IsAnySignUnder(PlateBox(0));
        const float goal = isGivingWay ? 0.0f : 1.0f;
        // Unscaled time keeps the fade running while the game's time is slowed or stopped.
        _sightGroup->SetAlpha(Math::MoveTowards(_sightGroup->Alpha(), goal, Time::UnscaledDelta() / GIVE_WAY_TIME));
    }
}

bool OnboardingMessage::Covers(std::span<const Vector3> points) const {
    const Camera* camera = Camera::Main();
    if (!camera || points.empty()) return false;
    // The margin is a share of the height: 0.03 of a screen 1000 pixels high widens the box by 30
    // pixels on every side.
    const Rect box = PlateBox(_sightMargin * static_cast<float>(Screen::Size().y));
    return std::ranges::any_of(points, [&](const Vector3& point) {
        const Vector3 seen = camera->WorldToScreenPoint(point);
        // A point behind the camera can still project into the box, so its depth has to be
        // positive.
        return seen.z > 0 && seen.x >= box.x && seen.x <= box.Max().x && seen.y >= box.y && seen.y <= box.Max().y;
    });
}

bool OnboardingMessage::Covers(const Rect& pixels) const {
    return PlateBox(0).Overlaps(pixels);
}

Rect OnboardingMessage::PlateBox(float margin) const {
    // The plate reaches a tenth of the text's width past each end.
    const Rect local = RTF_Text->LocalRect();
    // In the text's own units, before scaling: a text 500 wide gets 50 more at each end. `margin`
    // is added after the transform and so stays in pixels. Only two opposite corners are
    // transformed, which is enough as long as the text is not rotated.
    const Vector2 plate{local.width * 0.1f, 0};
    const Transform& text = RTF_Text->GetObject().GetTransform();
    const Vector2 low = Vector2(text.TransformPoint({local.Min() - plate, 0})) - margin;
    const Vector2 high = Vector2(text.TransformPoint({local.Max() + plate, 0})) + margin;
    return Rect::FromCorners(low, high);
}

void OnboardingMessage::SetY(float perScreen) {
    // The height is remembered as well as applied, because `StandClearOfTheHud` returns to it
    // every frame. On a canvas 1920 units high, 0.75 gives 1440.
    _askedY = Math::Clamp01(perScreen) * RTF_Self->Size().y;
    RTF_Text->SetAnchoredPosition({RTF_Text->AnchoredPosition().x, *_askedY});
}

void OnboardingMessage::StandClearOfTheHud() {
    if (!_askedY) _askedY = RTF_Text->AnchoredPosition().y;
    const float x = RTF_Text->AnchoredPosition().x;
    // Undoes last frame's shift, so the text goes back up by itself once the list shrinks or
    // closes.
    RTF_Text->SetAnchoredPosition({x, *_askedY});
    _isCrowded = false;
    if (!_isMessageExist) return;
    if (!_questList) _questList = Scene::FindFirst<QuestPanelView>(true);
    const std::optional<Rect> list = _questList ? DrawnBoxOf(*_questList) : std::nullopt;
    // Boxes are in pixels but anchored positions in canvas units: 1920 units over 960 pixels make
    // 2 units per pixel.
    const float unitsPerPixel = RTF_Self->Size().y / static_cast<float>(Screen::Height());
    // Measures the plate anew at each call, since the loop below moves the text between calls.
    // Boxes that merely touch do not count.
    const auto isOnTheList = [&] {
        const Rect plate = PlateBox(0);
        return list && plate.x < list->Max().x && plate.Max().x > list->x && plate.y < list->Max().y &&
               plate.Max().y > list->y;
    };
    if (!isOnTheList()) return RiseClearOfThePointer(unitsPerPixel);
    // Down in steps, at most a fifth of the screen: it speaks of the far field, and below that stand the arrow and the
    // dinosaur, which it gives way to anyway.
    const float step = static_cast<float>(Screen::Height()) / 96.0f;
    // With 1920 units over 960 pixels, a step is 10 pixels or 20 units, and this bound lies 384
    // units under the asked height.
    const float lowest = *_askedY - RTF_Self->Size().y / 5;
    for (float y = *_askedY; y > lowest && isOnTheList(); y -= step * unitsPerPixel)
        RTF_Text->SetAnchoredPosition({x, y - step * unitsPerPixel});
    // Down there, it may meet the HUD's side buttons: then it gives way rather than be read across them.
    _isCrowded = isOnTheList() || Quillane::FieldLabelCover::IsAnyOver(PlateBox(0));
}

void OnboardingMessage::RiseClearOfThePointer(float unitsPerPixel) {
    const float x = RTF_Text->AnchoredPosition().x;
    // Takes up the rise already earned before testing, so the text holds still while the pointer
    // moves in and out below it.
    RTF_Text->SetAnchoredPosition({x, *_askedY + _rise});
    if (_pointer && PlateBox(0).Overlaps(*_pointer)) {
        // Up to a twentieth of the screen, and never under the HUD.
        const float rise = _rise + (_pointer->Max().y + POINTER_GAP - PlateBox(0).y) * unitsPerPixel;
        // Tried out first, because the cover test needs the plate at its new place; a refused rise
        // is taken back below. With the pointer's top at 700 pixels, the plate's bottom at 690 and
        // 2 units per pixel, the rise grows by (700 + 6 - 690) * 2 = 32 units, within the limit of
        // 96 on a canvas 1920 units high.
        RTF_Text->SetAnchoredPosition({x, *_askedY + rise});
        if (rise <= RTF_Self->Size().y / 20 && !Quillane::FieldLabelCover::IsAnyOver(PlateBox(0)))
            _rise = rise;
        else
            RTF_Text->SetAnchoredPosition({x, *_askedY + _rise});
    }
}

Routine OnboardingMessage::Co_Play(std::string_view clip, Callback done) {
    if (!ANI_Text->Play(clip)) {
        LOG.Error("There is no clip named {0}.", clip);
        // Ends without calling `done`, so nothing that waits for the callback may rely on it when
        // a clip is missing.
        co_return;
    }
    co_await Seconds(ANI_Text->ClipLength(clip));
    if (done) done();
}

Routine OnboardingMessage::Co_ShowAndHide(float duration, Callback showDone, Callback hideDone) {
    _isMessageExist = true;
    co_await Co_Play(ANI_SHOW, std::move(showDone));
    co_await Seconds(duration);
    // From here on the message counts as gone, as in `Hide`, though its clip has yet to play.
    _isMessageExist = false;
    co_await Co_Play(ANI_HIDE, std::move(hideDone));
}

}  // namespace Tarnwick
