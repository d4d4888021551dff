/*
 * Draws the in-game buff button and its row of icons. The view hands each buff to an icon, which
 * loads both pictures once and then swaps them as the buff starts or ends. Init must come before
 * an icon's refresh has any effect; taps go to the callback given there.
 */
#include "rewards/buffs/views/ingame_rv_buff_view.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/routines/behaviour_extensions.h"
#include "rewards/buffs/views/buff_tutorial.h"
#include "session/audio/audio_helper.h"

namespace Tarnwick {

using namespace Engine;
namespace BehaviourExtensions = Quillane::BehaviourExtensions;

ENGINE_REGISTER(RVBuffIconView)
ENGINE_REGISTER(IngameRVBuffView_Base)
ENGINE_REGISTER(IngameRVBuffView)

void RVBuffIconView::Init(const IRewardBuff& buff) {
    // Only the address is kept, so the buff must outlive this icon.
    _buff = &buff;
    _activatedSprite = Resources::Load<Sprite>(Text::Format("RVBuff/{0}_Ingame_ICN_Activated", buff.BuffType()));
    _deactivatedSprite = Resources::Load<Sprite>(Text::Format("RVBuff/{0}_Ingame_ICN_Deactivated", buff.BuffType()));
    ShowState();
}

void RVBuffIconView::Refresh() {
    // Comparing with the state last shown lets this be called often: the sprite and animator are
    // touched only on a change.
    if (_buff && _buff->IsActivated() != _isShownActivated) ShowState();
}

// Needs `_buff` to be set, which both callers ensure. The state is recorded first, as the next
// Refresh compares against it.
void RVBuffIconView::ShowState() {
    _isShownActivated = _buff->IsActivated();
    _image->SetSprite(_isShownActivated ? _activatedSprite : _deactivatedSprite);
    _animator->SetEnabled(_isShownActivated);
    _animator->GetObject().SetActive(_isShownActivated);
}

void IngameRVBuffView::Init(std::span<const RVBuffInst> buffs, std::function<void()> onClick) {
    RTF_IngameRVBuffView->SetOffsets({0.0f, 0.0f}, {0.0f, 0.0f});
    _onClick = std::move(onClick);
    if (buffs.empty()) Log::Error("[IngameRVBuffView] RV Buff List is null or empty.");
    // The shorter list sets the limit: with 3 buffs and 2 icons the third buff has no icon, and
    // with 1 buff the second icon stays without one and ignores Refresh.
    for (std::size_t i = 0; i < std::min(buffs.size(), _iconViews.size()); ++i) {
        _iconViews[i]->Init(buffs[i].RewardBuff());
    }
    ShowBuffButton();
}

void IngameRVBuffView::Refresh() {
    for (RVBuffIconView* icon : _iconViews) icon->Refresh();
}

void IngameRVBuffView::ShowBuffButton() {
    BehaviourExtensions::Show(*CVG_Button);
}

void IngameRVBuffView::HideBuffButton() {
    BehaviourExtensions::Hide(*CVG_Button);
}

// Uses a different canvas group from the button's, so the two are shown and hidden by separate
// calls.
void IngameRVBuffView::ShowRoot() {
    BehaviourExtensions::Show(*CVG_Contents);
}

void IngameRVBuffView::HideRoot() {
    BehaviourExtensions::Hide(*CVG_Contents);
}

void IngameRVBuffView::StartOnboarding() {
    BuffTutorial::PointAt(*RTF_Onboarding_RVBuff, *BTN_RVBuff);
}

void IngameRVBuffView::OnButtonEvent(Button& button) {
    if (&button != BTN_RVBuff) return;
    if (_onClick) _onClick();
    AudioHelper::PlaySFX(AudioName::Button_Click);
}

}  // namespace Tarnwick
