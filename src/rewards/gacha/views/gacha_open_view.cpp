/*
 * Plays the openings of a draw one at a time, each on the director whose type fits the prize.
 * Co_Show walks through the allies in showing order, waits for each timeline to end, holds it
 * there, and finishes with the meat. TrySwitchDirector is the one place where the current director
 * is replaced, and it stops the old one first. The current director also decides the background of
 * the meat, so the order of stopping and choosing matters. Hide releases the running routines, so
 * a sequence that is cut short does not report its end.
 */
#include "rewards/gacha/views/gacha_open_view.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/routines/behaviour_extensions.h"
#include "foundation/routines/coroutine_util.h"
#include "progression/allies/ally_inst.h"
#include "progression/allies/ally_management_manager.h"
#include "progression/allies/views/ally_management_world.h"
#include "session/props/anim_sync.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane::BehaviourExtensions;

ENGINE_REGISTER(GachaOpenView_Base)
ENGINE_REGISTER(GachaOpenView)

EGachaOpenDirectorType GachaOpenView::Rarity2DirectorType(EAllyRarityType rarity) {
    switch (rarity) {
        // Five rarities fall into three tiers: Common to Rare are low, Epic is middle and
        // Legendary is high.
        case EAllyRarityType::Common:
        case EAllyRarityType::Uncommon:
        case EAllyRarityType::Rare: return EGachaOpenDirectorType::LowTierAlly;
        case EAllyRarityType::Epic: return EGachaOpenDirectorType::MidTierAlly;
        case EAllyRarityType::Legendary: return EGachaOpenDirectorType::HighTierAlly;
        default: return EGachaOpenDirectorType::Unknown;
    }
}

void GachaOpenView::Init() {
    if (_isInitialized) {
        Log::Error("[GachaOpenView - Init] 이미 초기화 되었습니다.");
        return;
    }
    for (GachaOpenDirector* director : _directors) {
        // Each type may have one director, because the type is the key by which openings are
        // looked up.
        if (!_directorDict.try_emplace(director->Type(), director).second) {
            Log::Error(Text::Format("[GachaOpenView - Init] There are two directors of type {0}.", director->Type()));
            return;
        }
        director->Init();
    }
    _isInitialized = true;
}

void GachaOpenView::SyncWith(AnimSyncSender& sender) {
    for (const GachaOpenDirector* director : _directors) sender.AddReceiver(director->GetAnimSyncReceiver());
}

void GachaOpenView::Show(const GachaViewData& data, std::function<void()> done) {
    GetObject().SetActive(true);
    // Swapping puts the new sequence in the one handle that Hide releases.
    SwapCoroutine(*this, _coShow, Co_Show(data, std::move(done)));
}

void GachaOpenView::Hide() {
    // The sequence is released before the director is stopped, so it cannot go on to start another
    // opening.
    ReleaseCoroutine(_coShow);
    StopCurrDirector();
    GetObject().SetActive(false);
}

void GachaOpenView::ShowAlly(IGachaResultData& result, const IAllyInst& ally, int eggId) {
    const EGachaOpenDirectorType type = Rarity2DirectorType(ally.RarityType());
    // Switching has to come before the filming below, because it stops the old director, which
    // turns filming off and releases the roar routine.
    if (!TrySwitchDirector(type, eggId)) return;
    // Only the middle and high tiers show the ally's model; an Epic ally is filmed and roars, a
    // Rare one is not.
    if (type != EGachaOpenDirectorType::LowTierAlly) {
        _allyManagementWorld->SetFilming(true);
        _allyManagementWorld->ChangeModel(ally.ID());
        SwapCoroutine(*this, _coRoar, Co_Roar());
    }
    _currDirector->Play();
    _currDirector->SetAllyInfo(&ally, result.RewardAmount());
}

void GachaOpenView::ShowCurrency(ECurrencyType type, int amount, int eggId) {
    if (type != ECurrencyType::Meat) {
        Log::Error(Text::Format(
            "[GachaOpenView - CurrencyType2GachaOpenDirectorType] currencyType: {0} is not supported.", type));
        return;
    }
    // MeatDirectorType is evaluated before the switch clears the current director. Asked
    // afterwards, it would find none and choose the low background each time.
    if (!TrySwitchDirector(MeatDirectorType(), eggId)) return;
    _currDirector->Play();
    _currDirector->SetCurrencyInfos(amount);
}

void GachaOpenView::HoldCurrDirection() {
    if (_currDirector) _currDirector->Hold();
}

bool GachaOpenView::IsDirectionEnd() const {
    return !_currDirector || _currDirector->IsCurrTimelineEnd();
}

Routine GachaOpenView::Co_Show(GachaViewData data, std::function<void()> done) {
    // The data is a by-value parameter, so the routine keeps its own copy across its waits and
    // does not depend on the caller's object.
    const std::vector<GachaResultData> results = data.GetAllysInShowingOrder();
    int remainCount = static_cast<int>(results.size());
    for (IGachaResultData& result : results) {
        // The count drops before the opening, so it excludes the ally being shown: three allies
        // give 2, 1, 0.
        ShowRemainCount(--remainCount);
        const IAllyInst* ally = AllyManagementManager::GetAlly(result.RewardId());
        if (ally) ShowAlly(result, *ally, data.EggId);
        co_await Co_WaitForDirection();
        // A timeline counts as ended before its full length, so it is paused here and stays on
        // screen until the next one replaces it.
        HoldCurrDirection();
    }
    ShowRemainCount(0);
    // Without meat there is no opening for it, and the last ally stays held when the callback
    // runs.
    if (const int meat = data.GetAmount(ECurrencyType::Meat); meat > 0) {
        ShowCurrency(ECurrencyType::Meat, meat, data.EggId);
        co_await Co_WaitForDirection();
    }
    if (done) done();
}

Routine GachaOpenView::Co_WaitForDirection() {
    return Quillane::CoroutineUtil::WaitForSecondsAndUntil(DEFAULT_WAIT_TIME, [this] { return IsDirectionEnd(); });
}

Routine GachaOpenView::Co_Roar() {
    // The delay lets the opening run for 2.5 seconds first. Stopping the director releases this
    // routine, so a skipped ally does not roar later.
    co_await Seconds(WAIT_TIME_TO_ANIMATE);
    _allyManagementWorld->AnimateModel(PreviewAllyModel::EAnimationType::Roar);
}

void GachaOpenView::ShowRemainCount(int count) {
    TMP_RemainCount->SetText(Text::Format("{0}", count));
    IMG_CountLeaf->GetObject().SetActive(count > 0);
}

EGachaOpenDirectorType GachaOpenView::MeatDirectorType() const {
    // The meat takes over the tier of the last ally shown: after a Legendary one it gets the high
    // background, and with no current director the low one.
    switch (_currDirector ? _currDirector->Type() : EGachaOpenDirectorType::Unknown) {
        case EGachaOpenDirectorType::HighTierAlly: return EGachaOpenDirectorType::Meat_HighTierBg;
        case EGachaOpenDirectorType::MidTierAlly: return EGachaOpenDirectorType::Meat_MidTierBg;
        default: return EGachaOpenDirectorType::Meat_LowTierBg;
    }
}

bool GachaOpenView::TrySwitchDirector(EGachaOpenDirectorType type, int eggId) {
    if (!_isInitialized) Init();
    GetObject().SetActive(true);
    const auto found = _directorDict.find(type);
    // On failure the current opening is left as it is, and callers must not go on to use the
    // current director for the new prize.
    if (found == _directorDict.end()) {
        Log::Error(Text::Format("[GachaOpenView] There is no director of type {0}.", type));
        return false;
    }
    StopCurrDirector();
    _currDirector = found->second;
    _currDirector->SetEgg(eggId);
    return true;
}

void GachaOpenView::StopCurrDirector() {
    ReleaseCoroutine(_coRoar);
    _allyManagementWorld->SetFilming(false);
    // The field is cleared along with the stop, so IsDirectionEnd then answers true and
    // HoldCurrDirection does nothing.
    if (_currDirector) std::exchange(_currDirector, nullptr)->Stop();
}

}  // namespace Tarnwick
