/*
 * Builds the play scene step by step and then changes to the opening. `_Start` first makes sure
 * that the player, the UI and the cave exist, then `Init_Field` creates the managers, loads the
 * save, connects events and applies level and talents. The order matters: later steps read the
 * loaded level, and handlers point at managers made earlier. Three things may come later than the
 * rest: the country lookup, the shop's restore and the first zone, which waits for the loader. The
 * hooks kept in this state serve events long after it has ended.
 */
#include "session/states/init_state.h"

#include "app/ads/interval_ad_manager.h"
#include "app/device/country_lookup.h"
#include "app/loader.h"
#include "characters/enemy_ai/path_helper.h"
#include "characters/enemy_ai/swarm/enemy_swarm.h"
#include "characters/items/drop_item_emitter.h"
#include "characters/player/playable_character.h"
#include "characters/skills/buff_management_data_model.h"
#include "characters/stats/player_stat_view.h"
#include "data/records/level_records.h"
#include "data/save/user.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "foundation/resources/object_util.h"
#include "progression/abilities/ability_manager.h"
#include "progression/allies/ally_management_manager.h"
#include "progression/talents/talent_manager.h"
#include "rewards/buffs/reward_buff_manager.h"
#include "rewards/buffs/rv_buff_manager.h"
#include "rewards/hatchers/egg_hatcher_manager.h"
#include "rewards/quests/quest_manager.h"
#include "session/camera/cam_controller.h"
#include "session/camera/camera_tour.h"
#include "session/counters/event_collector.h"
#include "session/cutscenes/cutscene_manager.h"
#include "session/player_reports.h"
#include "session/pools/effect_pool.h"
#include "session/pools/ingame_object_pool.h"
#include "session/pools/ui_pool.h"
#include "session/progress/playtime_data.h"
#include "session/progress/user_data.h"
#include "session/screen_manager.h"
#include "session/triggers/boss_area.h"
#include "session/units/ally_unit_manager.h"
#include "session/units/enemy_manager.h"
#include "session/views/cheat_view.h"
#include "shop/shop_manager.h"
#include "shop/subscription/gem_subscription_manager.h"
#include "ui/texts/text_view.h"
#include "ui/ui_manager.h"
#include "world/buildings/building_manager.h"
#include "world/nests/nest_manager.h"
#include "world/places/cave_controller.h"
#include "world/treasure/treasure_box_manager.h"
#include "world/tutorial/onboarding_arrow.h"
#include "world/tutorial/onboarding_manager.h"
#include "world/zones/zone_manager.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

namespace {

constexpr std::string_view PATH = "GameManager/";
constexpr std::string_view CHARACTER_RESOURCE_PATH = "Character/";
constexpr std::string_view FALLBACK_COUNTRY = "us";

// Takes the first two characters in lower case: "KR" becomes "kr". A failed request or a body of
// one character gives "us", so the caller always has a country to store.
std::string CountryOf(const HttpResponse& reply) {
    if (!reply.Succeeded()) Log::Info(reply.error);
    const std::size_t length = FALLBACK_COUNTRY.size();
    return Text::ToLower(reply.Succeeded() && reply.body.size() >= length ? reply.body.substr(0, length)
                                                                          : FALLBACK_COUNTRY);
}

void StartIntervalAds() {
    // These are functions and not values, so the ads read level, experience and play day as they
    // stand when asked, even if the country arrives before the save is loaded.
    IntervalAdManager::Init({.level = &UserData::Level,
                             .exp = &UserData::Exp,
                             .maxExp = [] { return UserData::GetLevelData().MaxExp; },
                             .playDay = &PlaytimeData::GetPlayDay,
                             .isPresenting = &ScreenManager::IsPlaying});
}

// Tries three sources in turn: the reference already set, an object in the scene, then a prefab
// named after the type, such as "GameManager/" plus the type's name. The result is written into
// `field` itself. The log tells a prefab that was not found from one that gave no such component.
template <class T>
bool TryAssignField(Ref<T>& field) {
    if (!field) field = Scene::FindFirst<T>();
    if (field) return true;

    const std::string_view name = T::StaticType().name;
    const SceneObject* prefab = Resources::LoadTemplate(Text::Format("{0}{1}", PATH, name));
    if (prefab) field = Instantiate(*prefab)->template GetComponent<T>();
    if (!field) {
        Log::Error(Text::Format("[GameManagerState_Init] - [TryAssignField] {0} {1}", name,
                                prefab ? "field 생성 실패했습니다." : "프리팹이 없습니다."));
    }
    return field != nullptr;
}

}  // namespace

void GameManagerState_Init::_Start(GameManagerStateType, const std::any&) {
    // Does not hold up the rest: the ads start whenever the lookup has answered, and the country
    // is stored before they do.
    SetCountry(&StartIntervalAds);
    AllyManagementManager::Load();
    Init_Pool();
    if (!CheckRef()) {
        // The state ends its work here without going to the opening, as every later step
        // dereferences these references.
        Log::Error("[GameManagerState_Init] - [_Init] Field의 필드에 null이 있어 초기화 작업을 실패했습니다.");
        return;
    }

    PathHelper::TryInit();
    // The answer may come after this state is gone, hence the `WhileAlive` wrapper.
    ShopManager::TryRestoreIAPProducts(WhileAlive(this, [this] { OnShopReady(); }));
    RewardBuffManager::Init();
    RVBuffManager::Init();
    RVBuffManager::SetEffectTf(&Field->Player->GetTransform());
    PlaytimeData::Init();
    Init_Field();
    PlayerReports::SendProgressionStat();
}

void GameManagerState_Init::SetCountry(std::function<void()> doneCallback) {
    StartCoroutine(CountryLookup::Co_Fetch([done = std::move(doneCallback)](const HttpResponse& reply) {
        User::SetCountry(CountryOf(reply));
        done();
    }));
}

void GameManagerState_Init::Init_Pool() {
    EffectPool::Init();
    IngameObjectPool::Init();
    UIPool::Init();
}

bool GameManagerState_Init::CheckRef() {
    // The checks stop at the first failure, so `Field` is not touched when it is null, and one
    // missing object hides the messages for those after it.
    return HasField("[GameManagerState_Init] - [_Init] Field이/가 null입니다.") && TryAssignField(Field->Player) &&
           TryAssignField(Field->UIManager) && TryAssignField(Field->CaveController);
}

void GameManagerState_Init::OnShopReady() const {
    // The zone manager used below is made in `Init_Field`, and `IsSetUp` is set only at its end.
    // An answer that comes earlier does nothing here.
    if (!Field || !Field->IsSetUp) return;
    GemSubscriptionManager::Init();
    ShopManager::RegistOnGetUnlockSpecificZone({Field->ZoneManager.get(), &ZoneManager::GetUnlockSpecificZone});
    ScreenHooks::_Init_IngameButtonManager();
}

void GameManagerState_Init::Init_Field() {
    // Made first and kept in the member, because `InitHooks` hands out its address to events that
    // live on.
    _hooks.emplace(*Field);
    Field->Tour = std::make_shared<CameraTour>(*Field);
    OnboardingManager::Init();
    // The guide exists only for a player who has not finished the tutorial; the manager must be
    // initialised before it can tell.
    if (!OnboardingManager::IsOnboardingDone()) _tutorialGuide.emplace(*Field);

    UserData::Init();
    // The limit on meat stays off from before the save is loaded until level and talents have been
    // applied, since capacity is among the stats they bring. With the limit on, the stored meat
    // would meet a capacity that is not complete yet.
    UserData::SuspendMeatLimit();
    InitFieldAndPlayer();
    InitProgressAndViews();
    InitHooks();
    ApplyPlayerGrowth();
    UserData::ResumeMeatLimit();

    DropItemEmitter::SetOnGetStat(
        [player = Field->Player] { return player->GetFinalStat(EStatType::Meat_Acquisition_Up); });
    AllyManagementManager::EvtShowView().Add(this, [] { TreasureBoxManager::SetIndicatorVisibility(false); });
    AllyManagementManager::EvtHideView().Add(this, [] { TreasureBoxManager::SetIndicatorVisibility(true); });
    InitTreasureBoxManager();

    // Set before the change of state, so that whatever the opening triggers already finds the
    // field ready.
    Field->IsSetUp = true;
    ChangeState(GameManagerStateType::Opening);
}

void GameManagerState_Init::InitFieldAndPlayer() {
    const Ref<PlayableCharacter> player = Field->Player;

    Field->NestManager = std::make_shared<NestManager>();
    Field->NestManager->Init();

    Field->EnemyManager = std::make_shared<EnemyManager>();
    // Enemies get a function that reads the player's stats, not a copy of the numbers, so later
    // changes to the stats reach them. The function holds its own reference to the player.
    Field->EnemyManager->Init(true,
                              [player](EStatType type, EStatUnit unit) { return player->GetStatByUnit(type, unit); },
                              {Field->UIManager->GetTextView(), &TextView::Show_Exp});
    EnemySwarmInitializer().Init();

    Field->Cam()->Init();
    SnapCameraToPlayer();

    // Restoring the cargo counts it as collected; loading the counters afterwards puts that right.
    UserData::Load();
    EventCollector::Init();
    player->Init();
}

void GameManagerState_Init::InitProgressAndViews() {
    PlayableCharacter* player = Field->Player;
    // Abilities and buffs share this receiver, so both change the same player's stats through
    // `ChangeStat`.
    const TalentManager::Receiver changeStat(player, &PlayableCharacter::ChangeStat);

    Field->AbilityManager = std::make_shared<AbilityManager>();
    Field->AbilityManager->Init(&ScreenHooks::OnShowSpecialAbility, &ScreenHooks::OnHideSpecialAbility,
                                &ScreenHooks::OnShowShop_MeatAndAmber, changeStat);
    // A quest may report a stone while things are still being set up. As play is not current then,
    // the callback only marks it as pending.
    QuestManager::Init(WhileAlive(this, [this] { ChangeStateGatherStone(); }));
    BuildingManager::Init();
    Field->UIManager->Init(player, &player->GetTransform(), OnboardingManager::IsOnboardingDone());
    BuffManagementDataModel::Init(changeStat, Handler<EStatType, int>(player, &PlayableCharacter::RemoveStat));

    Field->ZoneManager = std::make_shared<ZoneManager>();
    // Needs the level from the save and an initialised camera, so it cannot move ahead of
    // `InitFieldAndPlayer`.
    Field->ZoneManager->Init(UserData::Level(), &Field->Cam()->GetTransform());
    FitBuffEffect(UserData::Level());

    InitAllyUnits();
    player->OnChangedHPEvent.Add(Field->UIManager.Get(), &UIManager::OnChangedHP);
    OnboardingManager::Arrow()->ChangeScaleAndFromDistanceByLevel(UserData::Level());
    Field->CutsceneManager = std::make_shared<CutsceneManager>();
    Field->EggHatcherManager = std::make_shared<EggHatcherManager>();
    Field->EggHatcherManager->Init();
}

void GameManagerState_Init::InitAllyUnits() const {
    PlayableCharacter* player = Field->Player;
    Field->AllyUnitManager = std::make_shared<AllyUnitManager>();
    AllyUnitManager* allies = Field->AllyUnitManager.get();

    // The allies ask the player for final stats when they need them and follow its events for
    // movement and targets. The player must therefore exist first, and the manager is held by
    // `Field` for as long as the events point to it.
    allies->Init(player->Formations(), player, {player, &PlayableCharacter::GetFinalStat});
    player->OnMoveChangedEvent.Add(allies, &AllyUnitManager::UpdateDestination);
    player->OnTargetEnabledEvent.Add(allies, &AllyUnitManager::UpdateTarget);
    player->OnTargetDisabledEvent.Add(allies, &AllyUnitManager::StopUpdateTarget);
}

void GameManagerState_Init::InitHooks() {
    // The events below keep this address. Emplacing or resetting `_hooks` while they are connected
    // would leave them with a dangling pointer.
    const ScreenHooks* hooks = &*_hooks;
    AllyManagementManager::EvtShowView().AddOnce(hooks, &ScreenHooks::OnShowAllyView);
    AllyManagementManager::EvtHideView().AddOnce(hooks, &ScreenHooks::OnHideAllyView);
    StartCoroutine(InvokeDelay_InitZone());
    BossArea::OnEnter().Add(hooks, &ScreenHooks::OnEnterBossArea);
    BossArea::OnExit().Add(hooks, &ScreenHooks::OnExitBossArea);
    CheatView::OnReturnHome().Add(hooks, &ScreenHooks::DEV_OnReturnHome);
    CheatView::OnRefreshZone().Add(Field->ZoneManager.get(), &ZoneManager::DEV_RefreshZone);
}

void GameManagerState_Init::ApplyPlayerGrowth() const {
    PlayableCharacter* player = Field->Player;

    Field->StatView = ObjectUtil::LoadAndInstantiate<PlayerStatView>(
        Text::Format("{0}PlayerStatView", CHARACTER_RESOURCE_PATH), nullptr);
    Field->StatView->Init();
    // The view starts listening only now, so changes made by abilities and buffs during the
    // earlier setup do not reach it. The level's gains come right after, with `isShow` false.
    player->RegistChangedStat({Field->StatView.Get(), &PlayerStatView::Show});
    ChangeStatByLevelUp(LevelUpStatData::GetStat(UserData::Level()), false);

    // A player who has passed the nest step begins at the normal start point; before that, at the
    // place where the opening is set.
    const bool hasFoundHome = OnboardingManager::IsPassCurrType(EOnboardingType::Find_Nest);
    player->GetTransform().SetPosition((hasFoundHome ? Field->StartTf() : Field->OpeningTf())->Position());

    // The receiver has to be registered before the call for the talents that the save brought, or
    // those would find nobody to apply them to.
    TalentManager::Instance().RegistOnOpenTalent({player, &PlayableCharacter::ChangeStat});
    TalentManager::Instance().OnOpendTalentsAfterLoad();
}

void GameManagerState_Init::InitTreasureBoxManager() const {
    const Ref<UIManager> ui = Field->UIManager;
    // Names the first thing missing. The test of `ui` must stay in front, since the other two go
    // through it. If anything is missing, no boxes are set up, but the session goes on.
    const char* missing = !ui ? "[GameManagerState_Init.InitTreasureBoxManager] uiManager가 null 입니다!"
                          : !ui->GetTreasureBoxPopupView()
                              ? "[GameManagerState_Init.InitTreasureBoxManager] TreasureBoxPopupView가 null 입니다!"
                          : !ui->GetTreasureBoxIndicatorView()
                              ? "[GameManagerState_Init.InitTreasureBoxManager] TreasureBoxIndicatorView가 null 입니다!"
                              : nullptr;
    if (missing) {
        Log::Error(missing);
        return;
    }

    // The joypad callback holds its own reference to the UI, because the manager keeps it beyond
    // this method.
    TreasureBoxManager::SetInitData(ui->GetTreasureBoxPopupView(), ui->GetTreasureBoxIndicatorView(),
                                    &Field->Player->GetTransform(),
                                    [ui](bool isEnabled) { ui->EnableJoypad(isEnabled); });
    TreasureBoxManager::RegenTreasureBox(EConditionType::Field, Math::ZERO, 0);
    TreasureBoxManager::RegenTreasureBox(EConditionType::Hidden, Math::ZERO, 0);
    FitTreasureBoxes(UserData::Level());
}

// The zone manager is reached when the loader is done, not when the coroutine starts. The entrance
// is shown only if the player has already found the nest.
Routine GameManagerState_Init::InvokeDelay_InitZone() const {
    co_await Until(&Loader::IsDone);
    Field->ZoneManager->EnableFirstZone();
    if (OnboardingManager::IsPassFindNest()) Field->ZoneManager->ShowEnterFirstZone();
}

void GameManagerState_Init::ChangeStateGatherStone() {
    // Leaving any other state now would lose what it has yet to give: a revive, a level's rewards.
    if (Field->IsInGame) {
        ChangeState(GameManagerStateType::GatherStone);
    } else {
        // One flag is enough for several stones, because the gathering is played with the whole
        // set of received stones and not with a single one.
        Field->IsGatherStonePending = true;
    }
}

}  // namespace Tarnwick
