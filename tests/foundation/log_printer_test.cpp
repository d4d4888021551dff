/*
 * Checks the text, level and origin of the lines that LogClassPrinter and FuncLogPrinter write.
 * The class printer works out the calling function's name by itself, while a function printer is
 * handed one. Both write to the log that the fixture records and Lines() reads back in order.
 */
#include "foundation/logging/log_printer.h"

#include "support/engine_fixture.h"

namespace Quillane {
namespace {

constexpr LogClassPrinter LOG("Ads.Adapter", "7568F6");

// The template, the lambda and the coroutine each complicate the function name that the printer
// has to reduce to a plain Open or Co_Close.
template <class T>
struct Shop {
    static std::function<void(int)> Open() {
        LOG.Begin();
        // Runs after Open has returned, yet is tagged with Open and not with the lambda's own call
        // operator.
        return [](int id) { LOG.Warning("id {0:D2}", id); };
    }

    static Engine::Routine Co_Close() {
        LOG.End();
        co_return;
    }
};

class LogPrinterTest : public Testing::EngineFixture {
protected:
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const Engine::LogLine& line : LogLines()) {
            lines.push_back(line.text);
        }
        return lines;
    }
};

TEST_F(LogPrinterTest, TagsALineWithTheFunctionThatWroteIt) {
    Shop<std::pair<int, int>>::Open()(7);
    // The routine runs to its end as it is started, so END is there without a step.
    Spawn("name: A").GetTransform().StartRoutine(Shop<int>::Co_Close());
    EXPECT_THAT(Lines(), testing::ElementsAre("[Quillane.Ads.Adapter.Open] BEGIN", "[Quillane.Ads.Adapter.Open] id 07",
                                              "[Quillane.Ads.Adapter.Co_Close] END"));
    EXPECT_EQ(LogLines()[1].level, Engine::ELogLevel::Warning);
    EXPECT_THAT(LogLines()[1].origin, testing::HasSubstr("log_printer_test.cpp"));
}

TEST_F(LogPrinterTest, AFunctionLoggerPutsItsTypeWordFirst) {
    const FuncLogPrinter log = LOG.GetFuncPrinter("Show");
    log.Stop("is not ready.");
    log.Call("Ads.Show");
    log.Callback("Ads.Show", "result: {0}", true);
    // Without arguments the text is not treated as a format, so the doubled braces stay doubled.
    log.Log(std::string("{{kept}}"));
    EXPECT_THAT(Lines(), testing::ElementsAre("[Quillane.Ads.Adapter.Show] STOP | is not ready.",
                                              "[Quillane.Ads.Adapter.Show] CALL | Ads.Show",
                                              "[Quillane.Ads.Adapter.Show] CALLBACK | Ads.Show | result: True",
                                              "[Quillane.Ads.Adapter.Show] {{kept}}"));
    EXPECT_EQ(LOG.ColorHex(), "#7568F6");
}

TEST_F(LogPrinterTest, ASilencedLineIsNotWrittenAndAFilteredOneIsNotEvenFormatted) {
    LogClassPrinter quiet("Quiet", "#000000");
    const FuncLogPrinter log = quiet.GetFuncPrinter("F");
    // The function printer was made before this and still falls silent, so it follows its class
    // printer and does not copy the switch.
    quiet.SetEnable(false);
    log.Error("unheard");
    FuncLogPrinter(nullptr).Error("unheard");

    struct Costly {
        // Would throw if the line were formatted, so the test also fails when a filtered line is
        // formatted and then dropped.
        std::string ToString() const { throw std::logic_error("formatted"); }
    };
    Engine::Log::SetFilter(Engine::ELogLevel::Error);
    LOG.Log("{0}", Costly());
    EXPECT_THAT(Lines(), testing::IsEmpty());
}

}  // namespace
}  // namespace Quillane
