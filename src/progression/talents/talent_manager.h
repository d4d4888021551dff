#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "data/kinds/stat_type.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "progression/deferred_save.h"
#include "progression/talents/talent_inst.h"

namespace Tarnwick {

class TalentView;

/// Sells the talents: one-time perks in two chains, each step behind a player level and the step before it.
class TalentManager : public Engine::Object {
public:
    static constexpr std::string_view FILE_NAME = "talent";
    static constexpr std::string_view KEY_INST_DICT = "inst_list";

    /// Hears the stat, its unit, the source's key, the value, and whether to show the change.
    using Receiver = Engine::Handler<EStatType, EStatUnit, int, float, bool>;

    /// Made and loaded on first use.
    static TalentManager& Instance();
    /// Writes a purchase that is still waiting for the next frame. For a pause or a quit.
    static void FlushSave();
    /// Destroys the instance and its screen, without saving.
    static void Release();

    void RegistOnOpenTalent(Receiver receiver) { onOpenTalent.Add(std::move(receiver)); }
    void UnregistOnOpenTalent(const Receiver& receiver) { onOpenTalent.Remove(receiver); }
    /// Hands the receivers every talent that is already open.
    void OnOpendTalentsAfterLoad();

    void ShowView();
    /// Pays the whole price, or one video of it.
    void TryOpen(int id, std::function<void(ETalentOpenResult)> done);

    /// The sum of the open talents of that kind and unit.
    int GetOpenValues(ETalent type, ETalentUnit unit) const;
    /// By id.
    std::vector<const ITalentInst*> GetInstList() const;

    void Save(bool isImmediate);

private:
    void Init();
    void CreateInsts();
    void Load();
    void OnSave() const;
    bool TryCreateView();

    ETalentOpenResult PayCurrency(TalentInst& inst);
    ETalentOpenResult PayVideo(TalentInst& inst, bool isEarned);
    /// Saves, counts and applies what a payment has brought about, and passes its result on.
    ETalentOpenResult Settle(const TalentInst& inst, ETalentOpenResult result);
    void OnOpendTalent(const TalentInst& inst, bool isShow);

    std::map<int, TalentInst> instDictByID;
    TalentChains instsDictByGrade;
    Engine::Event<EStatType, EStatUnit, int, float, bool> onOpenTalent;
    Engine::Ref<TalentView> view;
    DeferredSave coReserveSave{[this] { OnSave(); }};
};

}  // namespace Tarnwick
