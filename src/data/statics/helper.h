#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/statics/parser.h"
#include "engine/scene/routine.h"

namespace Quillane {

/// Loads the tables that the versions index lists.
class Helper {
public:
    using LoadingListener = std::function<void(bool isSuccess)>;

    /// Comes before any load; a second call starts afresh with the new parser.
    static void Init(std::unique_ptr<IParser> parser);

    /// `LoadFromResources`, with the result passed to the callback before this returns.
    static void Load(const LoadingListener& callback = {});
    /// False without a usable index, or if a table is not JSON. A table that is only absent or empty does not count.
    static bool LoadFromResources();
    /// The text of one version of a table.
    static std::optional<std::string> LoadData(std::string_view fileName, int version);

    /// Takes the index from the development endpoint, and from there too each table that the build lacks in that
    /// version. If no index comes, loads from the resources. Reports false if a download fails.
    static Engine::Routine Co_LoadFromServer(LoadingListener callback);

    /// The base address of the development endpoint.
    static std::string URL();
    /// The index last loaded, as text; empty before that.
    static std::string staticVersions();
};

}  // namespace Quillane
