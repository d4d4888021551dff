/*
 * Creates one talent instance per table row, links them into chains by grade, loads the sums paid
 * and takes payments in currency or videos. TryOpen checks a talent, takes one payment and passes
 * the outcome to Settle, which reserves a save and, for an opened talent, counts the events and
 * raises onOpenTalent with its stat. Loading raises nothing by itself; OnOpendTalentsAfterLoad
 * does that for talents already open. The chains and steps point into instDictByID, so its entries
 * have to stay in place.
 */
#include "progression/talents/talent_manager.h"

#include <memory>

#include "app/ads/ads_helper.h"
#include "app/app.h"
#include "characters/stats/stat_helpers.h"
#include "data/records/talent_records.h"
#include "data/save/file_save_util.h"
#include "data/statics/data_base.h"
#include "engine/core/json.h"
#include "engine/engine.h"
#include "foundation/logging/log_printer.h"
#include "foundation/resources/object_util.h"
#include "foundation/ui/toast/simple_toast_message.h"
#include "progression/talents/views/talent_view.h"
#include "session/counters/event_collector.h"
#include "session/economy/currency_manager.h"
#include "session/economy/currency_type_extension.h"
#include "session/progress/user_data.h"

namespace Tarnwick {

namespace {

using Engine::Json;
using namespace Quillane;

constexpr LogClassPrinter LOG("TalentManager", "#ACB378");
constexpr std::string_view VIEW_PATH = "Talent/TalentView";
// Level and order are packed into one key that sorts by level first: level 3, order 2 gives 3002.
// This holds for orders from 0 to 999, since order 1000 of level 3 would share the key 4000 with
// order 0 of level 4.
constexpr int STEPS_PER_LEVEL = 1000;

struct State {
    std::unique_ptr<TalentManager> instance;
};

bool CheckLevel(int needLevel) {
    return UserData::Level() >= needLevel;
}

bool CheckCost(ETalentCost costType, int costValue) {
    // A video needs no balance, so such a price can be paid at any time.
    if (costType == ETalentCost::RV) return true;
    const ECurrencyType currency = CurrencyTypeConvertHelper::ConvertFromTalentCost(costType);
    if (currency == ECurrencyType::Unknown) {
        LOG.Error("CostType({0})에 대응되는 처리가 없습니다.", costType);
        return false;
    }
    return CurrencyManager::GetCurrencyAmount(currency) >= costValue;
}

EStatType StatOf(ETalent type) {
    switch (type) {
        case ETalent::Attack: return EStatType::Damage;
        case ETalent::Cargo: return EStatType::Capacity;
        case ETalent::Hp: return EStatType::MaxHP;
        case ETalent::Exp: return EStatType::Exp_Up;
        case ETalent::Currency: return EStatType::Meat_Acquisition_Up;
        case ETalent::Defense: return EStatType::Damage_Reduction;
        default: return EStatType::Unknown;
    }
}

std::pair<EStatUnit, float> ContributionOf(const ITalentInst& inst) {
    const auto value = static_cast<float>(inst.Value());
    switch (inst.UnitType()) {
        case ETalentUnit::Value: return {EStatUnit::Value, value};
        // Percentages are whole numbers in the table and fractions in the stats: 15 becomes 0.15.
        case ETalentUnit::Percent: return {EStatUnit::Percent, value / 100.0f};
        default: return {EStatUnit::Unknown, 0.0f};
    }
}

}  // namespace

TalentManager& TalentManager::Instance() {
    auto& instance = Engine::Global<State>().instance;
    if (!instance) {
        // The pointer is stored before Init runs, so a call to Instance from within Init would get
        // this same object.
        instance = std::make_unique<TalentManager>();
        instance->Init();
    }
    return *instance;
}

void TalentManager::FlushSave() {
    // The global is read directly because Instance would create and load a manager just to flush
    // it.
    if (const auto& instance = Engine::Global<State>().instance) instance->coReserveSave.Flush();
}

void TalentManager::Release() {
    auto& instance = Engine::Global<State>().instance;
    // The view holds a TryOpen bound to this manager, so it is taken down first.
    if (instance && instance->view) {
        instance->view->GetObject().SetActive(false);
        ObjectUtil::SafeDestroy(instance->view);
    }
    instance.reset();
}

void TalentManager::OnOpendTalentsAfterLoad() {
    for (const auto& [id, inst] : instDictByID) {
        // The false tells receivers that this talent was restored, as against the true passed
        // after a purchase.
        if (inst.IsOpen()) OnOpendTalent(inst, false);
    }
}

void TalentManager::ShowView() {
    if (TryCreateView()) view->Show();
}

void TalentManager::TryOpen(int id, std::function<void(ETalentOpenResult)> done) {
    // With an empty function in place of a missing callback, every path below can call done
    // unchecked.
    if (!done) done = [](ETalentOpenResult) {};

    const auto found = instDictByID.find(id);
    if (found == instDictByID.end()) {
        LOG.Error("ID({0})에 대응되는 탤런트가 존재하지 않습니다.", id);
        return done(ETalentOpenResult::Unknown);
    }
    TalentInst& inst = found->second;
    // Access is tested before openness, so an open talent that is out of reach reports
    // NotAccessible.
    if (!inst.IsAccessible()) {
        LOG.Log("접근 불가능한 탤런트입니다.");
        return done(ETalentOpenResult::NotAccessible);
    }
    if (inst.IsOpen()) {
        LOG.Log("이미 오픈한 탤런트입니다.");
        return done(ETalentOpenResult::AlreadyOpen);
    }

    // A currency payment is settled and answered inside this call.
    if (inst.CostType() != ETalentCost::RV) return done(Settle(inst, PayCurrency(inst)));
    // The reference to inst is used only after the video, so the entry must still be in the
    // dictionary then.
    AdsHelper::RewardedVideo::Show(ERewardedPlacement::TalentRV,
                                   Engine::WhileAlive(this, [this, &inst, done = std::move(done)](bool isEarned) {
                                       done(Settle(inst, PayVideo(inst, isEarned)));
                                   }));
}

int TalentManager::GetOpenValues(ETalent type, ETalentUnit unit) const {
    int sum = 0;
    for (const auto& [id, inst] : instDictByID) {
        // Percentages are added as whole numbers: open talents of 5 and 10 percent give 15, not
        // 0.15.
        if (inst.IsOpen() && inst.Type() == type && inst.UnitType() == unit) sum += inst.Value();
    }
    return sum;
}

std::vector<const ITalentInst*> TalentManager::GetInstList() const {
    std::vector<const ITalentInst*> list;
    for (const auto& [id, inst] : instDictByID) list.push_back(&inst);
    return list;
}

void TalentManager::Save(bool isImmediate) {
    // An immediate save writes the file now and still reserves the later one.
    if (isImmediate) OnSave();
    coReserveSave.Reserve();
}

void TalentManager::Init() {
    if (!App::IsInitialized()) LOG.Error("App이 초기화되지 않았습니다.");
    if (!DataBase::Initialized()) LOG.Error("DataBase가 초기화되지 않았습니다.");
    if (!UserData::IsInitialized()) LOG.Error("UserData가 초기화되지 않았습니다.");
    // The instances must exist before Load, which only fills in those it finds in the dictionary.
    CreateInsts();
    Load();
}

void TalentManager::CreateInsts() {
    for (const TalentData* row : TalentData::GetList()) {
        // If two rows share an id, the first one stays and the later one is ignored.
        instDictByID.try_emplace(row->id, *row, TalentTypeData::Get(row->TalentType()), CheckCost, CheckLevel);
    }
    // From here on pointers to the entries are kept, which is why all of them are created first.
    for (const auto& [id, inst] : instDictByID) {
        instsDictByGrade[inst.GradeType()][inst.NeedLevel() * STEPS_PER_LEVEL + inst.Order()].push_back(&inst);
    }
    for (const auto& [grade, chain] : instsDictByGrade) {
        TalentStep previous;
        for (const auto& [key, step] : chain) {
            // Each talent waits for the whole step just before its own. With the keys 1001, 1002
            // and 2001, the talents of 2001 need those of 1002, which in turn need those of 1001.
            // The list starts empty for each grade, so grades do not wait for each other.
            for (const ITalentInst* inst : step) instDictByID.at(inst->ID()).SetPrevList(previous);
            previous = step;
        }
    }
}

void TalentManager::Load() {
    const std::string text = FileSaveUtil::Load(FILE_NAME);
    // On this and the next two returns every paid sum stays at 0, and the game goes on with no
    // talent paid for.
    if (text.empty()) return LOG.Warning("{0}.json을 불러오지 못했습니다.", FILE_NAME);
    const Json document = Json::Parse(text);
    if (!document) return LOG.Warning("JSON 파싱에 실패했습니다.");
    const Json& entries = document[KEY_INST_DICT];
    if (!entries.IsObject()) return LOG.Warning("불러온 데이터에 [{0}] 배열이 존재하지 않습니다.", KEY_INST_DICT);

    // The loop follows the table, not the file, so saved ids without a row are ignored and
    // disappear with the next save.
    for (auto& [id, inst] : instDictByID) {
        if (const Json& entry = entries[std::to_string(id)]) {
            inst.Load(entry);
        } else {
            LOG.Log("Key({0})에 대응되는 인스턴스 저장 데이터가 존재하지 않습니다. 계속 진행합니다.", id);
        }
    }
}

void TalentManager::OnSave() const {
    LOG.Log("파일 저장 시작");
    Json entries = Json::Object();
    for (const auto& [id, inst] : instDictByID) entries.Set(std::to_string(id), inst.Save());
    FileSaveUtil::Save(FILE_NAME, Json().Set(KEY_INST_DICT, std::move(entries)).ToString());
    LOG.Log("파일 저장 종료!");
}

bool TalentManager::TryCreateView() {
    // The view is created once and reused. After a failed attempt the next call tries again.
    if (view) return true;
    view = ObjectUtil::LoadAndInstantiate<TalentView>(VIEW_PATH, nullptr);
    if (!view) {
        LOG.Error("View를 생성하지 못했습니다. (경로 : {0})", VIEW_PATH);
        return false;
    }
    view->Init(instsDictByGrade, std::bind_front(&TalentManager::TryOpen, this));
    return true;
}

ETalentOpenResult TalentManager::PayCurrency(TalentInst& inst) {
    const int amount = inst.AmountPerPayment();
    // The balance is checked against the whole price, which is also the amount taken below. A
    // price kind without a currency fails this check, so nothing is charged for it.
    if (!inst.IsCostable()) return ETalentOpenResult::NotEnoughCurrency;
    CurrencyManager::AddCurrencyAmount(CurrencyTypeConvertHelper::ConvertFromTalentCost(inst.CostType()), -amount);
    inst.Pay(amount);
    return ETalentOpenResult::Success;
}

ETalentOpenResult TalentManager::PayVideo(TalentInst& inst, bool isEarned) {
    if (!isEarned) {
        SimpleToastMessage::Show("Show Rewarded Video Fail");
        return ETalentOpenResult::FailLoadRV;
    }
    // Another video may have ended while this one ran.
    if (inst.IsOpen()) return ETalentOpenResult::AlreadyOpen;
    // With a price of 2, the first video gives NotEnoughRV and the second gives Success.
    inst.Pay(inst.AmountPerPayment());
    return inst.IsOpen() ? ETalentOpenResult::Success : ETalentOpenResult::NotEnoughRV;
}

ETalentOpenResult TalentManager::Settle(const TalentInst& inst, ETalentOpenResult result) {
    // A video that did not yet open the talent is saved as well, or its progress would be lost on
    // the next load.
    if (result == ETalentOpenResult::Success || result == ETalentOpenResult::NotEnoughRV) Save(false);
    if (result == ETalentOpenResult::Success) {
        EventCollector::AddEventCount(EGlobalEventType::OpenTalent, 1);
        EventCollector::AddEventCount(EGlobalEventType::Open_SpecificGradeTalent, 1,
                                      static_cast<int>(inst.GradeType()));
        OnOpendTalent(inst, true);
    }
    LOG.Log("TryPay Result({0})", result);
    return result;
}

void TalentManager::OnOpendTalent(const TalentInst& inst, bool isShow) {
    const auto [unit, value] = ContributionOf(inst);
    // The hash of the talent's id serves as the source key, so raising the same talent again
    // replaces its contribution in a StatReceiver and does not add to it.
    onOpenTalent.Raise(StatOf(inst.Type()), unit, StatHashHelper::GetHash(EBuffCategory::Talent, inst.ID()), value,
                       isShow);
}

}  // namespace Tarnwick
