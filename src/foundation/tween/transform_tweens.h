#pragma once

#include "engine/core/math.h"
#include "foundation/tween/tween_util.h"

/// Tweens of the object that carries `to`. Without a `start` they begin where the object is. Every value is read once,
/// so a destination that moves later is not followed.
namespace Quillane::TweenUtil {

/// The world position; with `from`, to where that component is now.
Token TweenPosition(const Engine::Component* to, const Engine::Component* from, const Params& args,
                    DoneCallback done = {});
Token TweenPosition(const Engine::Component* to, Engine::Vector3 end, const Params& args, DoneCallback done = {});
Token TweenPosition(const Engine::Component* to, Engine::Vector3 start, Engine::Vector3 end, const Params& args,
                    DoneCallback done = {});
Token LoopPosition(const Engine::Component* to, const Engine::Component* from, const Params& args);
Token LoopPosition(const Engine::Component* to, Engine::Vector3 end, const Params& args);
Token LoopPosition(const Engine::Component* to, Engine::Vector3 start, Engine::Vector3 end, const Params& args);

Token TweenLocalPosition(const Engine::Component* to, Engine::Vector3 end, const Params& args, DoneCallback done = {});
Token TweenLocalPosition(const Engine::Component* to, Engine::Vector3 start, Engine::Vector3 end, const Params& args,
                         DoneCallback done = {});
Token LoopLocalPosition(const Engine::Component* to, Engine::Vector3 end, const Params& args);
Token LoopLocalPosition(const Engine::Component* to, Engine::Vector3 start, Engine::Vector3 end, const Params& args);

/// Turns the object's +z towards `from`.
Token TweenLookAt(const Engine::Component* to, const Engine::Component* from, const Params& args,
                  DoneCallback done = {});
Token TweenLookAt(const Engine::Component* to, Engine::Vector3 from, const Params& args, DoneCallback done = {});
Token LoopLookAt(const Engine::Component* to, const Engine::Component* from, const Params& args);
Token LoopLookAt(const Engine::Component* to, Engine::Vector3 from, const Params& args);

/// The same, with `from` in the parent's space.
Token TweenLocalLookAt(const Engine::Component* to, Engine::Vector3 from, const Params& args, DoneCallback done = {});
Token LoopLocalLookAt(const Engine::Component* to, Engine::Vector3 from, const Params& args);

/// Turns by the plain difference of the Euler angles: 0 to 360 is a full turn, and 350 to 10 goes the long way.
Token TweenRotation(const Engine::Component* to, Engine::Vector3 end, const Params& args, DoneCallback done = {});
Token TweenRotation(const Engine::Component* to, Engine::Vector3 start, Engine::Vector3 end, const Params& args,
                    DoneCallback done = {});
Token TweenRotation(const Engine::Component* to, Engine::Quaternion end, const Params& args, DoneCallback done = {});
Token TweenRotation(const Engine::Component* to, Engine::Quaternion start, Engine::Quaternion end, const Params& args,
                    DoneCallback done = {});
Token LoopRotation(const Engine::Component* to, Engine::Vector3 end, const Params& args);
Token LoopRotation(const Engine::Component* to, Engine::Vector3 start, Engine::Vector3 end, const Params& args);
Token LoopRotation(const Engine::Component* to, Engine::Quaternion end, const Params& args);
Token LoopRotation(const Engine::Component* to, Engine::Quaternion start, Engine::Quaternion end, const Params& args);

Token TweenLocalRotation(const Engine::Component* to, Engine::Vector3 end, const Params& args, DoneCallback done = {});
Token TweenLocalRotation(const Engine::Component* to, Engine::Vector3 start, Engine::Vector3 end, const Params& args,
                         DoneCallback done = {});
Token TweenLocalRotation(const Engine::Component* to, Engine::Quaternion end, const Params& args,
                         DoneCallback done = {});
Token TweenLocalRotation(const Engine::Component* to, Engine::Quaternion start, Engine::Quaternion end,
                         const Params& args, DoneCallback done = {});
Token LoopLocalRotation(const Engine::Component* to, Engine::Vector3 end, const Params& args);
Token LoopLocalRotation(const Engine::Component* to, Engine::Vector3 start, Engine::Vector3 end, const Params& args);
Token LoopLocalRotation(const Engine::Component* to, Engine::Quaternion end, const Params& args);
Token LoopLocalRotation(const Engine::Component* to, Engine::Quaternion start, Engine::Quaternion end,
                        const Params& args);

/// The local scale.
Token TweenScale(const Engine::Component* to, Engine::Vector3 end, const Params& args, DoneCallback done = {});
Token TweenScale(const Engine::Component* to, Engine::Vector3 start, Engine::Vector3 end, const Params& args,
                 DoneCallback done = {});
Token LoopScale(const Engine::Component* to, Engine::Vector3 end, const Params& args);
Token LoopScale(const Engine::Component* to, Engine::Vector3 start, Engine::Vector3 end, const Params& args);

}  // namespace Quillane::TweenUtil
