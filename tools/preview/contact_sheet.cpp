/*
 * Builds a grid of captioned pictures on the screen and reads it back as one bitmap. Compose
 * pastes the pictures into a texture and stores a label for each. The screenshot it ends with
 * shows what DrawOverlay and AppendCaptions supply from those members, so both are filled before
 * it is taken.
 */
#include "preview/contact_sheet.h"

#include <cmath>

#include "engine/render/render_world.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_system.h"

namespace Preview {

using namespace Engine;

namespace {

constexpr int GAP = 2;
constexpr int CAPTION_HEIGHT = 22;
constexpr float CAPTION_SIZE = 15.0f;
constexpr Color32 PAPER{36, 38, 48};

}  // namespace

ContactSheet::ContactSheet() {
    Global<RenderWorld>().Add(*this);
    Global<UISystem>();  // It draws the captions.
    DebugLabels::OnCollect().Add(this, &ContactSheet::AppendCaptions);
}

ContactSheet::~ContactSheet() {
    Global<RenderWorld>().Remove(*this);
}

Bitmap ContactSheet::Compose(const std::vector<Shot>& shots, int columns) {
    Vector2Int cell(0);
    for (const Shot& shot : shots) cell = glm::max(cell, Vector2Int(shot.picture.Width(), shot.picture.Height()));
    cell += Vector2Int(GAP, CAPTION_HEIGHT);
    const int count = static_cast<int>(shots.size());
    // A sheet 1.4 times as wide as tall needs this root. Six shots of 280 by 280 make cells of 282
    // by 302 and a root of 2.999, hence 3 columns and 2 rows.
    if (columns <= 0) columns = Math::CeilToInt(std::sqrt(1.4 * count * cell.y / cell.x));
    columns = std::min(columns, count);
    const Vector2Int size = cell * Vector2Int(columns, (count + columns - 1) / columns);

    Bitmap grid(size.x, size.y, PAPER);
    for (int index = 0; index < count; ++index) {
        const Vector2Int topLeft = cell * Vector2Int(index % columns, index / columns);
        // The bitmap counts y from the opposite edge to the labels: with two rows of 302, the
        // first is pasted at 302 and the second at 0.
        grid.Paste(shots[index].picture, topLeft.x, size.y - topLeft.y - cell.y);
        const Rect strip = Rect::FromCorners(topLeft + 2 * GAP, topLeft + Vector2Int(cell.x, CAPTION_HEIGHT));
        _captions.push_back({strip, shots[index].caption, Color::White(), CAPTION_SIZE});
    }
    _grid = std::make_shared<Texture>(std::move(grid));
    Screen::SetSize(size);
    return Global<RenderWorld>().Screenshot();
}

void ContactSheet::DrawOverlay(DrawList& list) {
    if (!_grid) return;
    const auto corner = [](float x, float y) {
        return DrawVertex{Vector3(Vector2(x, y) * Vector2(Screen::Size()), 0.0f), {x, y}};
    };
    list.AddQuads({.texture = _grid}, std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void ContactSheet::AppendCaptions(std::vector<DebugLabel>& labels) {
    labels.insert(labels.end(), _captions.begin(), _captions.end());
}

}  // namespace Preview
