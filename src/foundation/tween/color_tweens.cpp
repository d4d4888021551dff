/*
 * Turns a colour request into a `LinearJob` for its kind of target and hands it to `TweenManual`,
 * along with the finishing callback, or to `LoopManual`, which takes none. The three job aliases
 * differ in the handle they keep and the setter they write through. Overloads without a start
 * colour read it from the target during the call, so later changes to the target do not move the
 * starting point.
 */
#include "foundation/tween/color_tweens.h"

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "foundation/tween/linear_job.h"

namespace Quillane::TweenUtil {
namespace {

using Engine::Asset;
using Engine::Color;
using Engine::Graphic;
using Engine::Material;
using Engine::SpriteRenderer;

using MaterialColorJob = LinearJob<std::weak_ptr<Material>, Color, &Material::SetMainColor>;
using SpriteColorJob = LinearJob<Engine::Ref<SpriteRenderer>, Color, &SpriteRenderer::SetColor>;
using GraphicColorJob = LinearJob<Engine::Ref<Graphic>, Color, &Graphic::SetColor>;

// The caller names `Job`, while the target's type is deduced, so one helper serves material assets
// and raw pointers alike.
template <class Job>
std::shared_ptr<ITweenJob> Make(const auto& to, Color start, Color end) {
    return std::make_shared<Job>(Required(to), start, end);
}

}  // namespace

Token TweenColor(const Asset<Material>& to, Color end, const Params& args, DoneCallback done) {
    // The target is dereferenced for its current colour before the job is made, so `Required` is
    // applied here as well as in `Make`.
    return TweenManual(Make<MaterialColorJob>(to, Required(to)->MainColor(), end), args, std::move(done));
}

Token TweenColor(const Asset<Material>& to, Color start, Color end, const Params& args, DoneCallback done) {
    return TweenManual(Make<MaterialColorJob>(to, start, end), args, std::move(done));
}

Token LoopColor(const Asset<Material>& to, Color end, const Params& args) {
    return LoopManual(Make<MaterialColorJob>(to, Required(to)->MainColor(), end), args);
}

Token LoopColor(const Asset<Material>& to, Color start, Color end, const Params& args) {
    return LoopManual(Make<MaterialColorJob>(to, start, end), args);
}

Token TweenColor(SpriteRenderer* to, Color end, const Params& args, DoneCallback done) {
    return TweenManual(Make<SpriteColorJob>(to, Required(to)->GetColor(), end), args, std::move(done));
}

Token TweenColor(SpriteRenderer* to, Color start, Color end, const Params& args, DoneCallback done) {
    // With both ends given, the target's present colour is not read and is simply overwritten.
    return TweenManual(Make<SpriteColorJob>(to, start, end), args, std::move(done));
}

Token LoopColor(SpriteRenderer* to, Color end, const Params& args) {
    return LoopManual(Make<SpriteColorJob>(to, Required(to)->GetColor(), end), args);
}

Token LoopColor(SpriteRenderer* to, Color start, Color end, const Params& args) {
    return LoopManual(Make<SpriteColorJob>(to, start, end), args);
}

Token TweenColor(Graphic* to, Color end, const Params& args, DoneCallback done) {
    return TweenManual(Make<GraphicColorJob>(to, Required(to)->GetColor(), end), args, std::move(done));
}

Token TweenColor(Graphic* to, Color start, Color end, const Params& args, DoneCallback done) {
    return TweenManual(Make<GraphicColorJob>(to, start, end), args, std::move(done));
}

Token LoopColor(Graphic* to, Color end, const Params& args) {
    // The colour read here stays one end of the loop; the job stores it and does not ask the
    // target again.
    return LoopManual(Make<GraphicColorJob>(to, Required(to)->GetColor(), end), args);
}

Token LoopColor(Graphic* to, Color start, Color end, const Params& args) {
    return LoopManual(Make<GraphicColorJob>(to, start, end), args);
}

}  // namespace Quillane::TweenUtil
