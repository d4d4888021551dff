#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/asset.h"

namespace Engine {
class Font;
struct TextStyle;
}  // namespace Engine

/// One short notice over the whole game, for about two and a half seconds of game time.
namespace Quillane::SimpleToastMessage {

/// Loads the settings and creates the view, once. The other calls do this themselves.
void Init();

/// Replaces the notice that is showing; an empty message does nothing. `done` runs when this notice has faded out,
/// and never if another one replaces it first.
void Show(std::string_view message, std::function<void()> done = {});

void SetFont(const Engine::Asset<Engine::Font>& font, const Engine::Asset<Engine::TextStyle>& fontMaterial);

}  // namespace Quillane::SimpleToastMessage
