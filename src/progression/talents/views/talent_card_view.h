#pragma once

#include <functional>

#include "engine/core/math.h"
#include "foundation/ui/ui_base.h"
#include "progression/talents/talent_inst.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Tarnwick {

class TalentGauge;

/// What the talent screen knows of a card.
class ITalentCard {
public:
    using ClickAction = std::function<void(ITalentCard& card)>;

    virtual ~ITalentCard() = default;

    virtual const ITalentInst& Inst() const = 0;
    /// The card above it in its column, or null.
    virtual ITalentCard* NextCard() const = 0;
    /// The card's own height, without its gauge.
    virtual float CardHegiht() const = 0;
    virtual float GaugeHeight() const = 0;
    virtual Engine::Color CardColor() const = 0;
    /// Its pivot is the middle of the card's lower edge.
    virtual Engine::RectTransform& Rect() const = 0;
    /// The part that flips.
    virtual Engine::RectTransform& CardRect() const = 0;

    virtual void Init(Engine::Vector2 pos, float gaugeSizeY, const ITalentInst& inst, ClickAction onClickButton) = 0;
    virtual void Refresh() = 0;
    virtual void SetProgress(float progress, bool immdiately) = 0;
    virtual void SetNextCard(ITalentCard* card) = 0;

    int InstID() const { return Inst().ID(); }
    ETalentGrade GradeType() const { return Inst().GradeType(); }
    int NeedLevel() const { return Inst().NeedLevel(); }
    int Order() const { return Inst().Order(); }
    bool IsOpen() const { return Inst().IsOpen(); }
    float Height() const { return CardHegiht() + GaugeHeight(); }
};

class TalentCardView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Button> BTN_Buy;
    Engine::Ref<Engine::Button> BTN_Lock;
    Engine::Ref<Engine::Button> BTN_Dimd;
    Engine::Ref<Engine::SceneObject> GO_Arrow;
    Engine::Ref<Engine::Image> IMG_Icon;
    Engine::Ref<Engine::Image> IMG_Shine;
    Engine::Ref<Engine::RectTransform> RTF_Content;
    Engine::Ref<Engine::Label> TMP_Value;

    ENGINE_COMPONENT(TalentCardView_Base, Quillane::UIBase, BTN_Buy, BTN_Lock, BTN_Dimd, GO_Arrow, IMG_Icon, IMG_Shine,
                     RTF_Content, TMP_Value)
};

/// One talent in its column: bright when open, dimmed while it can be bought, grey while it is out of reach.
class TalentCardView : public TalentCardView_Base, public ITalentCard {
public:
    /// `onReady` is called whenever the card refreshes as the one whose turn it is.
    void SetOnReady(std::function<void(ITalentCard&)> onReady) { _onReady = std::move(onReady); }
    /// Flips an open talent's card from dimmed to bright.
    void AnimatePuchased(std::function<void()> done = {});

    const ITalentInst& Inst() const override { return *_inst; }
    ITalentCard* NextCard() const override { return _nextCard; }
    float CardHegiht() const override;
    float GaugeHeight() const override;
    Engine::Color CardColor() const override { return _cardColor; }
    Engine::RectTransform& Rect() const override { return GetRectTransform(); }
    Engine::RectTransform& CardRect() const override { return *RTF_Content; }

    void Init(Engine::Vector2 pos, float gaugeSizeY, const ITalentInst& inst, ClickAction onClickButton) override;
    void Refresh() override;
    void SetProgress(float progress, bool immdiately) override;
    void SetNextCard(ITalentCard* card) override { _nextCard = card; }

    void OnButtonEvent(Engine::Button& button) override;

private:
    static constexpr float FLIP_TIME = 0.28f;
    static constexpr float RETURN_BASE_TIME = 0.12f;
    static constexpr float FLIP_ROT_Y = 78.0f;
    static constexpr float MID_SCALE_FACTOR_1 = 0.8f;
    static constexpr float MID_SCALE_FACTOR_2 = 1.2f;
    static constexpr float MID_COLOR_A = 0.8f;

    /// A moment of the flip.
    struct Pose {
        float turn = 0.0f;
        float scale = 1.0f;
        float shine = 0.0f;
    };

    void OnDisable() override;
    Engine::Routine Co_AnimatePuchased(std::function<void()> done);
    Engine::Routine Co_Pose(float seconds, Pose from, Pose to);
    void SetPose(Pose pose);

    Engine::Ref<TalentGauge> _gauge;
    Engine::Color _cardColor;

    const ITalentInst* _inst = nullptr;
    Engine::Ref<ITalentCard> _nextCard;
    std::function<void(ITalentCard&)> _onReady;
    ClickAction _onClickButton;
    Engine::RoutineHandle _coAnimate;
    bool _isFlipping = false;

    ENGINE_COMPONENT(TalentCardView, TalentCardView_Base, _gauge, _cardColor)
};

}  // namespace Tarnwick
