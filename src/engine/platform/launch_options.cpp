/*
 * Turns the command line into `LaunchOptions`, or into an exit status when help was asked for or
 * something was wrong. Small parsers each turn one text into a value or into none, and `AddParsed`
 * ties them to options so that none becomes an error naming the option. `LaunchOptions::Parse`
 * declares the options, lets CLI11 fill in local variables and the result, and then works out what
 * depends on them: the data folder, the asset folders and the input script. Failures on the way
 * arrive as std::runtime_error at one handler.
 */
#include "engine/platform/launch_options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>

#include "engine/core/date_time.h"

namespace Engine {
namespace {

// The whole text must be the number. `std::from_chars` skips no spaces and takes no plus sign, and
// the test of `end` turns down a tail, so "12", but not " 12", "+12" or "12a", is read. A value
// that does not fit the type gives none.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// A seed may be written with a sign; every 64 bits are as good as any other.
std::optional<std::uint64_t> ParseSeed(std::string_view text) {
    // Signed comes first, so "-1" becomes 18446744073709551615. Numbers above the signed range
    // fail here and are read as unsigned on the next line.
    if (const auto negative = ParseWhole<std::int64_t>(text)) return static_cast<std::uint64_t>(*negative);
    return ParseWhole<std::uint64_t>(text);
}

std::optional<int> ParseFrameCount(std::string_view text) {
    const std::optional<int> count = ParseWhole<int>(text);
    // An empty optional compares less than any value, so this one test refuses both bad text and
    // negative counts. Zero is allowed.
    return count >= 0 ? count : std::nullopt;
}

std::optional<std::string> CheckDate(const std::string& text) {
    // The date is only checked here; the text itself is passed on as written.
    return DateTime::TryParse(text) ? std::optional(text) : std::nullopt;
}

/// Adds an option whose text `parse` turns into `value`, or refuses by giving none.
template <class Value, class Parser>
void AddParsed(CLI::App& app, const std::string& name, const std::string& form, Value& value, Parser parse,
               const std::string& help) {
    // CLI11 calls this while it parses, long after `AddParsed` has returned. The name, form and
    // parser are therefore copied, and `value` is held by reference and must outlive the parsing.
    const auto store = [=, &value](const std::string& text) {
        const auto parsed = parse(text);
        if (!parsed) throw std::runtime_error(name + ": '" + text + "' is not a valid " + form);
        value = *parsed;  // NOLINT(bugprone-optional-value-conversion): not every option is an optional.
    };
    app.add_option_function<std::string>(name, store, help)->type_name(form);
}

/// A check that adds nothing to the option's line in the help, which names the value already.
CLI::Validator Unlabelled(CLI::Validator check) {
    check.description("");
    return check;
}

std::optional<std::string> NonEmpty(const std::string& text) {
    // Refusing an empty text lets an empty string in `LaunchOptions::Parse` mean that the option
    // was not given.
    return text.empty() ? std::nullopt : std::optional(text);
}

/// The screenshot replaces what stands at its path, which must therefore be a file, if anything.
std::optional<std::string> CheckScreenshotPath(const std::string& text) {
    return text.empty() || !IsReplaceableFile(text) ? std::nullopt : std::optional(text);
}

/// The place that the XDG Base Directory rules give to a program's data.
std::filesystem::path UserDataFolder(const std::string& program) {
    const char* shared = std::getenv("XDG_DATA_HOME");
    // A relative path is passed over in favour of HOME, as if the variable were not set.
    if (shared && *shared == '/') return std::filesystem::path(shared) / program;
    const char* home = std::getenv("HOME");
    if (!home || *home == '\0') throw std::runtime_error("HOME is not set, so --data-dir is needed");
    // With HOME=/home/user and a program called demo this gives /home/user/.local/share/demo.
    return std::filesystem::path(home) / ".local/share" / program;
}

}  // namespace

bool IsReplaceableFile(const std::filesystem::path& file) {
    std::error_code error;
    // The overload with an error code does not throw. A missing file has a type of its own, while
    // a path that cannot be examined gets another type and so counts as not replaceable. Symbolic
    // links are followed, so a link to a folder is refused.
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    return status.type() == std::filesystem::file_type::regular ||
           status.type() == std::filesystem::file_type::not_found;
}

std::optional<Vector2Int> ParsePixelSize(std::string_view text) {
    constexpr int LONGEST_SIDE = 8192;
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    // A side that is no number becomes 0 and fails the range test below. "540x960x2" is cut at the
    // first x, leaving "960x2" as the height, which is refused this way.
    const int width = ParseWhole<int>(text.substr(0, cross)).value_or(0);
    const int height = ParseWhole<int>(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < 1 || std::max(width, height) > LONGEST_SIDE) return std::nullopt;
    return Vector2Int(width, height);
}

std::variant<LaunchOptions, int> LaunchOptions::Parse(const std::string& program, int argc, const char* const* argv,
                                                      std::ostream& out, std::ostream& errors) {
    LaunchOptions options;
    RuntimeOptions& runtime = options.runtime;
    std::string dataDir;
    std::vector<std::string> assetDirs;
    std::string inputFile;
    std::string screenshot;

    CLI::App app("", program);
    AddParsed(app, "--data-dir", "DIR", dataDir, NonEmpty, "Where saves and preferences are kept");
    // Each `--assets` takes exactly one folder; otherwise a vector option would also swallow the
    // plain arguments that follow it.
    app.add_option("--assets", assetDirs, "Searched before the shipped assets; may be repeated")
        ->allow_extra_args(false)
        ->type_name("DIR")
        ->check(Unlabelled(CLI::ExistingDirectory));
    app.add_flag("--dev", runtime.isDevelopmentBuild, "Run as a development build");
    AddParsed(app, "--size", "WxH", runtime.screenSize, ParsePixelSize, "The size of the screen; by default 540x960");
    AddParsed(app, "--seed", "NUMBER", runtime.seed, ParseSeed, "The seed of all chance; by default a fresh one");
    app.add_flag("--headless", runtime.isHeadless, "No window or sound; frames of 1/60 s as fast as they compute");
    AddParsed(app, "--frames", "COUNT", options.frames, ParseFrameCount, "Quit normally after this many frames");
    AddParsed(app, "--now", "DATE", runtime.now, CheckDate, "The local time at launch, as 2031-03-01T09:00:00");
    app.add_option("--input", inputFile, "Lines of FRAME down|move|up X Y, or FRAME pause|resume")
        ->type_name("FILE")
        ->check(Unlabelled(CLI::ExistingFile));
    AddParsed(app, "--screenshot", "FILE", screenshot, CheckScreenshotPath,
              "Save the last frame as PNG, also when headless");

    try {
        app.parse(argc, argv);
        // The default is worked out only after parsing, and only if needed, so `--help` and an
        // explicit `--data-dir` work without HOME.
        runtime.dataDir = dataDir.empty() ? UserDataFolder(program) : std::filesystem::path(dataDir);
        runtime.assetDirs.assign(assetDirs.begin(), assetDirs.end());
        if (!inputFile.empty()) options.input = InputScript::Load(inputFile);
        options.screenshot = screenshot;
    } catch (const CLI::CallForHelp&) {
        // CLI11's exceptions derive from std::runtime_error, this one included, so it has to be
        // caught before the general handler or a request for help would be reported as an error.
        out << app.help();
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        errors << "error: " << error.what() << '\n';
        return BAD_OPTION_STATUS;
    }
    return options;
}

}  // namespace Engine
