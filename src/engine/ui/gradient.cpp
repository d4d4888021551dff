#include "engine/ui/gradient.h"

#include <algorithm>

#include "engine/scene/register.h"

namespace Engine {

ENGINE_REGISTER(Gradient)

bool Gradient::IsOpaque() const {
    return !_stops.empty() && GetColor().a >= 1 &&
           std::ranges::all_of(_stops, [](const Stop& stop) { return stop._color.a >= 1; });
}

void Gradient::BuildMesh(UIMesh& mesh) {
    const Rect rect = LocalRect();
    if (rect.width <= 0 || rect.height <= 0 || _stops.empty() || Alpha() <= 0) return;

    // An opaque sky hides what is behind it, and then needs no blending with it.
    mesh.state.isOpaque = IsOpaque() && Alpha() >= 1;
    std::vector<Stop> stops = _stops;
    std::ranges::stable_sort(stops, {}, &Stop::_at);
    // Held colours above the first stop and below the last make bands of their own.
    if (stops.front()._at > 0) stops.insert(stops.begin(), {0, stops.front()._color});
    if (stops.back()._at < 1) stops.push_back({1, stops.back()._color});

    const auto heightAt = [&](float at) { return rect.Max().y - rect.height * Math::Clamp01(at); };
    for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
        const float top = heightAt(stops[i]._at);
        const float bottom = heightAt(stops[i + 1]._at);
        if (top <= bottom) continue;
        const Color32 upper(stops[i]._color * GetColor());
        const Color32 lower(stops[i + 1]._color * GetColor());
        // In order around the edge, as `AddRect` gives them: lower left first.
        mesh.AddQuad({.position = {rect.x, bottom, 0}, .color = lower}, {.position = {rect.x, top, 0}, .color = upper},
                     {.position = {rect.Max().x, top, 0}, .color = upper},
                     {.position = {rect.Max().x, bottom, 0}, .color = lower});
    }
}

}  // namespace Engine
