/*
 * Typesets text lazily and turns the result into a mesh. Drawing and the size queries share one
 * cached layout: Retypeset drops it when fields, text, font or size change, a new rectangle drops
 * it only if the label wraps or fits, and GetLayout builds it again on demand.
 */
#include "engine/ui/label.h"

#include "engine/scene/register.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text_mesh.h"

namespace Engine {

ENGINE_REGISTER_AS(Label, "Text")

void Label::SetText(std::string_view text) {
    if (_text == text) return;
    _text = text;
    Retypeset();
}

void Label::SetFontSize(float size) {
    if (Change(_size, size)) Retypeset();
}

void Label::SetFont(const Asset<Font>& font) {
    if (Change(_font, font)) Retypeset();
}

// A wrapped or shrunk layout already reflects the present rectangle, so the natural width is
// measured on a separate unwrapped layout at scale 1, which is not cached.
float Label::PreferredWidth() const {
    return _wrap || _fit ? Arrange(1, false).size.x : GetLayout().size.x;
}

float Label::PreferredHeight() const {
    return _fit ? Arrange(1, _wrap).size.y : GetLayout().size.y;
}

const TextLayout& Label::GetLayout() const {
    if (!_layout) _layout = _fit ? ArrangeToFit() : Arrange(1, _wrap);
    return *_layout;
}

void Label::BuildMesh(UIMesh& mesh) {
    if (Alpha() <= 0) return;
    const TextStyle style = _style ? *_style : TextStyle{_outline, _outlineColor, _shadow, _weight};
    BuildTextMesh(mesh, GetLayout(), GetFont(), {LocalRect(), _align, GetColor(), style});
}

void Label::OnRectChanged() {
    if (_wrap || _fit) _layout.reset();
    OnContentChanged();
}

void Label::Retypeset() {
    _layout.reset();
    OnContentChanged();
}

Font& Label::GetFont() const {
    return _font ? *_font : Font::Default();
}

TextLayout Label::Arrange(float scale, bool wraps) const {
    const float width = wraps ? LocalRect().width : TextLayout::NO_WRAP;
    return TextLayout::Arrange(ParseRichText(_text, _size), GetFont(), {width, scale, _lineSpacing, _letterSpacing});
}

// Full size is tried first. Otherwise a binary search starts at 0.7, halfway between 0.4 and 1;
// seven halvings leave a gap below 0.005. The lower bound is returned, so text that fits at no
// tried scale is set at 0.4 and may overflow.
TextLayout Label::ArrangeToFit() const {
    constexpr int HALVINGS = 7;
    const Vector2 room = LocalRect().Size() + TextLayout::TOLERANCE;
    const auto fits = [&](const TextLayout& layout) {
        return layout.size.x <= room.x && layout.size.y <= room.y && !layout.hasSplitWord;
    };
    if (TextLayout full = Arrange(1, _wrap); fits(full)) return full;

    float fitting = SMALLEST_FIT;
    float tooLarge = 1;
    for (int i = 0; i < HALVINGS; ++i) {
        const float middle = (fitting + tooLarge) / 2;
        (fits(Arrange(middle, _wrap)) ? fitting : tooLarge) = middle;
    }
    return Arrange(fitting, _wrap);
}

}  // namespace Engine
