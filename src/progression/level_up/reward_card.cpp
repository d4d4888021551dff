/*
 * Fills a card with a currency's icon, its amount and an optional multiple, then shows it at full
 * size or lets it grow from nothing after a delay. The icon set is built from _infos on first use
 * and kept.
 */
#include "progression/level_up/reward_card.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/routines/behaviour_extensions.h"
#include "foundation/routines/timed_steps.h"
#include "ui/format/int_extension.h"

namespace Tarnwick {

ENGINE_REGISTER(RewardCard_Base)
ENGINE_REGISTER(RewardCard)

void RewardCard::Show(ECurrencyType type, int amount, int bonusMultipleValue, bool immdiately, float delay) {
    // With an empty _infos the set stays empty, so it is built again, with its warning, on each
    // Show.
    if (_iconSet.IsEmpty()) _iconSet = MakeIconSet(_infos, "RewardCard");
    const auto icon = _iconSet.Find(type);
    if (!icon) {
        Hide();  // It would otherwise go on showing the reward of an earlier level.
        return Engine::Log::Error("error");
    }

    IMG_icon->SetSprite(icon);
    TMP_amount->SetText(IntExtension::ToStringWithUnit(amount));
    GO_Badge->SetActive(bonusMultipleValue >= 2);
    TMP_BonusMultiple->SetText(Engine::Text::Format("x{0}", bonusMultipleValue));

    GetObject().SetActive(true);
    // An earlier growth that was cut short may have left the card small. Co_Show sets it back to
    // zero when the card is to grow.
    SetScale(1.0f);
    Quillane::BehaviourExtensions::SwapCoroutine(*this, _coShow, immdiately ? nullptr : Co_Show(delay));
}

Engine::Routine RewardCard::Co_Show(float delay) {
    SetScale(0.0f);
    co_await Engine::Seconds(delay);
    co_await Quillane::Co_Over(SHOW_TIME, [this](float ratio) { SetScale(_showAnimCurve.Evaluate(ratio)); });
    // The curve need not end at 1, so the final size is set here.
    SetScale(1.0f);
}

void RewardCard::SetScale(float scale) {
    GetTransform().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace Tarnwick
