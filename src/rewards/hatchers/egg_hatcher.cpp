/*
 * Takes one hatcher through its cycle: an egg comes from the visiting dinosaur, flies to the
 * anchor, counts down, becomes ready and opens. Trigger callbacks start the taking and the
 * opening, `Update` drives the countdown, and callbacks given to the egg end its flight and its
 * opening. The stage is spread over `_egg`, `_isReceivingEgg`, `_isReadyHatch` and the ground
 * timer, so the order in which these change matters to whoever listens. `Init` has to come first,
 * since it connects the trigger and restores the save.
 */
#include "rewards/hatchers/egg_hatcher.h"

#include "characters/player/playable_character.h"
#include "data/kinds/egg_type.h"
#include "data/records/gacha_records.h"
#include "data/save/file_save_util.h"
#include "data/statics/data_base.h"
#include "engine/core/json.h"
#include "engine/engine.h"
#include "foundation/logging/log_printer.h"
#include "rewards/hatchers/egg_hatcher_save_data.h"
#include "session/audio/audio_helper.h"
#include "session/props/egg.h"
#include "session/props/ground_timer.h"
#include "session/triggers/trigger_receiver.h"
#include "world/nests/egg_generator.h"
#include "world/tutorial/onboarding_manager.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

namespace {

constexpr LogClassPrinter LOG("EggHatcher", "#f0c674");

struct HatcherEvents {
    Event<EggHatcher*> onInit;
    Query<Egg*> onPushEgg;
    std::function<bool()> isOthersOpening;
    Event<> onHatchStart;
    Event<> onEnter;
    Event<> onExit;
    Event<EggHatcher*> onHatchDone;
};

// A null from `Identify` stays null through the cast, so it counts as no dinosaur, like any other
// kind of character.
bool IsDinosaur(const Collider* collider) {
    return dynamic_cast<PlayableCharacter*>(CharacterBase::Identify(collider)) != nullptr;
}

}  // namespace

ENGINE_REGISTER(EggHatcher)

Event<EggHatcher*>& EggHatcher::OnInit() {
    return Global<HatcherEvents>().onInit;
}

Query<Egg*>& EggHatcher::OnPushEggEvent() {
    return Global<HatcherEvents>().onPushEgg;
}

std::function<bool()>& EggHatcher::IsOthersOpening() {
    return Global<HatcherEvents>().isOthersOpening;
}

Event<>& EggHatcher::OnHatchStart() {
    return Global<HatcherEvents>().onHatchStart;
}

Event<>& EggHatcher::OnEnter() {
    return Global<HatcherEvents>().onEnter;
}

Event<>& EggHatcher::OnExit() {
    return Global<HatcherEvents>().onExit;
}

Event<EggHatcher*>& EggHatcher::OnHatchDone() {
    return Global<HatcherEvents>().onHatchDone;
}

bool EggHatcher::HasEgg() const {
    return _egg != nullptr;
}

bool EggHatcher::IsOpeningEgg() const {
    return _egg && _egg->IsOpening();
}

bool EggHatcher::IsCountingDown() const {
    // `Update` and the manager's skips both rely on this test, so neither touches an egg that is
    // still flying in or already opening.
    return _egg && !_isReceivingEgg && !_egg->IsOpening() && _groundTimer->IsEnableTimer();
}

int EggHatcher::EggId() const {
    return _egg ? _egg->ID() : NO_EGG;
}

void EggHatcher::Init() {
    // A repeated call would otherwise add the trigger listeners a second time.
    if (std::exchange(_isInitialized, true)) return;
    _groundTimer->Init([this] { return GetCurrTime(); });
    // Hidden before `Load`, which shows it again if the restored egg is ready.
    _hatchText->SetActive(false);
    _trigger->Init();
    _trigger->OnReceiveTriggerEnter.Add(this, &EggHatcher::OnTriggerEntered);
    _trigger->OnReceiveTriggerStay.Add(this, &EggHatcher::OnTriggerStayed);
    _trigger->OnReceiveTriggerExit.Add(this, &EggHatcher::OnTriggerLeft);
    Load();
}

void EggHatcher::Load() {
    const std::string& fileName = GetObject().Name();
    const Json node = Json::Parse(FileSaveUtil::Load(fileName, false, false));
    if (!node.IsObject()) {
        LOG.Log("{0} has no save, and starts empty.", fileName);
        return;
    }
    EggHatcherSaveData saved;
    saved.Init(node);
    _currTime = saved.CurTime;

    // A number that matches no kind becomes Unknown and leaves the hatcher empty.
    const EEggType eggType = EnumFromNumber<EEggType>(saved.EggId).value_or(EEggType::Unknown);
    if (_egg || eggType == EEggType::Unknown) return;
    _egg = eggType == EEggType::Tutorial ? EggGenerator::Onboarding_Generate(_eggAnchor)
                                         : EggGenerator::Generate(saved.EggId, _eggAnchor);
    if (!_egg) return;
    _egg->Init(saved.EggId);

    // Loading clamps the time to 0, so 0 means that the countdown ran out while the game was away.
    // An egg saved when ready, with -1, also comes back as 0 and is made ready again.
    if (_currTime > 0.0f) {
        _groundTimer->Show();
    } else {
        OnReadyBorn();
    }
    OnHatchStart().Raise();
}

void EggHatcher::Save() const {
    EggHatcherSaveData saved;
    // An opening egg may have been granted already.
    saved.EggId = IsOpeningEgg() ? NO_EGG : EggId();
    // One that is still in the air has its whole countdown ahead.
    const auto* incoming = _isReceivingEgg ? DataBase::Get<GachaEggData>(EggId()) : nullptr;
    saved.CurTime = incoming ? incoming->hatch_time : _currTime;
    FileSaveUtil::Save(GetObject().Name(), saved.Save().ToString(), false, false);
    LOG.Log("Saved {0}.", GetObject().Name());
}

void EggHatcher::SkipTimerAndHatch() {
    _groundTimer->Hide();
    OnReadyBorn();
    _currTime = NO_COUNTDOWN;
}

void EggHatcher::ShortenHatchingTime(int seconds) {
    // The result may fall below 0: with 120 seconds left, taking off 300 gives -180, and the next
    // `Update` makes the egg ready.
    _currTime -= static_cast<float>(seconds);
}

void EggHatcher::OnEnable() {
    if (!_isInitialized) OnInit().Raise(this);
}

void EggHatcher::Update() {
    if (!IsCountingDown()) return;
    // Unscaled time keeps the countdown independent of the game's time scale.
    _currTime -= Time::UnscaledDelta();
    if (_currTime < 0.0f) {
        SkipTimerAndHatch();
    } else {
        OnUpdateTime.Raise(_currTime);
    }
}

void EggHatcher::OnTriggerEntered(Collider* other) {
    if (!IsDinosaur(other)) return;
    OnEnter().Raise();
    // Raised before the egg is taken: the manager then still finds the hatcher empty and waits for
    // the landing before it shows its popup.
    OnEnterSpecificHatcher.Raise(this);
    AudioHelper::PlaySFX(AudioName::Heal_0);
    if (_isReadyHatch) {
        TryHatch();
    } else {
        TryReceiveEgg();
    }
}

void EggHatcher::OnTriggerStayed(Collider* other) {
    // Tried again during the stay, so an egg held back by another one's opening can hatch without
    // a new entry.
    if (_isReadyHatch && IsDinosaur(other)) TryHatch();
}

void EggHatcher::OnTriggerLeft() {
    OnExit().Raise();
    OnExitSpecificHatcher.Raise(this);
}

void EggHatcher::TryReceiveEgg() {
    if (_egg || _isReceivingEgg) return;
    // An unanswered query and a null answer both mean that no egg is carried.
    _egg = OnPushEggEvent().Raise().value_or(nullptr);
    if (!_egg) return;
    _isReceivingEgg = true;
    _egg->Push(_eggAnchor, false, WhileAlive(this, [this] { OnEggLanded(); }));
    OnboardingManager::InvokeAction(EOnboardingType::Egg_Wait);
}

void EggHatcher::OnEggLanded() {
    const auto* eggData = DataBase::Get<GachaEggData>(EggId());
    if (!eggData) return;
    _currTime = eggData->hatch_time;
    _groundTimer->Show();
    OnFinishReceivingEgg.Raise(this);
    OnHatchStart().Raise();
    // Cleared after the events, so their listeners still see an egg that is not counting down.
    _isReceivingEgg = false;
}

void EggHatcher::OnReadyBorn() {
    if (!_egg) {
        Log::Error("[EggHatcher - OnReadyBorn] Egg is null.");
        return;
    }
    _trigger->Show();
    _isReadyHatch = true;
    _hatchText->SetActive(true);
    _egg->PlayAnimReadyBorn();
    OnFinishTime.Raise(this);
    OnboardingManager::InvokeAction(EOnboardingType::Egg_Hatch);
}

void EggHatcher::TryHatch() {
    const std::function<bool()>& isOthersOpening = IsOthersOpening();
    if (IsOpeningEgg() || (isOthersOpening && isOthersOpening())) return;
    // Cleared before the animation, so that further stay callbacks don't start the opening again.
    _isReadyHatch = false;
    _hatchText->SetActive(false);
    _egg->PlayAnimBorn(WhileAlive(this, [this, eggId = EggId()] { OnEggOpened(eggId); }));
}

void EggHatcher::OnEggOpened(int eggId) {
    // Emptied before `OnHatchDone`, whose listeners check for free hatchers. The id was captured
    // when the opening began and is stored first, because the manager reads `HatchedEggId` in that
    // event.
    _egg = nullptr;
    _hatchedEggId = eggId;
    OnboardingManager::InvokeAction(EOnboardingType::Egg_Hatch_Done);
    OnboardingManager::InvokeAction(EOnboardingType::Ally_Start);
    OnHatchDone().Raise(this);
}

}  // namespace Tarnwick
