#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "foundation/pools/object_pool.h"
#include "rewards/gacha/gacha_view_data.h"
#include "rewards/gacha/views/gacha_result_card_view.h"

namespace Tarnwick {

/// The widgets of `GachaResultView`.
class GachaResultView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Button> BTN_RV;
    Engine::Ref<Engine::Button> BTN_Gem;
    Engine::Ref<Engine::Label> TMP_AdCount;
    Engine::Ref<Engine::Label> TMP_Price;
    Engine::Ref<Engine::Transform> TF_GridLayout;
    Engine::Ref<Engine::SceneObject> GO_Bonus;

    ENGINE_COMPONENT(GachaResultView_Base, Quillane::UIBase, BTN_RV, BTN_Gem, TMP_AdCount, TMP_Price, TF_GridLayout,
                     GO_Bonus)
};

/// Every card of a draw, and the bonus ally that is for sale.
class GachaResultView : public GachaResultView_Base {
public:
    /// Takes the currency, the price, the ally, and what to do once it is bought.
    using BuyHandler = std::function<void(ECurrencyType, int, IGachaResultData&, std::function<void()>)>;

    void Init(std::function<void()> onFinishShowing, BuyHandler onTryBuyAlly);
    void SetResultData(const GachaViewData& data, const GachaBonusData& bonus);
    /// Deals the cards one after another.
    void Show(std::function<void()> done);
    void Hide();
    void SetBonusRewardAdCount(int remain, int total);
    void OnButtonEvent(Engine::Button& button) override;

private:
    static constexpr int MAX_CARD_VIEW_COUNT = 15;
    static constexpr float SHOWING_RESULT_DELAY = 0.1f;

    GachaResultCardView& AddCard();
    void SetBonus(const GachaBonusData& bonus);
    void TryBuy(ECurrencyType type);
    Engine::Routine Co_Show(std::function<void()> done);

    Engine::Ref<GachaResultCardView> _cardViewOrigin;
    Engine::Ref<GachaResultCardView> _bonusCardView;

    std::unique_ptr<Quillane::ObjectPool<GachaResultCardView>> _cardViewPool;
    std::vector<Engine::Ref<GachaResultCardView>> _cardViews;
    GachaBonusData _bonus;
    std::function<void()> _onFinishShowing;
    BuyHandler _onTryBuyAlly;

    ENGINE_COMPONENT(GachaResultView, GachaResultView_Base, _cardViewOrigin, _bonusCardView)
};

}  // namespace Tarnwick
