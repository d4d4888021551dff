#include "world/tutorial/onboarding_guide_hands.h"

#include <array>
#include <limits>
#include <span>

#include "engine/animation/clip_player.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/drawing/ui_mesh.h"
#include "engine/ui/label.h"
#include "foundation/routines/behaviour_extensions.h"

namespace Tarnwick {

using namespace Engine;
namespace BehaviourExtensions = Quillane::BehaviourExtensions;

namespace {

/// The upright box round a rectangle as it is drawn, turned or not.
Rect DrawnBox(const RectTransform& rect) {
    Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vector3& corner : rect.WorldCorners()) {
        low = glm::min(low, Vector2(corner));
        high = glm::max(high, Vector2(corner));
    }
    return Rect::FromCorners(low, high);
}

/// Where each of a label's letters is drawn, which may be much less than its rectangle.
std::vector<Rect> Letters(Label& label) {
    std::vector<Rect> letters;
    const UIMesh& mesh = label.GetMesh();
    const Transform& transform = label.GetTransform();
    for (std::size_t first = mesh.underlayCorners; first + 3 < mesh.corners.size(); first += 4) {
        const Vector2 a(transform.TransformPoint(mesh.corners[first].position));
        const Vector2 b(transform.TransformPoint(mesh.corners[first + 2].position));
        letters.push_back(Rect::FromCorners(glm::min(a, b), glm::max(a, b)));
    }
    return letters;
}

/// Where the glove stands at a moment of its tap: how much it is swollen, and lifted off the hand's point.
struct TapMoment {
    Vector2 scale{1};
    Vector2 lift{0};
};

/// The glove's scale and lift at each key of the tap that it plays, or at rest where it plays none. Its lift is added
/// to where it rests, with the fingertip on the hand's point.
std::vector<TapMoment> TapMoments(const SceneObject& glove) {
    using EKind = PropertyAddress::EKind;
    const auto* player = glove.GetComponent<ClipPlayer>();
    const PropertyClip* tap = player ? player->PlayingClip() : nullptr;
    std::vector<const PropertyTrack*> tracks;
    std::vector<float> times;
    for (const PropertyTrack& track : tap ? std::span(tap->tracks) : std::span<const PropertyTrack>()) {
        if (track.address.path != "." || (track.address.kind != EKind::Scale && track.address.kind != EKind::Offset))
            continue;
        tracks.push_back(&track);
        for (const PropertyTrack::Key& key : track.keys) times.push_back(key.time);
    }
    std::ranges::sort(times);
    times.erase(std::ranges::unique(times).begin(), times.end());
    if (times.empty()) return {TapMoment{}};
    // Between two keys the glove may pass where it stands at neither.
    for (std::size_t i = times.size() - 1; i > 0; --i) times.push_back((times[i - 1] + times[i]) / 2);
    std::vector<TapMoment> moments;
    for (const float time : times) {
        TapMoment moment;
        for (const PropertyTrack* track : tracks) {
            const Vector4 value = track->Sample(time);
            const bool isScale = track->address.kind == EKind::Scale;
            for (int axis = 0; axis < 2; ++axis) {
                if (!(track->parts & (1u << axis))) continue;
                (isScale ? moment.scale[axis] : moment.lift[axis]) = value[axis];
            }
        }
        moments.push_back(moment);
    }
    return moments;
}

float SharedArea(const Rect& a, const Rect& b) {
    const Vector2 size = glm::min(a.Max(), b.Max()) - glm::max(a.Min(), b.Min());
    return size.x > 0 && size.y > 0 ? size.x * size.y : 0;
}

/// The screen or panel that the target belongs to: the nearest of its parents that covers half the screen. What lies
/// under that panel need not be kept clear.
const SceneObject& PanelOf(const RectTransform& target, const Rect& screen) {
    const SceneObject* root = &target.GetObject();
    while (root->Parent()) {
        root = root->Parent();
        if (SharedArea(DrawnBox(root->GetRectTransform()), screen) >= screen.width * screen.height / 2) break;
    }
    return *root;
}

}  // namespace

void OnboardingGuideHands::Weighed::Gather(const SceneObject& root, const RectTransform& target,
                                           const Transform& hands) {
    _root = &root;
    _stamps.clear();
    _around = {};
    Visit(root.GetTransform(), target.GetTransform());
    _target = StampOf(target.GetTransform());
    _hands = StampOf(hands);
    _screen = Screen::Size();
}

void OnboardingGuideHands::Weighed::Visit(const Transform& node, const Transform& pointedAt) {
    const std::size_t at = _stamps.size();
    _stamps.push_back({&node});
    bool isDrawn = false;
    for (const auto& component : node.GetObject().Components()) {
        if (auto* label = dynamic_cast<Label*>(component.get())) {
            isDrawn = true;
            std::vector<Rect> letters = Letters(*label);
            // Its letters are read first, so that the version is that of the mesh they come from.
            _stamps[at].label = label;
            _stamps[at].writes = true;
            _stamps[at].meshVersion = label->MeshVersion();
            if (letters.empty()) continue;
            Rect box = letters.front();
            for (const Rect& letter : letters)
                box = Rect::FromCorners(glm::min(box.Min(), letter.Min()), glm::max(box.Max(), letter.Max()));
            _around.texts.push_back({box, std::move(letters)});
        } else if (auto* button = dynamic_cast<Button*>(component.get())) {
            isDrawn = true;
            if (&node == &pointedAt || node.IsChildOf(pointedAt) || pointedAt.IsChildOf(node)) continue;
            _around.buttons.push_back(DrawnBox(button->GetRectTransform()));
        }
    }
    if (isDrawn) {
        const Stamp stamp = StampOf(node);
        _stamps[at].worldVersion = stamp.worldVersion;
        _stamps[at].rect = stamp.rect;
    }
    for (const Transform* child : node.Children()) {
        if (child->GetObject().IsActiveSelf()) Visit(*child, pointedAt);
    }
}

OnboardingGuideHands::Weighed::Stamp OnboardingGuideHands::Weighed::StampOf(const Transform& node) {
    return {&node, node.WorldVersion(), node.GetObject().GetRectTransform().LocalRect()};
}

bool OnboardingGuideHands::Weighed::StandsAsStamped(const Stamp& stamp, const Transform& node) {
    return stamp.node == &node && stamp.worldVersion == node.WorldVersion() &&
           stamp.rect == node.GetObject().GetRectTransform().LocalRect();
}

bool OnboardingGuideHands::Weighed::IsCurrent(const RectTransform& target, const Transform& hands) const {
    if (!_root || _screen != Screen::Size() || !StandsAsStamped(_target, target.GetTransform()) ||
        !StandsAsStamped(_hands, hands))
        return false;
    std::size_t next = 0;
    return Matches(_root->GetTransform(), next) && next == _stamps.size();
}

bool OnboardingGuideHands::Weighed::Matches(const Transform& node, std::size_t& next) const {
    if (next == _stamps.size()) return false;
    const Stamp& stamp = _stamps[next++];
    if (stamp.node != &node || (stamp.worldVersion && !StandsAsStamped(stamp, node))) return false;
    if (stamp.writes && (!stamp.label || stamp.label->MeshVersion() != stamp.meshVersion)) return false;
    for (const Transform* child : node.Children()) {
        if (child->GetObject().IsActiveSelf() && !Matches(*child, next)) return false;
    }
    return true;
}

ENGINE_REGISTER(GuideHand)
ENGINE_REGISTER(OnboardingGuideHands)

void GuideHand::Awake() {
    BehaviourExtensions::Hide(*CVG_Group);
}

void GuideHand::Show() {
    if (!std::exchange(_isVisible, true)) BehaviourExtensions::SwapCoroutine(*this, _coFade, Co_FadeIn());
}

void GuideHand::Hide() {
    if (std::exchange(_isVisible, false)) BehaviourExtensions::SwapCoroutine(*this, _coFade, Co_FadeOut());
}

Routine GuideHand::Co_FadeIn() {
    CVG_Group->SetInteractable(false);
    CVG_Group->SetBlocksHits(true);
    co_await Co_Fade(_fadeInCurve, _fadeInDuration, 0, 1);
    BehaviourExtensions::Show(*CVG_Group);
}

Routine GuideHand::Co_FadeOut() {
    co_await Co_Fade(_fadeOutCurve, _fadeOutDuration, 1, 0);
    BehaviourExtensions::Hide(*CVG_Group);
}

Routine GuideHand::Co_Fade(Curve curve, float duration, float from, float to) {
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        CVG_Group->SetAlpha(Math::Lerp(from, to, curve.Evaluate(elapsed / duration)));
        co_await NextFrame();
    }
}

void OnboardingGuideHands::ShowHand(EGuideHandType type, Vector3 position) {
    const bool isMirrored = IsNearTheRightEdge(position);
    ShowHand(type, Pose{position, isMirrored, isMirrored ? MIRRORED_TURN : 0});
}

void OnboardingGuideHands::ShowHand(EGuideHandType type, Pose pose) {
    const auto info = std::ranges::find(_handInfos, type, &HandInfo::HandType);
    if (info == _handInfos.end()) {
        Log::Error(Text::Format("[OnboardingGuideHands - ShowHand] {0}에 대응되는 가이드 핸드가 바인딩되지 않았습니다.",
                                type));
        return;
    }
    _target = nullptr;
    _weighed.Forget();
    _currentHand = info->Hand;
    _currentHand->Show();
    Place(pose);
}

void OnboardingGuideHands::Place(Pose pose) {
    Transform& hand = _currentHand->GetTransform();
    hand.SetPosition(pose.fingertip);
    // The wrist lies to the right of the fingertip, so near that edge of the screen the hand is mirrored, and there it
    // is turned to point along the level.
    hand.SetLocalScale({pose.isMirrored ? -pose.scale : pose.scale, pose.scale, 1});
    hand.SetLocalEulerAngles({0, 0, pose.turn});
}

void OnboardingGuideHands::ShowHand(EGuideHandType type, const RectTransform& target) {
    ShowHand(type, Pose{target.GetTransform().Position()});
    if (!_currentHand) return;
    _target = &target;
    _pose.reset();
    Place(PoseFor(target));
}

OnboardingGuideHands::Pose OnboardingGuideHands::PoseFor(const RectTransform& target) {
    // The fingertip touches the target from outside, so that the glove leaves its picture, label and price to be read.
    // It likes the lower right corner best; where the glove would hang off the screen there, or hide what the rows
    // around say or their buttons, it lies level on the left or the right, hangs below the middle of the foot, or
    // reaches down from above, or does so smaller, or comes in at a corner.
    const Rect rect = target.LocalRect();
    const float offset = CORNER_OFFSET;
    const Vector3 left(rect.x - offset, rect.Center().y, 0), right(rect.Max().x + offset, rect.Center().y, 0);
    const Vector3 below(rect.Center().x, rect.y - offset, 0), above(rect.Center().x, rect.Max().y + offset, 0);
    const Vector3 lowerRight(rect.Max().x + offset, rect.y - offset, 0), lowerLeft(rect.x - offset, rect.y - offset, 0);
    const Vector3 upperRight(rect.Max().x + offset, rect.Max().y + offset, 0);
    const Vector3 upperLeft(rect.x - offset, rect.Max().y + offset, 0);
    const auto at = [&](Vector3 point) { return target.TransformPoint(point); };
    const Pose poses[] = {
        {at(lowerRight), false, 0},
        {at(left), true, MIRRORED_TURN},
        {at(right), false, LEVEL_TURN},
        {at(below), false, 0},
        {at(above), true, FROM_ABOVE_TURN},
        // Where every side is crowded, a smaller glove fits in the gap beside, under or over the target: between a
        // row's text and its button, say.
        {at(left), true, MIRRORED_TURN, SMALL_GLOVE},
        {at(below), false, 0, SMALL_GLOVE},
        {at(above), true, FROM_ABOVE_TURN, SMALL_GLOVE},
        {at(right), false, LEVEL_TURN, SMALL_GLOVE},
        // Or it comes in at a corner, where the rows beside leave a gap between their words: hanging down to the left,
        // or reaching in from above on either side.
        {at(lowerLeft), true, 0},
        {at(upperRight), false, FROM_UPPER_RIGHT_TURN},
        {at(upperLeft), true, FROM_UPPER_LEFT_TURN},
        {at(lowerRight), false, 0, SMALL_GLOVE},
        {at(lowerLeft), true, 0, SMALL_GLOVE},
        {at(upperRight), false, FROM_UPPER_RIGHT_TURN, SMALL_GLOVE},
        {at(upperLeft), true, FROM_UPPER_LEFT_TURN, SMALL_GLOVE},
    };
    SceneObject* glove = _currentHand->GetObject().Find("Glove");
    if (!glove) return poses[0];

    const Rect targetBox = DrawnBox(target);
    _weighed.Gather(PanelOf(target, DrawnBox(GetRectTransform())), target, GetTransform());
    const Around& around = _weighed.GetAround();
    // Each pose is weighed at the moments of the glove's tap, whatever moment this is, and costs what it hides at the
    // worst of them: so the pose does not change with the tap, and the glove keeps clear while it lifts and swells.
    RectTransform& tapping = glove->GetRectTransform();
    const Vector3 tapScale = tapping.LocalScale();
    const Vector2 tapLift = tapping.AnchoredPosition();
    const std::vector<TapMoment> moments = TapMoments(*glove);
    const Vector2 gloveSize = tapping.LocalRect().Size() * Screen::LayoutScale();
    const float betterBy = BETTER_BY * gloveSize.x * gloveSize.y;
    std::array<float, std::size(poses)> hidden{};
    std::size_t best = 0;
    for (std::size_t i = 0; i < std::size(poses); ++i) {
        Place(poses[i]);
        for (const TapMoment& moment : moments) {
            tapping.SetLocalScale(Vector3(moment.scale, 1));
            tapping.SetAnchoredPosition(moment.lift);
            hidden[i] = std::max(hidden[i], Hidden(DrawnBox(tapping), targetBox, around));
        }
        if (hidden[i] < hidden[best] - betterBy) best = i;
    }
    tapping.SetLocalScale(tapScale);
    tapping.SetAnchoredPosition(tapLift);
    // A target that moves, or pulses, keeps its pose unless another is clearly better: the hand must not flicker.
    if (_pose && *_pose < std::size(poses) && hidden[*_pose] <= hidden[best] + betterBy) best = *_pose;
    _pose = best;
    return poses[best];
}

float OnboardingGuideHands::Hidden(const Rect& glove, const Rect& target, const Around& around) const {
    const Rect screen = DrawnBox(GetRectTransform());
    const float gloveArea = glove.width * glove.height;
    float hidden = SharedArea(glove, target);
    // A word that is partly hidden cannot be read, dimmed or not: each text touched outweighs the rest of what a pose
    // can cost (see `TEXT_TOUCHED`). A glove that only leans on a letter touches it too.
    const float clearance = TEXT_CLEARANCE * Screen::LayoutScale();
    const Rect reach = Rect::FromCorners(glove.Min() - clearance, glove.Max() + clearance);
    for (const Around::Text& text : around.texts) {
        if (SharedArea(reach, text.box) == 0) continue;
        float covered = 0;
        for (const Rect& letter : text.letters) covered += SharedArea(reach, letter);
        if (covered > 0) hidden += covered + TEXT_TOUCHED * gloveArea;
    }
    // A glove on another button seems to point at that one, but leaves its words to be read, which matter more.
    for (const Rect& button : around.buttons) {
        if (SharedArea(glove, button) > 0) hidden += BUTTON_TOUCHED * gloveArea;
    }
    // Off the screen the player misses the hand itself, which is worse.
    hidden += 3 * (gloveArea - SharedArea(glove, screen));
    return hidden;
}

bool OnboardingGuideHands::IsNearTheRightEdge(Vector3 position) const {
    const float x = GetRectTransform().InverseTransformPoint(position).x;
    return GetRectTransform().LocalRect().Max().x - x < HAND_WIDTH;
}

void OnboardingGuideHands::LateUpdate() {
    // A button that slides in, or a screen laid out anew, takes the hand along; and what comes up around the target
    // after the hand, such as the caption of a slot that has just opened, is weighed as it comes, so that the hand
    // moves off it. The pose is kept unless another is clearly better, so the hand does not flicker.
    // Only a change there is weighed: the panel's objects are looked over first, which costs far less.
    if (_target && _currentHand && !_weighed.IsCurrent(*_target, GetTransform())) Place(PoseFor(*_target));
}

void OnboardingGuideHands::HideHand() {
    _target = nullptr;
    _weighed.Forget();
    if (GuideHand* hand = std::exchange(_currentHand, nullptr)) hand->Hide();
}

}  // namespace Tarnwick
