/*
 * Decides what to tap, one step per call, from what lies in front at the joystick's resting spot.
 * That object leads up to the root of its screen, and the views found on the root select the
 * handler. A tutorial target comes first, then purchases, and a screen with nothing left to buy
 * falls through to being dismissed. Purchases are chosen by a budget built anew from the
 * surroundings, while the hands do the pressing and scrolling. If no handler finds something to
 * do, the player waits a moment and looks again.
 */
#include "support/player/screens.h"

#include <fmt/format.h>

#include "engine/ui/ui_system.h"
#include "progression/abilities/views/ability_popup_view.h"
#include "progression/abilities/views/special_ability_popup_view.h"
#include "progression/allies/ally_management_manager.h"
#include "progression/allies/views/ally_buttons.h"
#include "progression/allies/views/ally_collection_card_view.h"
#include "progression/allies/views/ally_detail_view.h"
#include "progression/allies/views/ally_level_up_view.h"
#include "progression/allies/views/ally_management_view.h"
#include "progression/allies/views/ally_slot_view.h"
#include "progression/talents/views/talent_purchase_view.h"
#include "progression/talents/views/talent_view.h"
#include "rewards/buffs/reward_buff_manager.h"
#include "rewards/buffs/views/ingame_rv_buff_view.h"
#include "rewards/quests/views/quest_panel_view.h"
#include "rewards/quests/views/quest_popup_view.h"
#include "session/game_manager.h"
#include "ui/hud/bottom_ui_view.h"
#include "ui/hud/panel_joypad.h"
#include "ui/ui_manager.h"
#include "world/tutorial/onboarding_manager.h"
#include "world/tutorial/onboarding_view.h"

namespace Testing {

using namespace Engine;
using namespace Tarnwick;

namespace {

/// Seconds between two looks at a screen that is still playing.
constexpr double GLANCE = 0.3;
/// How long a player who reads the tutorial looks where it points before tapping: the ring closes in and the hand
/// fades in within half a second, and the screen then stands still.
constexpr double READING_TIME = 1.2;
// In unscaled seconds since an ability popup last had something to buy; beyond this the choice of
// the next ability is made with a budget for abilities alone.
constexpr double LONGEST_SAVING = 100;

/// What a finger that reached for the joystick would land on.
const SceneObject* Front() {
    return Global<UISystem>().HitTest(Steering::Rest());
}

// Climbs to the topmost parent, since the hit test may return a small part deep inside a screen.
const SceneObject& RootOf(const SceneObject& object) {
    return object.Parent() ? RootOf(*object.Parent()) : object;
}

template <class View>
const SceneObject* Below(const SceneObject& root) {
    const View* view = root.GetComponentInChildren<View>();
    return view ? &view->GetObject() : nullptr;
}

/// The view to which a spot of the tutorial belongs.
template <class View>
const SceneObject* Around(const OnboardingInfo& spot) {
    return &Ref(spot.RTF->GetObject().GetComponentInParent<View>())->GetObject();
}

}  // namespace

// Steering needs all three: something is hit, it belongs to the joystick, and the joystick accepts
// input. Hitting nothing therefore counts as being in the way.
bool Screens::IsAnyInTheWay() const {
    const SceneObject* front = Front();
    return !front || !front->GetComponentInParent<PanelJoypad>() ||
           !_world.game->Field().UIManager->Joypad()->Interactable();
}

void Screens::Attend() {
    const SceneObject* front = Front();
    // The order matters: a missing front object is ruled out before it is used. A joystick in
    // front that does not yet accept input offers nothing to tap, so that case waits too.
    if (!front || front->GetComponentInParent<PanelJoypad>() || !TryWork(*front)) _hands.Wait(GLANCE);
}

bool Screens::TryUseHud() {
    const bool isToldToUpgrade = OnboardingManager::IsPassCurrType(EOnboardingType::Return_Nest_Done) &&
                                 !OnboardingManager::IsPassCurrType(EOnboardingType::MainAbility_End);
    // The tutorial's wish opens the upgrade screen even when the budget names no ability. At most
    // one button is pressed per call, so the finished quest and the video get their turn only if
    // this press fails.
    if ((isToldToUpgrade || NextAbility()) &&
        _hands.TryPress(&_world.game->Field().UIManager->GetBottomUIView()->GetObject(), {"BTN_Upgrade"})) {
        return true;
    }
    if (_hands.TryPress(&_world.questPanel->GetObject(), {"BTN_Complete"})) return true;
    // A factor above 1 means that the experience buff is already running, and another video is not
    // asked for.
    if (!_habits.watchesVideos || RewardBuffManager::GetBuffValue(ERewardBuffType::Exp) > 1) return false;
    return _hands.TryPress(&Ref(Scene::FindFirst<IngameRVBuffView>(true))->GetObject(), {"BTN_RVBuff"});
}

std::optional<Wish> Screens::NextAbility() const {
    const bool isImpatient = Time::Unscaled() - _lastAbilityTime > LONGEST_SAVING;
    return (isImpatient ? Budget(_world, EWare::Ability) : Budget(_world)).Next(EWare::Ability);
}

bool Screens::TryWork(const SceneObject& front) {
    const SceneObject& screen = RootOf(front);
    if (const auto* tutorial = screen.GetComponent<OnboardingView>(); tutorial && tutorial->Blind()->Target()) {
        const RectTransform* target = tutorial->Blind()->Target();
        // A new target restarts the reading time. One first seen at 10.0 is not tapped before
        // 11.2, and each look until then waits a glance and reports the step as done, which keeps
        // the caller from waiting twice.
        if (_pointedAt != target) {
            _pointedAt = target;
            _pointedSince = Time::Unscaled();
        }
        if (_habits.readsThePointing && Time::Unscaled() - _pointedSince < READING_TIME) {
            _hands.Wait(GLANCE);
            return true;
        }
        _hands.TapAt(target);
        return true;
    }
    if (screen.GetComponent<QuestPopupView>()) return _hands.TryPress(&screen, {"BTN_Complete"});
    // A failed purchase does not end the step: control runs on to the dismissal at the end, which
    // closes a shop once nothing more is wanted from it.
    if (screen.GetComponent<AbilityPopupView>() && TryBuyAbility(screen, EWare::Ability)) return true;
    if (screen.GetComponent<SpecialAbilityPopupView>() && TryBuyAbility(screen, EWare::SpecialAbility)) return true;
    if (screen.GetComponent<TalentView>() && TryBuyTalent(screen)) return true;

    const auto* allies = screen.GetComponent<AllyManagementView>();
    // With the level-up view in front, the team is left alone and the step goes to the dismissal,
    // as that view has to go first.
    if (allies && !front.GetComponentInParent<AllyLevelUpView>() && TryImproveTeam(*allies)) return true;
    return TryDismiss(screen);
}

bool Screens::TryBuyAbility(const SceneObject& popup, EWare ware) {
    const Budget budget(_world);
    // The tier has precedence over single abilities, and only if it is not wanted or its button
    // cannot be pressed does the choice below begin.
    if (budget.Next(EWare::Tier) && _hands.TryPress(&popup, {"BTN_Upgrade"})) return true;
    const std::optional<Wish> wish = ware == EWare::Ability ? NextAbility() : budget.Next(ware);
    if (!wish) return false;
    // Both kinds of ability restart the wait that makes the player impatient.
    _lastAbilityTime = Time::Unscaled();
    // Rows are found by the name of the ability's enumerator, so the objects in the popup must
    // keep those names.
    const Ref<const SceneObject> row = popup.FindDescendant(EnumName(static_cast<EAbilityType>(wish->id)));
    if (_hands.TryPress(row, {"BTN_Buy"})) return true;
    _hands.ScrollTo(row);
    return _hands.TryPress(row, {"BTN_Buy"});
}

bool Screens::TryBuyTalent(const SceneObject& screen) {
    const std::optional<Wish> wish = Budget(_world).Next(EWare::Talent);
    if (!wish) return false;
    const Ref<const SceneObject> card = screen.FindDescendant(fmt::format("Talent{}", wish->id));
    _hands.ScrollTo(card);
    // The purchase view is looked for only after the card has been pressed, because the right side
    // is evaluated last.
    return _hands.TryPress(card) && _hands.TryPress(Below<TalentPurchaseView>(screen), {"BTN_Buy"});
}

bool Screens::TryImproveTeam(const AllyManagementView& view) {
    const SceneObject& screen = view.GetObject();
    // A detail view left open by an earlier step is closed before the next improvement is
    // considered, so each improvement starts from the list.
    if (_hands.TryPress(Below<AllyDetailView>(screen), {"BTN_Close"})) return true;

    const Budget budget(_world);
    // A wish for a slot implies that a locked one remains, and the dereference below relies on it.
    if (budget.Next(EWare::AllySlot)) {
        return _hands.TryPress(
            Around<AllySlotView>(view.Onboarding_SlotView(*AllyManagementManager::GetNearLockedSlot())));
    }

    const auto team = Budget::BestTeam();
    // Finds the first member of the best team who is not equipped yet. Levels are bought further
    // down, normally once the whole team is in place.
    if (const auto newcomer = std::ranges::find(team, false, &IAllyInst::IsEquipped); newcomer != team.end()) {
        if (!TryOpenAlly(view, **newcomer) || !_hands.TryPress(Below<AllyEquipButton>(screen))) return false;
        // Pressing the button equips at once if there is room, so the state read here tells
        // whether someone has to make way.
        if ((*newcomer)->IsEquipped()) return true;
        // The team is full, and the screen asks who is to go.
        for (const IAllySlotInst* slot : AllyManagementManager::GetSlotList()) {
            // Slots whose ally belongs to the best team are kept. With a team of 1, 2 and 3 and
            // slots holding 1, 5 and 2, the slot with 5 is tapped.
            if (std::ranges::find(team, slot->AllyID(), &IAllyInst::ID) != team.end()) continue;
            return _hands.TryPress(Around<AllySlotView>(view.Onboarding_SlotView(*slot)));
        }
    }

    const std::optional<Wish> level = budget.Next(EWare::AllyLevel);
    return level && TryOpenAlly(view, *AllyManagementManager::GetAlly(level->id)) &&
           _hands.TryPress(Below<AllyUpgradeButton>(screen));
}

bool Screens::TryOpenAlly(const AllyManagementView& view, const IAllyInst& ally) {
    const SceneObject* card = Around<AllyCollectionCardView>(view.Onboarding_CollectionCardView(ally));
    // Pressing comes first, and scrolling is spent only on a card that could not be pressed where
    // it was.
    if (_hands.TryPress(card)) return true;
    _hands.ScrollTo(card);
    return _hands.TryPress(card);
}

bool Screens::TryDismiss(const SceneObject& screen) {
    // A player who watches videos tries these buttons first; for others, or if none can be
    // pressed, the list below applies. When that fails too, the caller waits.
    if (_habits.watchesVideos && _hands.TryPress(&screen, {"BTN_PlayRV", "BTN_PlayRv", "BTN_Get"})) return true;
    return _hands.TryPress(&screen,
                           {"BTN_Free", "BTN_Claim", "BTN_SkipRv", "BTN_TapToContinue", "BTN_Skip", "BTN_Close"});
}

}  // namespace Testing
