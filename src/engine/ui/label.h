#pragma once

#include <optional>
#include <string>

#include "engine/scene/asset.h"
#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/text_style.h"

namespace Engine {

/// Outlined text with `<color>` and `<size>` markup, sharp at any scale. Content calls it `Text`.
class Label : public Graphic {
public:
    Label() { SetTakesHits(false); }

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    float FontSize() const { return _size; }
    void SetFontSize(float size);
    /// None is the default font.
    void SetFont(const Asset<Font>& font);
    /// Replaces the label's own outline, shadow and weight; none brings them back.
    void SetStyle(const Asset<TextStyle>& style) { Change(_style, style); }

    /// Of the longest line when nothing is wrapped or shrunk.
    float PreferredWidth() const override;
    /// At full size, and wrapped at the rectangle's present width if the label wraps.
    float PreferredHeight() const override;
    /// The lines as they are drawn, wrapped and shrunk.
    const TextLayout& GetLayout() const;

    void OnFieldsChanged() override { Retypeset(); }

private:
    /// The least that `_fit` shrinks to, as a share of the font size.
    static constexpr float SMALLEST_FIT = 0.4f;

    void BuildMesh(UIMesh& mesh) override;
    void OnRectChanged() override;
    void Retypeset();
    Font& GetFont() const;
    TextLayout Arrange(float scale, bool wraps) const;
    TextLayout ArrangeToFit() const;

    std::string _text;
    float _size = 40;
    EAlignment _align = EAlignment::Center;
    bool _wrap = false;
    bool _fit = false;
    float _lineSpacing = 1;
    float _letterSpacing = 0.02f;
    float _outline = TextStyle::OUTLINE;
    Color _outlineColor = TextStyle::OUTLINE_COLOR;
    float _shadow = TextStyle::SHADOW;
    float _weight = TextStyle::WEIGHT;
    Asset<Font> _font;
    Asset<TextStyle> _style;
    mutable std::optional<TextLayout> _layout;

    ENGINE_COMPONENT(Label, Graphic, _text, _size, _align, _wrap, _fit, _lineSpacing, _letterSpacing, _outline,
                     _outlineColor, _shadow, _weight, _font, _style)
};

}  // namespace Engine
