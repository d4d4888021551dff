#pragma once

#include <functional>
#include <map>
#include <vector>

#include "rewards/gacha/gacha_view_data.h"
#include "rewards/gacha/views/gacha_open_director.h"

namespace Tarnwick {

class AllyManagementWorld;
class AnimSyncSender;

/// The widgets of `GachaOpenView`: the badge that counts the allies still to come.
class GachaOpenView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Label> TMP_RemainCount;
    Engine::Ref<Engine::Image> IMG_CountLeaf;

    ENGINE_COMPONENT(GachaOpenView_Base, Quillane::UIBase, TMP_RemainCount, IMG_CountLeaf)
};

/// Plays one opening for each ally of a draw, and then one for its meat.
class GachaOpenView : public GachaOpenView_Base {
public:
    static EGachaOpenDirectorType Rarity2DirectorType(EAllyRarityType rarity);

    void Init();
    /// Keeps the backgrounds of all openings in step with the sender.
    void SyncWith(AnimSyncSender& sender);

    /// `done` is not called if `Hide` comes first.
    void Show(const GachaViewData& data, std::function<void()> done);
    void Hide();

    void ShowAlly(IGachaResultData& result, const IAllyInst& ally, int eggId);
    void ShowCurrency(ECurrencyType type, int amount, int eggId);
    void HoldCurrDirection();
    /// True when no opening is playing.
    bool IsDirectionEnd() const;

private:
    static constexpr float DEFAULT_WAIT_TIME = 0.1f;
    static constexpr float WAIT_TIME_TO_ANIMATE = 2.5f;

    Engine::Routine Co_Show(GachaViewData data, std::function<void()> done);
    Engine::Routine Co_WaitForDirection();
    Engine::Routine Co_Roar();
    void ShowRemainCount(int count);
    EGachaOpenDirectorType MeatDirectorType() const;
    bool TrySwitchDirector(EGachaOpenDirectorType type, int eggId);
    void StopCurrDirector();

    std::vector<Engine::Ref<GachaOpenDirector>> _directors;
    Engine::Ref<AllyManagementWorld> _allyManagementWorld;

    std::map<EGachaOpenDirectorType, Engine::Ref<GachaOpenDirector>> _directorDict;
    Engine::Ref<GachaOpenDirector> _currDirector;
    Engine::RoutineHandle _coShow;
    Engine::RoutineHandle _coRoar;
    bool _isInitialized = false;

    ENGINE_COMPONENT(GachaOpenView, GachaOpenView_Base, _directors, _allyManagementWorld)
};

}  // namespace Tarnwick
