/*
 * Loads the versions index and then the tables it lists, either from the resources or from the
 * server, and hands each text to the parser. The parser and the index last accepted live in one
 * global HelperState, so Init has to run before a load. The server path prefers a table already in
 * the resources and downloads only what is lacking. Without a usable index from the server it
 * falls back on Load.
 */
#include "data/statics/helper.h"

#include <stdexcept>

#include "data/settings/build_setting.h"
#include "engine/core/application.h"
#include "engine/core/files.h"
#include "engine/core/global.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/platform/http.h"
#include "engine/scene/resources.h"

namespace Quillane {

using Engine::Global;
using Engine::Log;
using Engine::Resources;
using Engine::Text::Format;

namespace {

constexpr std::string_view SEP = "/";
constexpr std::string_view VERSION = "versions";
constexpr std::string_view DATA = "data";
constexpr std::string_view POST_FIX = ".json";
constexpr float REQUEST_BUDGET = 15.0f;
/// A hundred times the largest table; a row takes some twenty times its text in memory once parsed.
constexpr std::size_t MAX_TABLE_BYTES = std::size_t{4} << 20;

struct HelperState {
    std::unique_ptr<IParser> parser;
    Engine::Json staticVersionSet;
};

IParser& CurrentParser() {
    const auto& parser = Global<HelperState>().parser;
    if (!parser) throw std::logic_error("Helper::Init must come before a load");
    return *parser;
}

/// Leaves `body` empty if the request fails or outlasts the budget.
Engine::Routine Co_Get(std::string url, std::optional<std::string>* body) {
    const Engine::HttpCall call = Engine::Http::Send(Engine::HttpRequest::Get(std::move(url)));
    // The budget is checked once a frame against unscaled time, so the wait can overrun it by up
    // to a frame.
    for (float budget = REQUEST_BUDGET; !call.IsDone() && budget > 0; budget -= Engine::Time::UnscaledDelta()) {
        co_await Engine::NextFrame();
    }
    // A reply that arrives in the very frame where the budget runs out still counts. `body`
    // belongs to the awaiting caller and must outlive this routine.
    if (call.IsDone() && call.Response().Succeeded()) *body = call.Response().body;
}

std::string TablePath(std::string_view fileName, int version) {
    // The version is part of the name: "ShopCostData" at version 3 gives
    // "text/statics/ShopCostData_3".
    return Format("text{0}statics{0}{1}_{2}", SEP, fileName, version);
}

/// The file that a table's text was read from, for the log.
std::string TableFile(std::string_view fileName, int version) {
    static constexpr std::string_view EXTENSIONS[] = {".json", ".txt"};
    const auto file = Resources::Locate(TablePath(fileName, version), EXTENSIONS);
    return file ? file->file.string() : TablePath(fileName, version);
}

void KeepIndexCopy(std::string_view text) {
    const std::filesystem::path path = Engine::Application::PersistentDataPath() / "versions.txt";
    // The callback holds its own copy of the path, since it may run after this function has
    // returned. A failed write is only logged and does not affect the load.
    Engine::Files::ReplaceLater(path, std::string(text), [path](const std::optional<std::string>& failure) {
        if (failure) {
            Log::Warning(Format("{0}: {1}", path.string(), *failure));
        } else {
            Log::Info("path " + path.string());
        }
    });
}

}  // namespace

void Helper::Init(std::unique_ptr<IParser> parser) {
    Global<HelperState>() = {std::move(parser), {}};
}

void Helper::Load(const LoadingListener& callback) {
    const bool isSuccess = LoadFromResources();
    if (callback) callback(isSuccess);
}

bool Helper::LoadFromResources() {
    const auto text = Resources::LoadText(Format("text{0}statics{0}{1}", SEP, VERSION));
    if (!text) return false;
    const auto index = Engine::Json::Parse(*text);
    if (!index.IsObject()) {
        Log::Error(Format("Static - {0}을 읽을 수 없습니다.", VERSION));
        return false;
    }
    // Stored before the tables are parsed, so staticVersions shows this index even if a table then
    // fails.
    Global<HelperState>().staticVersionSet = index;

    bool isSuccess = true;
    for (const auto& [name, version] : index.Members()) {
        const auto table = LoadData(name, version.AsInt());
        // A failure is remembered but does not end the loop, so the remaining tables still load.
        if (table && !CurrentParser().ParseStatic(name, *table, TableFile(name, version.AsInt()))) isSuccess = false;
    }
    return isSuccess;
}

std::optional<std::string> Helper::LoadData(std::string_view fileName, int version) {
    return Resources::LoadText(TablePath(fileName, version), MAX_TABLE_BYTES);
}

// The callback is taken by value so that it survives the waits in the coroutine's own frame.
Engine::Routine Helper::Co_LoadFromServer(LoadingListener callback) {
    std::optional<std::string> reply;
    if (!BuildSetting::FIREBASE_URL().empty())
        co_await Co_Get(Format("{0}{1}{2}{3}", URL(), SEP, VERSION, POST_FIX), &reply);
    const auto index = Engine::Json::Parse(reply.value_or(""));
    if (!reply || !index.IsObject()) {
        // Load calls the callback itself, so the routine must end here or the callback would run
        // twice.
        Load(callback);
        co_return;
    }
    Global<HelperState>().staticVersionSet = index;
    // Comes after the check above, so an unusable reply never replaces the saved copy.
    KeepIndexCopy(*reply);

    bool isSuccess = true;
    for (const auto& [name, version] : index.Members()) {
        // The names come from outside, and go into a path and an address.
        if (!CurrentParser().IsKnown(name)) continue;
        auto table = LoadData(name, version.AsInt());
        std::string source = TableFile(name, version.AsInt());
        if (!table) {
            // Builds the base address followed by, for example, "/ShopCostData/data.json"; the
            // version is not part of it.
            source = Format("{0}{1}{2}{1}{3}{4}", URL(), SEP, name, DATA, POST_FIX);
            co_await Co_Get(source, &table);
        }
        // The limit is 4194304 bytes, and a table of exactly that size passes. Dropping the text
        // makes an oversized table count as not received below.
        if (table && table->size() > MAX_TABLE_BYTES) {
            Log::Error(Format("{0}: the table is larger than {1} bytes", source, std::to_string(MAX_TABLE_BYTES)));
            table.reset();
        }
        if (!table) Log::Error(Format("Static - {0}을 받지 못했습니다.", name));
        // Unlike in LoadFromResources, a table that could not be had makes the result false.
        if (!table || !CurrentParser().ParseStatic(name, *table, source)) isSuccess = false;
    }
    if (callback) callback(isSuccess);
}

std::string Helper::URL() {
    return Format("{0}{1}{2}", BuildSetting::FIREBASE_URL(), SEP, BuildSetting::CODE());
}

std::string Helper::staticVersions() {
    return Global<HelperState>().staticVersionSet.ToString(Engine::Json::Style::Plain);
}

}  // namespace Quillane
