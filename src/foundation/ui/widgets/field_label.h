#pragma once

#include <optional>
#include <span>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {
class Canvas;
}

namespace Quillane {

/// A piece of the HUD that frames the field, such as a counter or a corner button: the labels that float over the
/// field, and the pointers that run round its edge, are not drawn under it.
class FieldLabelCover : public Engine::Component {
public:
    /// While one is held, where the covers that can be seen stand is found once in a frame, when first asked for, for
    /// every look at them: a frame's labels and what rides over the field are many. Hold one only once the frame's
    /// late updates have run, when the covers stand still.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    /// Whether a piece that can be seen, other than those in `apart`, meets this rectangle, in pixels from the lower
    /// left. Those that only what rides over the field gives way to count for a rider alone.
    static bool IsAnyOver(const Engine::Rect& pixels, const Engine::SceneObject* apart = nullptr, bool isRider = false);
    /// The shortest move that sets this rectangle, in pixels from the lower left, wholly within `within` and clear of
    /// every piece that can be seen, other than those that only riders give way to, and of each of `alsoClearOf`; none
    /// when there is no such place. Zero when it is clear already.
    static std::optional<Engine::Vector2> ShiftClear(const Engine::Rect& pixels, const Engine::Rect& within,
                                                     std::span<const Engine::Rect> alsoClearOf = {});
    /// Only what rides over the field gives way to it.
    bool IsOnlyForRiders() const { return _onlyRiders; }

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Only what rides over the field gives way to it, as to the tutorial's message, which gives way to the signs
    /// itself.
    bool _onlyRiders = false;

    ENGINE_COMPONENT(FieldLabelCover, Engine::Component, _onlyRiders)
};

/// A world canvas drawn over whatever stands before it, such as a sign, a countdown or a health bar, a canvas or a text
/// of the overlay pinned to a spot of the field, such as a hit's number, or a sprite over the field, such as a quest
/// giver's mark. Where it would show under a piece of the HUD, it is not drawn, so that the two are never read over
/// each other. A sign or a mark is drawn whole or not at all: not where the screen's edge would cut it, nor where what
/// rides over the field lies on it.
class FieldLabel : public Engine::Component {
public:
    bool IsCovered() const { return _isCovered; }
    /// Whether it is hidden for where it stands: under the HUD, cut by the screen's edge, or on what rides over the
    /// field; not for being away.
    bool IsCoveredWhereItStands() const { return _isCoveredWhereItStands; }
    /// What it rides on keeps it from being drawn while it cannot stand near enough to be read as its, as a panel that
    /// would have to climb or slide far from its creature. It is looked at again at once.
    void SetAway(bool isAway);
    /// Hides it or shows it again as it stands now. Every label that is enabled is looked at once the frame's late
    /// updates have run; what moves one after that, as a lift clear of the dinosaur does, looks at it again.
    void Refresh();
    /// Whether a label that stands at its place in the field, as a sign or a countdown does, and is drawn now, as of
    /// the last frame, meets this rectangle, in pixels from the lower left. Labels that ride on creatures do not count.
    static bool IsAnySignUnder(const Engine::Rect& pixels);
    /// Where what rides over the field for longer stands now, in pixels from the lower left, such as the creatures'
    /// panels and the tutorial's arrow: the labels that give way to it, the signs that it lies on or has left, and
    /// those in `moved`, are looked at again at once, together.
    static void SetRiders(std::span<const Engine::Rect> riders, std::span<FieldLabel* const> moved = {});

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetCovered(bool isCovered);

    bool _isSign = true;  ///< It stands at one place, and does not ride on a creature.
    /// It flies for a moment only, as a hit's number does: it is not drawn where it would lie on what rides over the
    /// field for longer, on a sign, or on another such label drawn before it.
    bool _givesWay = false;
    bool _isCovered = false;
    bool _isAway = false;
    bool _isCoveredWhereItStands = false;
    /// Where it stood when last looked at, drawn or not; and whether it was drawn there.
    std::optional<Engine::Rect> _box;
    std::optional<Engine::Rect> _drawnBox;

    ENGINE_COMPONENT(FieldLabel, Engine::Component, _isSign, _givesWay)
};

/// A screen or popup that stands over the field. While one can be seen, the pieces of the HUD that give way to screens
/// are not drawn, so that none of them shows through or beside it.
class FieldScreen : public Engine::Component {
public:
    static bool IsAnyUp();
    /// Where the notices that pass over screens, a toast or the stat sheet, stand while the frontmost screen that
    /// keeps a band for them is up, so that they cover none of its texts; none if no such screen is up.
    static const Engine::RectTransform* NoticeBand();

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::OptionalRef<Engine::RectTransform> _noticeBand;

    ENGINE_COMPONENT(FieldScreen, Engine::Component, _noticeBand)
};

/// An overlay canvas of the field, such as an offer at its edge, that is not drawn while a screen is up. What it runs
/// goes on meanwhile; it comes back as it was when the screen closes.
class GivesWayToScreens : public Engine::Component {
private:
    void LateUpdate() override;
    void OnDisable() override;
    void SetHidden(bool isHidden);

    /// Only to a popup or a card that darkens the field, as a presentation that is itself a screen does.
    bool _onlyToPopups = false;
    /// Only to a popup or a card drawn over it, as a popup that stays open while play goes on does to the screen of
    /// the dinosaur's fall.
    bool _onlyToThoseOver = false;
    bool _isHidden = false;

    ENGINE_COMPONENT(GivesWayToScreens, Engine::Component, _onlyToPopups, _onlyToThoseOver)
};

}  // namespace Quillane
