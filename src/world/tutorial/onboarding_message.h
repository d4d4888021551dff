#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "foundation/ui/ui_base.h"

namespace Engine {
class CanvasGroup;
class ClipPlayer;
class Label;
}  // namespace Engine

namespace Tarnwick {

class QuestPanelView;

/// The line of text that says what to do next. It speaks of the field, so it keeps out of sight while a popup or a card
/// dims the screen, and comes back as it was when that closes. It stands high, over the far field, and gives way while
/// what the player must look at lies under it, or while a sign of the field such as a countdown is drawn under it, so
/// that neither the arrow nor a sign is ever read across its words. Where the HUD reaches down to where it stands, as
/// the quest list does when it holds more quests, it stands lower, under the HUD. Where the arrow's tip reaches it, it
/// rises clear of it if it can.
class OnboardingMessage : public Quillane::UIBase {
public:
    using Callback = std::function<void()>;

    static constexpr std::string_view ANI_SHOW = "OnboardingMessage_Show";
    static constexpr std::string_view ANI_HIDE = "OnboardingMessage_Hide";
    static constexpr std::string_view ANI_DEFAULT = "OnboardingMessage_Default";

    void Show(std::string_view text, Callback doneCallback = {});
    /// Brings back a message that was hidden at once; nothing if there is none.
    void ShowWithoutTextModification(Callback doneCallback = {});
    void ShowAndHide(std::string_view text, float duration, Callback showDoneCallback, Callback hideDoneCallback);
    void ShowAndHide(std::string_view text, Callback showDoneCallback = {}, Callback hideDoneCallback = {});
    /// A message hidden at once can be brought back, and `doneCallback` is not called. One faded out is gone.
    void Hide(bool isImmediately, Callback doneCallback = {});
    /// Moves the text to a share of the screen's height, counted from the bottom.
    void SetY(float perScreen);
    /// Whether any of these points of the world is drawn under the text, or close to it.
    bool Covers(std::span<const Engine::Vector3> points) const;
    /// Whether this rectangle, in pixels from the lower left, reaches under the text or its plate.
    bool Covers(const Engine::Rect& pixels) const;
    /// Where a pointer over the field, such as the tutorial's arrow, is drawn now, in pixels from the lower left: the
    /// text rises a little, clear of its tip, where there is room for it below the HUD, and stays there until the next
    /// message, so that it does not bob as the arrow turns.
    void KeepClearOf(const std::optional<Engine::Rect>& pointer) { _pointer = pointer; }
    /// Fades the whole banner away, or back.
    void GiveWay(bool isGivingWay) { _isGivingWay = isGivingWay; }

private:
    void LateUpdate() override;
    /// Sets the text where it was asked to stand, or as far below that as the quest list needs.
    void StandClearOfTheHud();
    /// Sets it as high above where it was asked to stand as the pointer has needed, and higher if the pointer reaches
    /// it now and there is room.
    void RiseClearOfThePointer(float unitsPerPixel);
    /// The box of the text and its plate, in pixels from the lower left, widened by `margin` on every side.
    Engine::Rect PlateBox(float margin) const;
    Engine::Routine Co_Play(std::string_view clip, Callback done);
    Engine::Routine Co_ShowAndHide(float duration, Callback showDone, Callback hideDone);

    Engine::Ref<Engine::Label> TMP_Text;
    Engine::Ref<Engine::RectTransform> RTF_Text, RTF_Self;
    Engine::Ref<Engine::ClipPlayer> ANI_Text;
    float _defaultShowDuration = 3;
    /// Fades it as a whole, apart from the clips' own fading of the text.
    Engine::Ref<Engine::CanvasGroup> _sightGroup;
    /// Around the text, in shares of the screen's height.
    float _sightMargin = 0.03f;
    bool _isGivingWay = false;
    /// Where it was asked to stand, in the canvas's units; none until it is first placed.
    std::optional<float> _askedY;
    Engine::OptionalRef<QuestPanelView> _questList;
    /// Moved under the quest list, it found no place there clear of the HUD.
    bool _isCrowded = false;
    std::optional<Engine::Rect> _pointer;
    /// How far above where it was asked to stand it has risen clear of the pointer, in the canvas's units.
    float _rise = 0;

    bool _isMessageExist = false;
    Engine::RoutineHandle _coMessage;

    ENGINE_COMPONENT(OnboardingMessage, Quillane::UIBase, TMP_Text, RTF_Text, RTF_Self, ANI_Text, _defaultShowDuration,
                     _sightGroup, _sightMargin)
};

}  // namespace Tarnwick
