#pragma once

#include <functional>
#include <string_view>

/// Covers the screen while something slow runs: a spinner that blocks the pointer, or an overlay that fades.
/// While the overlay is visible the spinner can be neither shown nor hidden.
namespace Quillane::SimpleLoading {

inline constexpr std::string_view SettingsPath = "Quillane/SimpleLoadingSettings";

/// Loads the settings and creates the view. The calls that show and hide do this themselves.
void Init();

/// Requests are not counted: one hide undoes any number of shows.
void ShowPartsOfScreen();
void HidePartsOfScreen();

/// `done` runs when the fade ends or the next one cuts it short, and at once if there is nothing to fade.
void ShowFullOfScreen(std::function<void()> done = {});
void HideFullOfScreen(std::function<void()> done = {});

bool IsVisibleFullOfScreen();
bool IsVisiblePartsOfScreen();

}  // namespace Quillane::SimpleLoading
