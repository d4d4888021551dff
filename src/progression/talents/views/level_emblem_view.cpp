/*
 * Lays out the level marks beside the talent column. An emblem is placed once, writes its level
 * number and passes its height on to its dotted line, which fills itself with dots.
 */
#include "progression/talents/views/level_emblem_view.h"

#include "engine/engine.h"
#include "engine/ui/label.h"

namespace Tarnwick {

ENGINE_REGISTER(TalentDot)
ENGINE_REGISTER(TalentDotLine)
ENGINE_REGISTER(LevelEmblemView)

void TalentDot::SetPostionY(float y) {
    GetRectTransform().SetAnchoredPosition({0.0f, y});
}

void TalentDotLine::SetHeight(float height) {
    GetRectTransform().SetSize({GetRectTransform().Size().x, height});
    if (!_dotPrefab || _spacing <= 0.0f) return;

    // Rounded down, so a height of 220 at the default spacing of 50 gives 4 dots, at y -30, -80,
    // -130 and -180.
    const int count = Engine::Math::FloorToInt(height / _spacing);
    for (int i = 0; i < count; ++i) {
        TalentDot* dot = Engine::Instantiate(*_dotPrefab, RTF_Contents.Get());
        dot->SetPostionY(START_FIXED_Y - static_cast<float>(i) * _spacing);
    }
}

void LevelEmblemView::Init(int level, float height, Engine::Vector2 pos) {
    Engine::RectTransform& rect = GetRectTransform();
    rect.SetPosition({rect.Position().x, pos.y, rect.Position().z});
    rect.SetSizeDelta({0.0f, rect.SizeDelta().y});
    TMP_Level->SetText(std::to_string(level));
    _dotLine->SetHeight(height);
}

}  // namespace Tarnwick
