/*
 * Measures the rate of each frame and reports it to the screen log and to listeners. Init stores
 * the length of the averaging window and creates the one Meter, whose Update then refreshes the
 * shared Figures, raises the change event and rewrites the line. The free functions work on the
 * same global State rather than on the Meter, so listeners can be added before Init.
 */
#include "foundation/developer/frame_helper.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/text.h"
#include "engine/engine.h"
#include "foundation/developer/screen_log_printer.h"

namespace Quillane::FrameHelper {
namespace {

// After Clear the minimum starts here and can only fall, so it reads 300 even while every frame is
// faster.
constexpr float CLEARED_MIN_FPS = 300.0f;

class Meter;

struct State {
    Engine::Ref<Meter> meter;
    int avgCount = 0;  ///< 0 without averaging.
    bool isVisible = false;
    Figures figures;
    Engine::Event<float> onChangeFrame;
};

// 59.94 becomes 599.4, then 599, then 59.9.
float RoundToTenth(float value) {
    return Engine::Math::Round(value * 10.0f) / 10.0f;
}

class Meter : public Engine::Component {
private:
    void Start() override { _avgFpsList.resize(static_cast<std::size_t>(Engine::Global<State>().avgCount)); }

    void Update() override {
        Figures& figures = GetFigures();
        figures.FPS = 1.0f / Engine::Time::UnscaledDelta();
        // Both extremes are taken before Average, which may call Clear: that sets FPS to 0, and a
        // minimum taken afterwards would stick at 0.
        figures.MaxFPS = std::max(figures.MaxFPS, figures.FPS);
        figures.MinFPS = std::min(figures.MinFPS, figures.FPS);

        const bool useAvg = !_avgFpsList.empty();
        if (useAvg) {
            Average(figures);
        }
        // OldAvgFPS stays put until the gap reaches 1, so slow drift adds up: from 58, an average
        // of 58.9 is silent and 59 raises the event. Without a window, Update never sets
        // ValidAvgFPS.
        if (figures.ValidAvgFPS && std::abs(figures.OldAvgFPS - figures.AvgFPS) >= 1.0f) {
            figures.OldAvgFPS = figures.AvgFPS;
            Engine::Global<State>().onChangeFrame.Raise(figures.AvgFPS);
        }
        _line.SetLog(Engine::Text::Format(useAvg ? "MIN: {0},  MAX: {1},  AVG: {2}" : "MIN: {0},  MAX: {1},  FPS: {2}",
                                          RoundToTenth(figures.MinFPS), RoundToTenth(figures.MaxFPS),
                                          RoundToTenth(useAvg ? figures.AvgFPS : figures.FPS)));
    }

    // The new rate replaces the oldest entry and the sum moves by the difference, so the cost does
    // not grow with the window. Until the window is full its zeros count too: with 4 entries, a
    // first frame at 60 averages 15.
    void Average(Figures& figures) {
        _sumFps += double{figures.FPS} - std::exchange(_avgFpsList[_avgIndex], figures.FPS);
        figures.AvgFPS = static_cast<float>(_sumFps / static_cast<double>(_avgFpsList.size()));
        _avgIndex = (_avgIndex + 1) % _avgFpsList.size();
        if (_avgIndex == 0 && !figures.ValidAvgFPS) {
            Clear();  // The first frames are slow with loading, and would hold the minimum for ever.
            figures.ValidAvgFPS = true;
            figures.OldAvgFPS = figures.AvgFPS;
        }
    }

    ScreenLogPrinter::IPrinterHandler& _line = ScreenLogPrinter::Instance().GetPrinterHandler("FPS");
    std::vector<float> _avgFpsList;
    std::size_t _avgIndex = 0;
    double _sumFps = 0.0;
};

}  // namespace

void Init(bool useAvg, int avgCount) {
    State& state = Engine::Global<State>();
    // Stored before the meter is made, because its Start sizes the window from it. A negative
    // count becomes 0, which turns averaging off.
    state.avgCount = useAvg ? std::max(avgCount, 0) : 0;
    if (!state.meter) {
        state.meter = Engine::CreateObject("[FrameHelper]")->AddComponent<Meter>();
        Engine::Scene::KeepAcrossLoads(state.meter->GetObject());
    }
}

Figures& GetFigures() {
    return Engine::Global<State>().figures;
}

// The average, its window and OldAvgFPS are left alone, so a call here raises no event.
void Clear() {
    Figures& figures = GetFigures();
    figures.FPS = 0.0f;
    figures.MaxFPS = 0.0f;
    figures.MinFPS = CLEARED_MIN_FPS;
}

bool Visible() {
    return Engine::Global<State>().isVisible;
}

void SetVisible(bool isVisible) {
    Engine::Global<State>().isVisible = isVisible;
}

void AddOnChangeFrameListener(Engine::Handler<float> listener) {
    Engine::Global<State>().onChangeFrame.Add(std::move(listener));
}

void RemoveOnChangeFrameListener(const Engine::Handler<float>& listener) {
    Engine::Global<State>().onChangeFrame.Remove(listener);
}

void RemoveallOnChangeFrameListeners() {
    Engine::Global<State>().onChangeFrame.Clear();
}

}  // namespace Quillane::FrameHelper
