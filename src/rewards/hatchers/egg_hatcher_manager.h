#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "data/kinds/currency_type.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace Tarnwick {

class EggHatcher;
class EggHatchingPopupView;
class EggHatchingSkipInst;
class EggProbPopupView;

/// Sets up and saves the scene's hatchers, tells the nests when all are full, and sells skips at the one in which the
/// dinosaur stands.
class EggHatcherManager : public Engine::Object {
public:
    static constexpr const char* EGG_HATCHING_POPUP_VIEW_PATH = "EggHatcher/EggHatchingPopupView";
    static constexpr const char* EGG_PROB_POPUP_VIEW_PATH = "EggHatcher/EggProbPopupView";

    /// Raised with `CheckIsHatchingAll` whenever that may have changed.
    static Engine::Event<bool>& OnCheckHatchingAll();

    EggHatcherManager();
    ~EggHatcherManager() override;

    /// At least one hatcher must be active; those activated later then join by themselves.
    void Init();
    void Save() const;

    /// Whether every active hatcher holds an egg.
    bool CheckIsHatchingAll() const;
    bool IsOpeningEgg() const;

    void TrySkip(const EggHatchingSkipInst& option);
    void ShowEggProbPopupView();

private:
    void Adopt(EggHatcher* hatcher);
    void OnInitHatcher(EggHatcher* hatcher);
    void OnHatchDone(EggHatcher* hatcher);
    void Report() const;

    void OnEnterHatcher(EggHatcher* hatcher);
    void OnExitHatcher(EggHatcher* hatcher);
    void ShowHatchingPopupView(EggHatcher* hatcher);
    void HideHatchingPopupView(EggHatcher* hatcher);
    bool CreateHatchingPopupView();
    void TryGetSkipReward(EggHatcher* hatcher, const EggHatchingSkipInst& option, int cost);

    Engine::Ref<EggHatcher> _currStayingEggHatcher;
    std::vector<Engine::Ref<EggHatcher>> _hatchers;
    std::vector<std::unique_ptr<EggHatchingSkipInst>> _skipOptions;
    Engine::Ref<EggHatchingPopupView> _hatchingPopupView;
    Engine::Ref<EggProbPopupView> _probPopupView;
    /// What was spent on the present egg of each hatcher, for the analytics.
    std::unordered_map<const EggHatcher*, std::map<ECurrencyType, int>> _spentOnSkips;
};

}  // namespace Tarnwick
