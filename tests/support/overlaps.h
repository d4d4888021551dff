#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Engine {
class SceneObject;
}

namespace Testing {

/// A text or an icon as the overlay draws it now.
struct DrawnPiece {
    const Engine::SceneObject* object;
    std::string path;
    Engine::Rect rect;                       ///< In pixels from the lower left, cut to whatever masks it.
    std::array<Engine::Vector2, 4> corners;  ///< Of its box as drawn, which may be turned.
    /// Floats over the field, on a canvas that stands in it or pinned to a spot of it beneath the rest of the overlay.
    bool inWorld = false;
    bool isText = false;
    float cutAtTop = 0;     ///< How many pixels of its top a mask hides.
    bool isPinned = false;  ///< On the overlay, pinned to a spot of the field, and drawn beneath the rest of it.
    float cutByScreen = 0;  ///< How many pixels of it the screen's edges cut away, where they cut most.
};

/// Two pieces that are drawn over each other on purpose: a badge on its button, say. Each side names a piece, or
/// anything around it, as a path like those of `UITarget` ("BTN_Shop/Badge").
struct MeantOverlap {
    std::string_view a;
    std::string_view b;
    /// Not meant after all where the `b` side lies within this.
    std::string_view unless = {};
};

/// The texts that can be read and the icons that can be seen on the overlay, and on the canvases in the field that are
/// drawn over whatever stands before them, as a pad's sign: labels with some text, and images of a sprite that is not
/// sliced, as a panel's or a button's is, nor one of the kit's glows, rays and rings. What is nearly transparent or cut
/// away does not count, nor, unless asked for, what lies under the dim of a popup or a card. The gauges of the
/// creatures and the countdowns on the ground count as well, and so do the sprites drawn over the field whatever
/// stands before them, as a quest giver's mark, and the tutorial's arrow, by the box round its model.
std::vector<DrawnPiece> DrawnTextsAndIcons(bool behindDims = false);

/// The overlaps of the game's own screens that are meant, each with the reason.
extern const std::vector<MeantOverlap> MEANT_OVERLAPS;

/// Each pair of drawn pieces that cover some of the same pixels and are not meant to, each text that the tutorial's
/// hand comes nearer than its clearance (`OnboardingGuideHands::TEXT_CLEARANCE`), each piece that rides on a creature
/// over the player's dinosaur, each pair of pieces over the field that lie on each other where one of them rides (two
/// creatures' panels, a hit's number, a countdown on the ground, the tutorial's arrow) and the other rides too or is a
/// sign or a mark, each pair of pieces of one rider that run together, each rider under the tutorial's message, and
/// each piece over the field, sign, mark or rider, that the screen's edge cuts, as one line that names them and their
/// rectangles; empty if there is none. A creature's gauge counts over the field as an icon does, and so do the marks
/// drawn over the field and the arrow.
std::vector<std::string> UnmeantOverlaps(std::span<const MeantOverlap> meant = MEANT_OVERLAPS);

/// Each text whose top the mask of a scrolling list cuts away. A list that the game opens at a part of it shows that
/// part whole from its top; at its foot, a cut row says that there is more below, and a player's own drag cuts
/// anything.
std::vector<std::string> TextsCutAtTheTop();

}  // namespace Testing
