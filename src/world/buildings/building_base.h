#pragma once

#include "data/kinds/global_event_type.h"
#include "data/statics/data.h"
#include "foundation/routines/behaviour_base.h"
#include "world/buildings/building_base_save_data.h"

namespace Engine {
class Collider;
}

namespace Tarnwick {

class BuildingData;
class BuildingModel;
class PurchasePlace;
class TriggerReceiver;

/// A building site: empty until its conditions are met, then a pad to pay on, and at last the building itself.
///
/// Its save file bears the name of its scene object.
class BuildingBase : public Quillane::BehaviourBase {
public:
    /// Seconds from a building's appearance until it answers the dinosaur.
    static constexpr float ACTIVE_DELAY = 1.5f;

    /// Only the first call acts. Without a row the site stays empty.
    void Init(const BuildingData* data);
    void SaveData() const;

    int Id() const { return _id; }
    /// Whether its conditions have been met.
    bool IsUnlocked() const { return _isUnlocked; }
    bool IsBuilt() const { return _model != nullptr; }

    void CheckEvent(const GlobalEventInfo& info);
    void OnPurchased();

protected:
    /// The dinosaur has walked in.
    virtual void Interact();
    virtual void Exit() {}

private:
    void Start() override;
    void OnDestroy() override;

    void LoadData();
    const Quillane::Rows<BuildingUnlockData>* UnlockRows() const;
    bool IsMet(const BuildingUnlockData* row) const;
    void CheckUnlockCondition(const Quillane::Rows<BuildingUnlockData>& rows);
    void ActivatePurchasePlace();
    void OnVideoDone(bool isEarned);
    void CompletePurchase();
    void ActivateModel();
    Engine::Routine Co_Activate();

    void RegisterTriggerReceiver();
    void OnEnterPlayer(Engine::Collider* col);
    void OnStayPlayer(Engine::Collider* col);
    void OnExitPlayer(Engine::Collider* col);

    int _id = 0;
    Engine::Ref<PurchasePlace> _purchasePlace;

    const BuildingData* _data = nullptr;
    Engine::Ref<BuildingModel> _model;
    Engine::Ref<TriggerReceiver> _triggerReceiver;
    BuildingUnlockStatus _unlockStatus;
    bool _isInit = false;
    bool _isUnlocked = false;
    bool _isActive = false;
    bool _isInteracting = false;

    ENGINE_COMPONENT(BuildingBase, Quillane::BehaviourBase, _id, _purchasePlace)
};

}  // namespace Tarnwick
