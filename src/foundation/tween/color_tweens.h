#pragma once

#include "engine/core/math.h"
#include "engine/scene/asset.h"
#include "foundation/tween/tween_util.h"

namespace Engine {
class Graphic;
class Material;
class SpriteRenderer;
}  // namespace Engine

/// Tweens of a colour. Without a `start` they begin at the target's colour. The channels are not clamped.
namespace Quillane::TweenUtil {

/// A material's main colour. The tween does not keep the material alive.
Token TweenColor(const Engine::Asset<Engine::Material>& to, Engine::Color end, const Params& args,
                 DoneCallback done = {});
Token TweenColor(const Engine::Asset<Engine::Material>& to, Engine::Color start, Engine::Color end, const Params& args,
                 DoneCallback done = {});
Token LoopColor(const Engine::Asset<Engine::Material>& to, Engine::Color end, const Params& args);
Token LoopColor(const Engine::Asset<Engine::Material>& to, Engine::Color start, Engine::Color end, const Params& args);

Token TweenColor(Engine::SpriteRenderer* to, Engine::Color end, const Params& args, DoneCallback done = {});
Token TweenColor(Engine::SpriteRenderer* to, Engine::Color start, Engine::Color end, const Params& args,
                 DoneCallback done = {});
Token LoopColor(Engine::SpriteRenderer* to, Engine::Color end, const Params& args);
Token LoopColor(Engine::SpriteRenderer* to, Engine::Color start, Engine::Color end, const Params& args);

Token TweenColor(Engine::Graphic* to, Engine::Color end, const Params& args, DoneCallback done = {});
Token TweenColor(Engine::Graphic* to, Engine::Color start, Engine::Color end, const Params& args,
                 DoneCallback done = {});
Token LoopColor(Engine::Graphic* to, Engine::Color end, const Params& args);
Token LoopColor(Engine::Graphic* to, Engine::Color start, Engine::Color end, const Params& args);

}  // namespace Quillane::TweenUtil
