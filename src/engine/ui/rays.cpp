/*
 * Builds a fan of wedges as vertex-coloured quads. Each wedge is cut into rings between
 * neighbouring colour stops, and each visible ring gets a solid core quad with a fading quad along
 * either side. The sides meet the core at the same corners and colours, so no seam shows.
 */
#include "engine/ui/rays.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/register.h"

namespace Engine {

ENGINE_REGISTER(Rays)

void Rays::BuildMesh(UIMesh& mesh) {
    const Rect rect = LocalRect();
    // Half the shorter side, so the fan keeps within the rectangle.
    const float radius = std::min(rect.width, rect.height) / 2;
    if (radius <= 0 || _count <= 0 || _sweep <= 0 || _stops.empty() || Alpha() <= 0) return;

    // Works on a copy, so the component's own stops keep their order. The stable sort leaves stops
    // at one position in their given order, which makes a sharp change of colour there.
    std::vector<Gradient::Stop> stops = _stops;
    std::ranges::stable_sort(stops, {}, &Gradient::Stop::_at);
    if (stops.front()._at > 0) stops.insert(stops.begin(), {0, stops.front()._color});
    if (stops.back()._at < 1) stops.push_back({1, stops.back()._color});

    const Vector2 middle = rect.Center();
    const float feather = _softness * radius;
    const auto vertex = [](Vector2 at, Color color) {
        return DrawVertex{.position = {at, 0}, .color = Color32(color)};
    };
    for (int ray = 0; ray < _count; ++ray) {
        // Clockwise from the right, as a picture drawn from the top down would lay them out.
        const float from = -360.0f * static_cast<float>(ray) / static_cast<float>(_count) * Math::DEG_TO_RAD;
        // With 12 rays and a sweep of 15, wedges start 30 degrees apart and leave gaps of 15.
        const float to = from - _sweep * Math::DEG_TO_RAD;
        const Vector2 early(std::cos(from), std::sin(from));
        const Vector2 late(std::cos(to), std::sin(to));
        // Outwards from each edge, away from the wedge.
        const Vector2 awayFromEarly(-early.y, early.x);
        const Vector2 awayFromLate(late.y, -late.x);
        // The fade straddles each edge, as a picture's filtering would; nearer the middle than half a fade, where the
        // wedge is too narrow for that, it starts on the edge's line.
        const float halfWedge = std::sin(_sweep * Math::DEG_TO_RAD / 2);
        // With a sweep of 15 and a fade of 0.8 units, the inset is 0.4 from about 3.1 units
        // outwards; nearer in it shrinks to 0 at the middle, so the two sides do not cross.
        const auto inset = [&](float distance) { return std::min(feather / 2, distance * halfWedge); };

        for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
            const float inner = Math::Clamp01(stops[i]._at) * radius;
            const float outer = Math::Clamp01(stops[i + 1]._at) * radius;
            const Color inside = stops[i]._color * GetColor();
            const Color outside = stops[i + 1]._color * GetColor();
            // Stops that share a position span no ring. One clear end is not enough to skip, as
            // the colour still fades towards it.
            if (outer <= inner || (inside.a <= 0 && outside.a <= 0)) continue;
            const Vector2 a = middle + early * inner - awayFromEarly * inset(inner);
            const Vector2 b = middle + early * outer - awayFromEarly * inset(outer);
            const Vector2 c = middle + late * outer - awayFromLate * inset(outer);
            const Vector2 d = middle + late * inner - awayFromLate * inset(inner);
            mesh.AddQuad(vertex(a, inside), vertex(b, outside), vertex(c, outside), vertex(d, inside));
            const Vector2 softA = middle + early * inner + awayFromEarly * (feather / 2);
            const Vector2 softB = middle + early * outer + awayFromEarly * (feather / 2);
            const Vector2 softC = middle + late * outer + awayFromLate * (feather / 2);
            const Vector2 softD = middle + late * inner + awayFromLate * (feather / 2);
            mesh.AddQuad(vertex(softA, inside.WithAlpha(0)), vertex(softB, outside.WithAlpha(0)), vertex(b, outside),
                         vertex(a, inside));
            mesh.AddQuad(vertex(d, inside), vertex(c, outside), vertex(softC, outside.WithAlpha(0)),
                         vertex(softD, inside.WithAlpha(0)));
        }
    }
}

}  // namespace Engine
