/*
 * Shows a stat and its increase as two labels in a row. The setters only raise a flag, and
 * LateUpdate then does one layout for both.
 */
#include "progression/allies/views/stat_view.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/ui/label.h"
#include "progression/allies/views/row_placement.h"

namespace Tarnwick {

ENGINE_REGISTER(StatView_Base)
ENGINE_REGISTER(StatView)

void StatView::SetStat(int stat) {
    TMP_Value->SetText(std::to_string(stat));
    _isLayoutReserved = true;
}

void StatView::SetAddedStat(int addedStat) {
    TMP_AddedValue->SetText(addedStat > 0 ? Engine::Text::Format("+{0}", addedStat) : "");
    _isLayoutReserved = true;
}

void StatView::LateUpdate() {
    if (!std::exchange(_isLayoutReserved, false)) return;

    float width = TMP_Value->PreferredWidth();
    PlaceFromLeft(TMP_Value->GetRectTransform(), 0.0f, width);
    // An empty label adds neither width nor spacing: labels of 40 and 25 with a spacing of 5 make
    // 70, the first alone 40.
    if (!TMP_AddedValue->GetText().empty()) {
        PlaceFromLeft(TMP_AddedValue->GetRectTransform(), width + _spacing, TMP_AddedValue->PreferredWidth());
        width += _spacing + TMP_AddedValue->PreferredWidth();
    }
    GetRectTransform().SetSize({width, GetRectTransform().Size().y});
}

}  // namespace Tarnwick
