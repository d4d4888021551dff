/*
 * Breaks styled characters into lines and gives each visible one a pen position. Every turn of the
 * loop finds the end of one line and then places that range, so lines stack downwards from the
 * top. Both steps use the same advances, which keeps the measured and the placed widths in
 * agreement.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>

#include "engine/ui/text/font.h"

namespace Engine {
namespace {

/// Sets one text, a line at a time.
class Typesetter {
public:
    Typesetter(std::span<const StyledCharacter> text, Font& font, const TextLayout::Options& options)
        : _text(text), _font(font), _options(options) {}

    TextLayout Run() {
        _layout.characters.reserve(_text.size());
        for (std::size_t begin = 0; begin < _text.size();) {
            const std::size_t end = FindLineEnd(begin);
            PlaceLine(begin, end);
            begin = end;
        }
        return std::move(_layout);
    }

private:
    float SizeAt(std::size_t index) const { return _text[index].size * _options.scale; }
    bool IsBlank(std::size_t index) const { return _text[index].code == U' ' || _text[index].code == U'\n'; }

    float AdvanceAt(std::size_t index) const {
        if (_text[index].code == U'\n') return 0.0f;
        return (_font.Advance(_text[index].code) + _options.letterSpacing) * SizeAt(index);
    }

    // Returns the index after the line's last character, a line break included. The result is
    // greater than `begin`, without which the loop in `Run` would not end.
    std::size_t FindLineEnd(std::size_t begin) {
        std::size_t lastBreak = begin;
        float width = 0.0f;
        for (std::size_t i = begin; i < _text.size(); ++i) {
            if (_text[i].code == U'\n') return i + 1;
            width += AdvanceAt(i);
            // Spaces may hang over the edge without forcing a break, and a line's first character
            // stays however wide it is.
            if (!IsBlank(i) && i > begin && width > _options.wrapWidth + TextLayout::TOLERANCE) {
                if (lastBreak > begin) return lastBreak;
                _layout.hasSplitWord = true;
                return i;
            }
            // A hyphen after a space or at the start of a line offers no break, so "-5" stays
            // whole.
            const bool joinsWords = _text[i].code == U'-' && i > begin && !IsBlank(i - 1);
            if (IsBlank(i) || joinsWords) lastBreak = i + 1;
        }
        return _text.size();
    }

    void PlaceLine(std::size_t begin, std::size_t end) {
        float tallest = 0.0f;
        // Blanks count here, which gives an empty line the height of its line break character.
        for (std::size_t i = begin; i < end; ++i) tallest = std::max(tallest, SizeAt(i));
        const float baseline = _nextTop + tallest * _font.Ascent();

        const std::size_t firstPlaced = _layout.characters.size();
        float pen = 0.0f;
        float width = 0.0f;
        for (std::size_t i = begin; i < end; ++i) {
            const float left = pen;
            pen += AdvanceAt(i);
            if (IsBlank(i)) continue;
            _layout.characters.push_back({{_text[i].code, SizeAt(i), _text[i].color}, {left, -baseline}, 0.0f});
            // Only visible characters move the width on, so trailing spaces do not push an aligned
            // line off its place.
            width = pen;
        }
        for (auto& placed : std::span(_layout.characters).subspan(firstPlaced)) placed.lineWidth = width;

        const float height = tallest * Font::LINE_HEIGHT;
        _layout.size = {std::max(_layout.size.x, width), _nextTop + height};
        // Line spacing counts between lines but not below the last: two lines of size 20 at
        // spacing 1.5 are 24 high each, start at 0 and 36, and make a block of 60.
        _nextTop += height * _options.lineSpacing;
    }

    std::span<const StyledCharacter> _text;
    Font& _font;
    const TextLayout::Options& _options;
    TextLayout _layout;
    float _nextTop = 0.0f;
};

}  // namespace

TextLayout TextLayout::Arrange(std::span<const StyledCharacter> text, Font& font, const Options& options) {
    return Typesetter(text, font, options).Run();
}

}  // namespace Engine
