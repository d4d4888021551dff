/*
 * Holds one buff instance per row id in a global state and drives them from a component that
 * updates each frame. Starting or ending a buff goes through the instance, whose callbacks write
 * the save record and then tell the listeners. `Init` must run first, since it fills the map that
 * lookups and sums read.
 */
#include "rewards/buffs/reward_buff_manager.h"

#include "data/records/reward_records.h"
#include "data/statics/data_base.h"
#include "engine/core/ordered_map.h"
#include "engine/engine.h"
#include "foundation/logging/log_printer.h"
#include "rewards/buffs/reward_buff_user_data.h"

namespace Tarnwick {

using namespace Engine;

namespace {

constexpr Quillane::LogClassPrinter LOG("RewardBuffManager", "#6b8e23");

struct RewardBuffState {
    bool isInited = false;
    RewardBuffUserData rewardBuffUserData;
    OrderedMap<int, RewardBuffInst> rvBuffDictById;
    Event<const IRewardBuff&> onChangeBuffCallBack;
};

RewardBuffState& State() {
    return Global<RewardBuffState>();
}

RewardBuffInst* FindBuff(int buffId) {
    RewardBuffInst* buff = State().rvBuffDictById.TryGet(buffId);
    if (!buff) LOG.Warning("Cannot find RV Buff (id : {0})", buffId);
    return buff;
}

// The record is written before the event, so a listener that saves gets the new end time. Buffs
// that are not sustainable never enter the record.
void OnActivateBuff(const IRewardBuff& buff) {
    if (buff.IsSustainable()) State().rewardBuffUserData.ActivateBuff(buff.BuffId(), buff.EndTime());
    State().onChangeBuffCallBack.Raise(buff);
}

void OnDeactivateBuff(const IRewardBuff& buff) {
    if (buff.IsSustainable()) State().rewardBuffUserData.DeactivateBuff(buff.BuffId());
    State().onChangeBuffCallBack.Raise(buff);
}

/// Only the saved entries that restore a buff are carried over.
void CreateRewardBuffInsts(const RewardBuffUserData& saved) {
    for (const RewardBuffData* row : Quillane::DataBase::GetValues<RewardBuffData>()) {
        // Built in place. The instance keeps a reference to its row, so the rows must stay loaded.
        RewardBuffInst& buff = State().rvBuffDictById.try_emplace(row->id, *row).first->second;
        const std::optional<float> endTime = saved.GetBuffIsActivated(row->id);
        buff.Init(endTime.has_value(), endTime.value_or(0.0f), &OnActivateBuff, &OnDeactivateBuff);
        // `Init` calls no callback, so the restored entry is recorded here; without this the next
        // save would drop the buff.
        if (buff.IsActivated()) State().rewardBuffUserData.ActivateBuff(row->id, buff.EndTime());
    }
}

void CheckBuffTime() {
    for (auto& [id, buff] : State().rvBuffDictById) {
        // Ends a buff only once the clock is past its end time. `Deactivate` changes the buff and
        // the save record, not this map, so the loop can go on.
        if (buff.IsActivated() && !buff.IsPermanant() && buff.EndTime() < BuffPlayTime()) buff.Deactivate();
    }
}

/// Gives the manager its frames.
class MyMono final : public Component {
    void Update() override { CheckBuffTime(); }
};

}  // namespace

void RewardBuffManager::Init() {
    if (std::exchange(State().isInited, true)) return;
    SceneObject* object = CreateObject("REWARD_BUFF_MANAGER");
    object->AddComponent<MyMono>();
    // A scene load would otherwise destroy the object, and no buff would time out any more.
    Scene::KeepAcrossLoads(*object);

    RewardBuffUserData saved;
    saved.Load();
    CreateRewardBuffInsts(saved);
}

void RewardBuffManager::Save() {
    // Before `Init` the record is empty, and saving it would wipe the stored buffs.
    if (State().isInited) State().rewardBuffUserData.Save();
}

const IRewardBuff* RewardBuffManager::GetRewardBuff(int buffId) {
    return FindBuff(buffId);
}

void RewardBuffManager::ActivateBuff(int buffId) {
    if (RewardBuffInst* buff = FindBuff(buffId)) buff->Activate();
}

float RewardBuffManager::GetBuffValue(ERewardBuffType type) {
    const RewardBuffState& state = State();
    if (!state.isInited) Log::Error("[AddBuff] _buffValueDict is null.");
    // Summed afresh, because a running total drifts, and damage and experience are rounded up from it.
    float value = 1.0f;
    for (const auto& [id, buff] : state.rvBuffDictById) {
        if (buff.IsActivated() && buff.BuffType() == type) value += buff.RateValue();
    }
    // Rates of 0.2 and 0.5 give 1.7; a negative sum such as -0.3 is lifted from 0.7 to 1.
    return std::max(value, 1.0f);
}

void RewardBuffManager::RegisterOnChangeBuffCallBack(Listener listener) {
    State().onChangeBuffCallBack.Add(std::move(listener));
}

void RewardBuffManager::UnregisterOnChangeBuffCallBack(const Listener& listener) {
    State().onChangeBuffCallBack.Remove(listener);
}

}  // namespace Tarnwick
