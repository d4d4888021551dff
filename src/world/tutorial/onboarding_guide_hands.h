#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/enum.h"
#include "foundation/ui/ui_base.h"

namespace Engine {
class CanvasGroup;
class Label;
}  // namespace Engine

namespace Tarnwick {

enum class EGuideHandType : int { Unknown = -1, Normal = 0 };
ENGINE_ENUM(EGuideHandType, Unknown, Normal)

/// A pointing hand that fades in and out. It starts hidden.
class GuideHand : public Quillane::UIBase {
public:
    void Show();
    void Hide();
    bool IsVisible() const { return _isVisible; }

private:
    void Awake() override;
    Engine::Routine Co_FadeIn();
    Engine::Routine Co_FadeOut();
    Engine::Routine Co_Fade(Engine::Curve curve, float duration, float from, float to);

    Engine::Ref<Engine::CanvasGroup> CVG_Group;
    Engine::Curve _fadeInCurve = Engine::Curve::Linear(0, 0, 1, 1);
    float _fadeInDuration = 0.25f;
    Engine::Curve _fadeOutCurve = Engine::Curve::Linear(0, 0, 1, 1);
    float _fadeOutDuration = 0.25f;

    bool _isVisible = false;
    Engine::RoutineHandle _coFade;

    ENGINE_COMPONENT(GuideHand, Quillane::UIBase, CVG_Group, _fadeInCurve, _fadeInDuration, _fadeOutCurve,
                     _fadeOutDuration)
};

/// The overlay's hands, by kind.
class OnboardingGuideHands : public Quillane::UIBase {
public:
    struct HandInfo {
        EGuideHandType HandType = EGuideHandType::Unknown;
        Engine::Ref<GuideHand> Hand;

        ENGINE_FIELDS(HandInfo, HandType, Hand)
    };

    /// Puts the fingertip at a world position.
    void ShowHand(EGuideHandType type, Engine::Vector3 position);
    /// Puts it on a rectangle, wherever its pivot is, with the glove outside, on the screen and off the texts and the
    /// other buttons around it as far as it can, and keeps it so while the rectangle moves and what is around it
    /// changes.
    void ShowHand(EGuideHandType type, const Engine::RectTransform& target);
    void HideHand();

    /// How far, in units of the layout, the glove keeps from every letter: nearer, it seems to rest on the word.
    static constexpr float TEXT_CLEARANCE = 10;

private:
    /// Within this of the right edge of the screen the hand is mirrored: too little of the glove would be seen there.
    /// The wrist may be cut by the edge.
    static constexpr float HAND_WIDTH = 100;
    /// How far out from its target the fingertip rests, touching it.
    static constexpr float CORNER_OFFSET = 12;
    /// Degrees that turn the mirrored glove, which would hang down to the left, to lie level.
    static constexpr float MIRRORED_TURN = -65;
    /// The same for the glove as it is, which hangs down to the right.
    static constexpr float LEVEL_TURN = 65;
    /// The size of the glove where there is no room for the whole of it.
    static constexpr float SMALL_GLOVE = 0.6f;
    /// Turns the mirrored glove to reach down from above.
    static constexpr float FROM_ABOVE_TURN = 180;
    /// Turn the glove as it is, and the mirrored one, to reach in from above on the right and on the left.
    static constexpr float FROM_UPPER_RIGHT_TURN = 110;
    static constexpr float FROM_UPPER_LEFT_TURN = -110;
    /// A later pose is taken only if it covers less by this share of the glove.
    static constexpr float BETTER_BY = 0.02f;
    /// What touching a text costs, besides the letters' area, as a share of the glove: more than all the rest that a
    /// pose can cost, its target, the buttons around and a glove cut by the screen's edge, so that a pose that touches
    /// a word is only taken where every other touches one too, or hides the glove itself.
    static constexpr float TEXT_TOUCHED = 8;
    /// What touching a button other than the target costs, as a share of the glove.
    static constexpr float BUTTON_TOUCHED = 0.2f;

    struct Pose {
        Engine::Vector3 fingertip;
        bool isMirrored = false;
        float turn = 0;
        float scale = 1;
    };

    /// What the glove should leave clear around its target.
    struct Around {
        struct Text {
            Engine::Rect box;  ///< Round all its letters.
            std::vector<Engine::Rect> letters;
        };
        std::vector<Text> texts;
        std::vector<Engine::Rect> buttons;  ///< The boxes of the other buttons.
    };

    /// The pose weighed last, and what it depends on: the target, the screen, and the panel's objects, which are
    /// looked over each frame far more cheaply than they are weighed. A pose is weighed again only once one of them
    /// has come or gone, or one that writes or is a button has moved, resized or changed its letters.
    class Weighed {
    public:
        /// Takes in the objects of the panel below `root` and what the glove must leave clear there.
        void Gather(const Engine::SceneObject& root, const Engine::RectTransform& target,
                    const Engine::Transform& hands);
        /// Whether nothing that the pose depends on has changed since.
        bool IsCurrent(const Engine::RectTransform& target, const Engine::Transform& hands) const;
        void Forget() { *this = {}; }
        const Around& GetAround() const { return _around; }

    private:
        struct Stamp {
            const Engine::Transform* node;
            /// Where the panel's object is drawn, if it writes or is a button; 0 otherwise, as its pose matters not.
            std::uint32_t worldVersion = 0;
            Engine::Rect rect;
            Engine::Ref<const Engine::Label> label;
            bool writes = false;  ///< Whether it had a label, which may since have been destroyed.
            std::uint32_t meshVersion = 0;
        };

        void Visit(const Engine::Transform& node, const Engine::Transform& pointedAt);
        bool Matches(const Engine::Transform& node, std::size_t& next) const;
        /// Where the object is drawn.
        static Stamp StampOf(const Engine::Transform& node);
        static bool StandsAsStamped(const Stamp& stamp, const Engine::Transform& node);

        Engine::Ref<const Engine::SceneObject> _root;
        std::vector<Stamp> _stamps;  ///< Every active object of the panel, parents first.
        Stamp _target{}, _hands{};
        Engine::Vector2Int _screen{};
        Around _around;
    };

    void LateUpdate() override;
    void ShowHand(EGuideHandType type, Pose pose);
    void Place(Pose pose);
    Pose PoseFor(const Engine::RectTransform& target);
    /// How much a glove in that box hides: of the target, of the texts and buttons given, and off the screen.
    float Hidden(const Engine::Rect& glove, const Engine::Rect& target, const Around& around) const;
    bool IsNearTheRightEdge(Engine::Vector3 position) const;

    std::vector<HandInfo> _handInfos;
    Engine::Ref<GuideHand> _currentHand;
    Engine::Ref<const Engine::RectTransform> _target;
    /// Which of the poses that `PoseFor` weighs the hand now takes on its target.
    std::optional<std::size_t> _pose;
    Weighed _weighed;

    ENGINE_COMPONENT(OnboardingGuideHands, Quillane::UIBase, _handInfos)
};

}  // namespace Tarnwick
