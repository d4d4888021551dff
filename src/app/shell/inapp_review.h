#pragma once

namespace Quillane {

/// The moment at which a store would ask the player for a rating.
class InappReview {
public:
    /// Only tells analytics; nothing appears on the screen.
    static void Show();
};

}  // namespace Quillane
