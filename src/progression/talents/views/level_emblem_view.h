#pragma once

#include "engine/core/math.h"
#include "foundation/ui/ui_base.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Tarnwick {

/// One dot of a `TalentDotLine`.
class TalentDot : public Quillane::UIBase {
public:
    void SetPostionY(float y);

    ENGINE_COMPONENT(TalentDot, Quillane::UIBase)
};

/// A dotted line that hangs from its top.
class TalentDotLine : public Quillane::UIBase {
public:
    /// Call it once: it makes the dots.
    void SetHeight(float height);

private:
    static constexpr float START_FIXED_Y = -30.0f;

    Engine::Ref<Engine::RectTransform> RTF_Contents;
    Engine::OptionalRef<TalentDot> _dotPrefab;
    float _spacing = 50.0f;

    ENGINE_COMPONENT(TalentDotLine, Quillane::UIBase, RTF_Contents, _dotPrefab, _spacing)
};

/// The player level at which the talents beside it begin, with a dotted line down to the level before.
class LevelEmblemView : public Quillane::UIBase {
public:
    /// Of the world position `pos`, only the height counts.
    void Init(int level, float height, Engine::Vector2 pos);

private:
    Engine::Ref<Engine::Label> TMP_Level;
    Engine::Ref<TalentDotLine> _dotLine;

    ENGINE_COMPONENT(LevelEmblemView, Quillane::UIBase, TMP_Level, _dotLine)
};

}  // namespace Tarnwick
