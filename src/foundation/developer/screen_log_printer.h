#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/ref.h"

namespace Quillane {

/// Named lines of developer's text in the top left corner. Code keeps a handler and overwrites its text at will.
class ScreenLogPrinter {
public:
    /// One line. It lasts for the whole run.
    class PrinterHandler {
    public:
        explicit PrinterHandler(std::string key) : _key(std::move(key)) {}

        const std::string& Key() const { return _key; }
        const std::string& Log() const { return _log; }
        void SetLog(std::string log) { _log = std::move(log); }

    private:
        std::string _key;
        std::string _log;
    };
    using IPrinterHandler = PrinterHandler;

    /// Its first use calls `Init`.
    static ScreenLogPrinter& Instance();

    /// Lets the build settings, which live in a higher layer, say what a development build is. Until then the launch
    /// options decide.
    static void SetDevelopmentTest(std::function<bool()> isDevelopmentBuild);

    /// Creates the overlay in a development build.
    void Init();

    /// Switching this creates or destroys the overlay, in any build.
    bool UseDebugLogScreen() const { return _useDebugLogScreen; }
    void SetUseDebugLogScreen(bool use);

    /// Nothing happens if the overlay exists or is switched off.
    void CreatePrinter();
    void DestroyPrinter();

    /// The line of that key; a new one is empty and goes below the others.
    IPrinterHandler& GetPrinterHandler(std::string_view key);

private:
    class Printer;

    bool _isInitialized = false;
    bool _useDebugLogScreen = true;
    std::function<bool()> _isDevelopmentBuild;
    Engine::Ref<Printer> _printer;
    std::deque<PrinterHandler> _handlers;
    std::unordered_map<int, std::size_t> _handlerSet;  ///< From the hash of a key to its place in `_handlers`.
};

}  // namespace Quillane
