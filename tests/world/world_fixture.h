#pragma once

#include <fmt/format.h>

#include "app/app.h"
#include "data/save/file_save_util.h"
#include "engine/core/json.h"
#include "engine/engine.h"
#include "session/counters/event_collector.h"
#include "session/progress/user_data.h"
#include "support/engine_fixture.h"

namespace Testing {

/// The application with its tables and counters, and an empty scene to put a piece of the world in.
class WorldFixture : public EngineFixture {
protected:
    /// Replaces a shipped table. Each row gives its cells in the order of `columns`, the first of which is "id".
    void WriteTable(std::string_view name, const std::vector<std::string>& columns,
                    const std::vector<std::vector<Engine::Json>>& rows) {
        Engine::Json header;
        for (const std::string& column : columns) header.Set(column, "");
        Engine::Json table = Engine::Json::Array().Add(header);
        for (const auto& cells : rows) {
            Engine::Json row;
            for (std::size_t i = 0; i < columns.size(); ++i) row.Set(columns[i], cells.at(i));
            table.Add(row);
        }
        WriteAsset(fmt::format("text/statics/{}_1.json", name), table.ToString(Engine::Json::Style::Plain));
    }

    void StartApp(int level = 1) {
        Spawn("components: {App: {}}");
        ASSERT_TRUE(StepUntil(Quillane::App::IsInitialized));
        Tarnwick::UserData::Init();
        Tarnwick::UserData::SetLevel(level);
        Tarnwick::EventCollector::Init();
    }

    static Engine::Json ReadSave(std::string_view file) {
        return Engine::Json::Parse(Quillane::FileSaveUtil::Load(file));
    }

    static bool IsShown(std::string_view path) { return Engine::Ref(Engine::Scene::Find(path))->IsActiveInScene(); }
};

}  // namespace Testing
