#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "foundation/ui/ui_base.h"
#include "progression/talents/talent_inst.h"

namespace Engine {
class Button;
class Canvas;
class CanvasGroup;
}  // namespace Engine

namespace Tarnwick {

class AmberHUD;
class GemHUD;
class ITalentCard;
class LeafDecoAni;
class LevelEmblemView;
class MeatHUD;
class TalentBoughtGauge;
class TalentCardView;
class TalentDotLine;
class TalentPurchaseEffect;
class TalentPurchaseView;

class TalentView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Button> BTN_Viewport;
    Engine::Ref<Engine::Button> BTN_Close;
    Engine::Ref<Engine::RectTransform> RTF_Content;
    Engine::Ref<Engine::RectTransform> RTF_LevelEmblems;
    Engine::Ref<Engine::RectTransform> RTF_NormalCards;
    Engine::Ref<Engine::RectTransform> RTF_SpecialCards;
    Engine::Ref<Engine::RectTransform> RTF_Top;

    ENGINE_COMPONENT(TalentView_Base, Quillane::UIBase, BTN_Viewport, BTN_Close, RTF_Content, RTF_LevelEmblems,
                     RTF_NormalCards, RTF_SpecialCards, RTF_Top)
};

/// The talent screen: two columns of cards that climb from the bottom, beside a rail of player levels.
///
/// The content hangs by its top from the bottom of the viewport, so its position is how much of it lies above that.
class TalentView : public TalentView_Base {
public:
    /// The card template of one grade.
    struct TalentCardData {
        ETalentGrade Grade = ETalentGrade::Unknown;
        Engine::Ref<TalentCardView> Card;

        ENGINE_FIELDS(TalentCardData, Grade, Card)
    };

    /// Builds the whole screen, once. The talents must outlive it.
    void Init(const TalentChains& instSet, TalentOpener onTryOpen);
    /// Opens at the next talent to buy. Until a normal one has been bought, the tutorial follows.
    void Show();
    void Hide();

    void OnButtonEvent(Engine::Button& button) override;

private:
    static constexpr float CARD_GAP = 100.0f;
    static constexpr float FIRST_CARD_Y = CARD_GAP + 150.0f;
    /// Room above the last card for its bubble.
    static constexpr float END_CARD_FIXED_Y_FACTOR = 500.0f;
    static constexpr int LEVEL_EMBLEM_GENERATE_TALENT_ORDER = 1;
    static constexpr int SPECIAL_CARD_GENERATE_TALENT_ORDER = 1;
    static constexpr float SCROLL_TIME = 0.2f;
    static constexpr float ANIMATE_DONE_CARD_CO_DELAY = 0.16f;
    static constexpr float PURCHASE_EFFECT_PLAY_DEALY = 0.14f;
    /// How far above the bottom of the viewport a card comes to rest.
    static constexpr float Y_ANCHOR_OFFSET = 600.0f;

    using Column = std::vector<Engine::Ref<TalentCardView>>;

    Column BuildNormalColumn(const TalentChain& chain);
    void BuildSpecialColumn(const TalentChain& chain, const Column& normalCards);
    void BuildLevelEmblems(const Column& normalCards);
    TalentCardView* FindCardPrefab(ETalentGrade grade) const;
    /// Makes a card at height `y`, on top of `column`.
    TalentCardView& AddCard(const TalentCardView& prefab, const ITalentInst& inst, float y, Column& column);
    Engine::RectTransform& ColumnOf(ETalentGrade grade) const;
    /// A point in the content, on the card's centre line and that share of the way up it.
    Engine::Vector2 PointOnCard(const ITalentCard& card, float share) const;
    void GrowBoughtGauge(const ITalentCard& card, bool immediately);

    void SetVisible(bool isVisible);
    void RefreshCards();
    void ScrollToBottom();
    /// Without a card it stays where it is.
    void ScrollTo(const ITalentCard* card, bool immediately);
    void OnClickCardButton(ITalentCard& card);
    void ShowPopup(const ITalentCard& card);
    void OnTryOpen(int id, std::function<void(ETalentOpenResult)> done);
    void OnOpened(int id);

    Engine::Routine Co_Show();
    Engine::Routine Co_ScrollToNextCard();
    Engine::Routine Co_Onboarding(Engine::Ref<TalentCardView> card);

    Engine::Ref<Engine::Canvas> _canvas;
    std::vector<Engine::Ref<LeafDecoAni>> _leafDecoAnis;
    std::vector<Engine::Ref<Engine::CanvasGroup>> _fadedGroups;
    Engine::Curve _curveShowDirecting = Engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float _showDirectingDuration = 0.25f;
    std::vector<TalentCardData> _prefabDatas;
    Engine::Ref<TalentPurchaseView> _purchaseView;
    Engine::Ref<LevelEmblemView> _levelEmblemPrefab;
    Engine::Ref<TalentBoughtGauge> _boughtGauge;
    Engine::Ref<TalentDotLine> _topDotLine;
    Engine::Ref<TalentPurchaseEffect> _purchaseEffect;
    Engine::Ref<Engine::RectTransform> _RTF_Close;
    Engine::Ref<MeatHUD> _meatHUD;
    Engine::Ref<AmberHUD> _amberHUD;
    Engine::Ref<GemHUD> _gemHUD;

    std::map<int, Engine::Ref<TalentCardView>> _cardsByID;
    Engine::Ref<ITalentCard> _nextCard;
    TalentOpener _onTryOpen;
    Engine::RoutineHandle _coShow;
    Engine::RoutineHandle _coScroll;
    Engine::RoutineHandle _coDelayedScroll;
    Engine::RoutineHandle _coOnboarding;
    bool _isInitialized = false;

    ENGINE_COMPONENT(TalentView, TalentView_Base, _canvas, _leafDecoAnis, _fadedGroups, _curveShowDirecting,
                     _showDirectingDuration, _prefabDatas, _purchaseView, _levelEmblemPrefab, _boughtGauge, _topDotLine,
                     _purchaseEffect, _RTF_Close, _meatHUD, _amberHUD, _gemHUD)
};

}  // namespace Tarnwick
