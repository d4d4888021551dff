#include "ui/texts/text_view.h"

#include "engine/engine.h"
#include "session/pools/ui_pool.h"
#include "session/progress/user_data.h"
#include "ui/texts/damage_text.h"
#include "ui/texts/exp_text.h"
#include "ui/texts/require_level_text.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(TextView_Base)
ENGINE_REGISTER(TextView)

namespace {

template <class Piece>
Piece* TakeFromPool(EUIPoolType type, RectTransform& parent) {
    auto* piece = dynamic_cast<Piece*>(UIPool::Get(type));
    if (piece) piece->Rect().SetParent(&parent, false);
    return piece;
}

}  // namespace

void TextView::Init(RectTransform* canvas) {
    _RTF_Canvas = canvas;
}

void TextView::Show_Damage(Transform* target, const AttackData& data) {
    if (auto* text = TakeFromPool<DamageText>(EUIPoolType::Pool_Damage, *RTF_Root)) {
        text->Show({*_RTF_Canvas, *RTF_AnchorTarget, *target}, data);
    }
}

void TextView::Show_Exp(Transform* target, int exp) {
    if (auto* text = TakeFromPool<ExpText>(EUIPoolType::Pool_Exp, *RTF_Root)) {
        text->Show({*_RTF_Canvas, *RTF_AnchorTarget, *target}, exp);
    }
}

void TextView::Show_RequireLevel(Vector3 target, int level) {
    if (!_requireLevelText || UserData::Level() >= level) return;
    _requireLevelText->GetObject().SetActive(true);
    _requireLevelText->Show({*_RTF_Canvas, *RTF_AnchorTarget, target}, level);
}

}  // namespace Tarnwick
