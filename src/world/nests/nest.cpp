/*
 * Runs the cycle of a nest: an egg waits, the player carries it off, a countdown runs, and the
 * next egg appears. The ground timer doubles as the state, since GenerateEgg makes nothing while
 * it is enabled. Update ends the countdown and OnEnterPlayer starts it. The tutorial nest joins
 * this cycle only after its onboarding steps, which arrive as actions registered in Init.
 */
#include "world/nests/nest.h"

#include "characters/player/playable_character.h"
#include "data/kinds/egg_type.h"
#include "data/save/file_save_util.h"
#include "engine/core/json.h"
#include "engine/engine.h"
#include "foundation/logging/log_printer.h"
#include "session/props/egg.h"
#include "session/props/ground_timer.h"
#include "session/triggers/trigger_receiver_image.h"
#include "ui/toast/ingame_toast_message.h"
#include "world/nests/egg_generator.h"
#include "world/nests/nest_data_model.h"
#include "world/nests/nest_save_data.h"
#include "world/tutorial/onboarding_manager.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

namespace {
constexpr LogClassPrinter LOG("Nest", "#e9c46a");
}

ENGINE_REGISTER(Nest)

void Nest::Init() {
    if (_nestIndex == -1) LOG.Error("Nest Index가 -1입니다");
    _groundTimer->Init([this] { return _curTime; });
    _triggerReceiver->OnReceiveTriggerEnter.Add(this, &Nest::OnEnterPlayer);
    SetTutorialMarkerVisible(false);

    if (!Onboarding_IsFirestNest() || OnboardingManager::IsPassCurrType(EOnboardingType::Egg_Start)) {
        // Load comes first because a restored countdown enables the timer, which keeps GenerateEgg
        // from placing an egg too early.
        Load();
        GenerateEgg();
        return;
    }
    Onboarding_Init();
    OnboardingManager::AddAction(EOnboardingType::Egg_Start, {this, &Nest::Onboarding_Active});
    OnboardingManager::AddAction(EOnboardingType::Ally_Start, {this, &Nest::Onboarding_PassedActive});
}

void Nest::Release() {
    if (_triggerReceiver) _triggerReceiver->OnReceiveTriggerEnter.Remove(this, &Nest::OnEnterPlayer);
    _triggerReceiver = nullptr;
}

std::string Nest::FileName() const {
    return Text::Format("{0} {1}", "Nest", _nestIndex);
}

void Nest::Save() const {
    FileSaveUtil::Save(FileName(), NestSaveData{_eggGenerateOrder, _curTime}.Save().ToString());
}

void Nest::Load() {
    const Json node = Json::Parse(FileSaveUtil::Load(FileName()));
    if (!node) {
        LOG.Log("저장된 데이터가 없습니다. {0}", FileName());
        return;
    }
    NestSaveData saved;
    saved.Load(node);
    _eggGenerateOrder = saved.EggGenerateOrder;
    _curTime = saved.CurTime;
    // A save with 12.5 seconds left resumes there; a value of zero or less leaves the timer
    // hidden, and an egg can be made at once.
    if (_curTime > 0) _groundTimer->Show();
}

void Nest::Update() {
    if (!_groundTimer->IsEnableTimer()) return;
    // Unscaled time keeps the countdown going when the game is slowed or paused through the time
    // scale.
    _curTime -= Time::UnscaledDelta();
    if (_curTime >= 0) return;
    _curTime = NO_COUNTDOWN;
    // The timer must be hidden before GenerateEgg, which would otherwise take the countdown as
    // still running.
    _groundTimer->Hide();
    GenerateEgg();
}

void Nest::GenerateEgg() {
    if (_egg) return;
    if (!_groundTimer->IsEnableTimer()) {
        const int eggId = NestDataModel::GetEggId(_nestIndex, _eggGenerateOrder);
        Hold(EggGenerator::Generate(eggId, _eggTf), eggId);
    }
    RefreshModel();
}

void Nest::Hold(Egg* egg, int eggId) {
    _egg = egg;
    if (egg) egg->Init(eggId);
}

void Nest::OnEnterPlayer(Collider* col) {
    if (!_egg) return;
    if (_isHatchingAll) {
        IngameToastMessage::Show("Nest is Full", FULL_NOTICE_TIME, {}, ToastLayer::Field);
        return;
    }
    auto* player = dynamic_cast<PlayableCharacter*>(CharacterBase::Identify(col));
    if (!player || player->IsCarry()) return;

    // The order moves on when the egg is taken, so a save made during the countdown already names
    // the next egg. Saturating keeps a huge count from wrapping to a negative one.
    _eggGenerateOrder = Math::SaturatingAdd(_eggGenerateOrder, 1);
    // The nest has let go of the egg by the time CarryEgg runs, so GetEgg already gives null
    // there.
    player->CarryEgg(std::exchange(_egg, nullptr));
    // A nest without a data row gets 0 here, and its next egg appears as soon as Update moves the
    // clock.
    _curTime = NestDataModel::GetRegenerateEggTime(_nestIndex);
    _groundTimer->Show();
    RefreshModel();
    SetTutorialMarkerVisible(false);
    OnboardingManager::InvokeAction(EOnboardingType::Egg_Bring);
}

void Nest::SetIsHatchingAll(bool isHatchingAll) {
    _isHatchingAll = isHatchingAll;
    RefreshModel();
}

void Nest::RefreshModel() {
    SetMarkersVisible(_egg && !_isHatchingAll);
}

void Nest::SetMarkersVisible(bool isVisible) {
    _exclamation->SetActive(isVisible);
    if (_triggerReceiver) _triggerReceiver->SetVisible(isVisible);
}

void Nest::SetTutorialMarkerVisible(bool isVisible) {
    if (_onboardingExclamation) _onboardingExclamation->SetActive(isVisible);
}

void Nest::Onboarding_Init() {
    SetMarkersVisible(false);
    SetTutorialMarkerVisible(false);
}

void Nest::Onboarding_Active() {
    Onborading_GenerateEgg();
}

void Nest::Onborading_GenerateEgg() {
    if (_egg) return;
    if (_groundTimer->IsEnableTimer()) {
        RefreshModel();
        return;
    }
    Hold(EggGenerator::Onboarding_Generate(_eggTf), static_cast<int>(EEggType::Tutorial));
    Onboarding_RefreshModel();
}

void Nest::Onboarding_RefreshModel() {
    SetTutorialMarkerVisible(_egg != nullptr);
    // The receiver is shown here without asking _isHatchingAll, unlike in RefreshModel.
    _triggerReceiver->SetVisible(_egg != nullptr);
}

void Nest::Onboarding_PassedActive() {
    // During a countdown, loading would replace the live time and order with the saved ones.
    if (_groundTimer->IsEnableTimer()) return;
    Load();
    GenerateEgg();
    SetMarkersVisible(true);
    SetTutorialMarkerVisible(false);
}

}  // namespace Tarnwick
