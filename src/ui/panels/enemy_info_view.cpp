/*
 * Fills an enemy's panel, turns it to the camera and hides it after five seconds without new
 * information. SetInfo shows the panel and restarts the timer, and LateUpdate counts it up. Hide
 * raises OnHide once per showing, so its listeners can count on one call.
 */
#include "ui/panels/enemy_info_view.h"

#include "data/kinds/drop_item_info.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "ui/format/float_extension.h"
#include "ui/panels/drop_item_view.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(EnemyInfoView_Base)
ENGINE_REGISTER(EnemyInfoView)

void EnemyInfoView::SetInfo(float hpValue, float damage_min, float damage_max,
                            const std::vector<DropItemInfo>* dropItemInfos) {
    Show();
    _showTimer = 0;
    _SLD_HpGauge->SetValue(Math::Clamp01(hpValue));
    ShowDamage(damage_min, damage_max);
    ShowDrops(dropItemInfos);
}

void EnemyInfoView::Show() {
    if (!std::exchange(_isShowing, true)) _group->SetAlpha(1);
}

void EnemyInfoView::Hide() {
    if (!std::exchange(_isShowing, false)) return;
    _group->SetAlpha(0);
    OnHide.Raise();
}

void EnemyInfoView::LateUpdate() {
    // Hiding only clears the alpha, so this flag is what stops the timer and the turning.
    if (!_isShowing) return;
    _showTimer += Time::Delta();
    if (_showTimer >= MAX_SHOWING_TIME) Hide();
    if (const Camera* camera = Camera::Main()) {
        // Takes the camera's own direction rather than the direction towards it, which keeps the
        // panel parallel to the screen.
        GetTransform().SetRotation(Math::LookRotation(camera->GetTransform().Forward()));
    }
}

void EnemyInfoView::ShowDamage(float min, float max) {
    // Both bounds must be above 0, so a range from 0 to 5 hides the attack row.
    const bool hurts = min > 0 && max > 0;
    RTF_Attack->GetObject().SetActive(hurts);
    if (!hurts) return;
    const std::string least = FloatExtension::ToStringWithUnit(min);
    TMP_DamageTxt->SetText(min == max ? least : least + "~" + FloatExtension::ToStringWithUnit(max));
}

void EnemyInfoView::ShowDrops(const std::vector<DropItemInfo>* dropItemInfos) {
    if (!dropItemInfos || dropItemInfos->empty()) return Log::Error("dropItemInfos가 null이거나 Count가 0입니다.");
    for (std::size_t row = 0; row < _dropItemViews.size(); ++row) {
        const DropItemInfo* drop = row < dropItemInfos->size() ? &(*dropItemInfos)[row] : nullptr;
        // With three rows and one drop, the last two rows hide; drops beyond the number of rows
        // are not shown.
        if (drop && drop->TotalValue() > 0) {
            _dropItemViews[row]->Show(drop->Type(), drop->TotalValue());
        } else {
            _dropItemViews[row]->Hide();
        }
    }
}

}  // namespace Tarnwick
