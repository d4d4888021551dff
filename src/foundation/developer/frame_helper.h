#pragma once

#include <limits>

#include "engine/core/event.h"

/// Measures the frame rate, and writes it into the screen log's line "FPS".
namespace Quillane::FrameHelper {

/// The meter's readings, in frames per second.
struct Figures {
    float FPS = 0.0f;
    float MinFPS = std::numeric_limits<float>::max();
    float MaxFPS = 0.0f;
    float AvgFPS = 0.0f;
    float OldAvgFPS = 0.0f;    ///< The average that the listeners last heard of.
    bool ValidAvgFPS = false;  ///< False until the window has been filled once.
};

/// Starts the meter, averaging over `avgCount` frames if `useAvg`. A running meter keeps its window.
void Init(bool useAvg, int avgCount);

Figures& GetFigures();

/// Starts the minimum and the maximum afresh.
void Clear();

/// For the developer panel's own display; the meter draws its line either way.
bool Visible();
void SetVisible(bool isVisible);

/// A listener hears the new average whenever it has moved by a whole frame per second.
void AddOnChangeFrameListener(Engine::Handler<float> listener);
void RemoveOnChangeFrameListener(const Engine::Handler<float>& listener);
void RemoveallOnChangeFrameListeners();

}  // namespace Quillane::FrameHelper
