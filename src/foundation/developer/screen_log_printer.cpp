/*
 * Shows keyed log lines over the game, one line per key, in the order in which the keys were first
 * asked for. Callers get a handler from GetPrinterHandler and write to it; the Printer component
 * reads all handlers whenever debug labels are collected. The first call of Instance decides
 * whether a Printer is made, and SetUseDebugLogScreen can make or remove it later. Handlers belong
 * to the ScreenLogPrinter, so they outlast any Printer.
 */
#include "foundation/developer/screen_log_printer.h"

#include <array>

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/render/debug_labels.h"

namespace Quillane {
namespace {

constexpr float MARGIN = 15.0f;
constexpr float FONT_SIZE = 25.0f;
// Shares of the screen.
constexpr float LINE_STEP = 0.025f;
constexpr Engine::Vector2 LABEL_SIZE{0.1f, 0.02f};

constexpr std::array<Engine::Vector2, 4> _shadowOffsets{{{-2, -2}, {-2, 2}, {2, -2}, {2, 2}}};
/// Yellow, cyan, green, magenta, white, blue.
constexpr std::array<Engine::Color, 6> _colors{{{1, 1, 0}, {0, 1, 1}, {0, 1, 0}, {1, 0, 1}, {1, 1, 1}, {0, 0, 1}}};

}  // namespace

/// Draws the lines for as long as it exists.
class ScreenLogPrinter::Printer : public Engine::Component {
private:
    void Awake() override { Engine::DebugLabels::OnCollect().Add(this, &Printer::Draw); }

    void Draw(std::vector<Engine::DebugLabel>& labels) const {
        const ScreenLogPrinter& owner = Instance();
        // DestroyPrinter clears the pointer before it asks for the destruction, so an old printer
        // that is still subscribed adds nothing and cannot double the lines of its successor.
        if (owner._printer != this) {
            return;
        }
        const Engine::Vector2 screen = Engine::Screen::Size();
        const Engine::Vector2 size = screen * LABEL_SIZE;
        // The safe area is measured from the bottom and labels from the top, hence the
        // subtraction. With a height of 1080 and a safe top edge at 1040, the first line is at 40
        // + 15 = 55 and the next at 55 + 27 = 82.
        const float top = screen.y - Engine::Screen::SafeArea().Max().y + MARGIN;
        for (std::size_t line = 0; line < owner._handlers.size(); ++line) {
            const PrinterHandler& handler = owner._handlers[line];
            const std::string text = "[" + handler.Key() + "] " + handler.Log();
            const float y = top + screen.y * LINE_STEP * static_cast<float>(line);
            for (const Engine::Vector2 offset : _shadowOffsets) {
                labels.push_back(
                    {{MARGIN + offset.x, y + offset.y, size.x, size.y}, text, Engine::Color::Black(), FONT_SIZE});
            }
            labels.push_back({{MARGIN, y, size.x, size.y}, text, _colors[line % _colors.size()], FONT_SIZE});
        }
    }
};

ScreenLogPrinter& ScreenLogPrinter::Instance() {
    ScreenLogPrinter& instance = Engine::Global<ScreenLogPrinter>();
    // The flag is set before Init runs, so a nested call to Instance would return at once instead
    // of starting Init again.
    if (!std::exchange(instance._isInitialized, true)) {
        instance.Init();
    }
    return instance;
}

// Must come before the first call of Instance, since Init asks the test just once. It goes to the
// global directly, because Instance would run Init too early.
void ScreenLogPrinter::SetDevelopmentTest(std::function<bool()> isDevelopmentBuild) {
    Engine::Global<ScreenLogPrinter>()._isDevelopmentBuild = std::move(isDevelopmentBuild);
}

void ScreenLogPrinter::Init() {
    if (_isDevelopmentBuild ? _isDevelopmentBuild() : Engine::Application::IsDevelopmentBuild()) {
        CreatePrinter();
    }
}

void ScreenLogPrinter::SetUseDebugLogScreen(bool use) {
    // The new value is in place before CreatePrinter reads it. The development test is not asked
    // again here.
    if (std::exchange(_useDebugLogScreen, use) != use) {
        use ? CreatePrinter() : DestroyPrinter();
    }
}

void ScreenLogPrinter::CreatePrinter() {
    if (!_printer && _useDebugLogScreen) {
        _printer = Engine::CreateObject("TKPDebugScreenPrinter")->AddComponent<Printer>();
        Engine::Scene::KeepAcrossLoads(_printer->GetObject());
    }
}

void ScreenLogPrinter::DestroyPrinter() {
    if (const Printer* printer = std::exchange(_printer, nullptr)) {
        Engine::Destroy(&printer->GetObject());
    }
}

ScreenLogPrinter::IPrinterHandler& ScreenLogPrinter::GetPrinterHandler(std::string_view key) {
    // The size before the insertion is the index that a new handler will get: 0 for the first key,
    // 1 for the second. Stored indices hold only as long as no handler is removed or reordered,
    // and callers such as the frame meter keep the returned reference.
    const auto [entry, isNew] = _handlerSet.try_emplace(Engine::Text::Hash(key), _handlers.size());
    return isNew ? _handlers.emplace_back(std::string(key)) : _handlers[entry->second];
}

}  // namespace Quillane
