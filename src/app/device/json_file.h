#pragma once

#include <filesystem>
#include <string>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace Quillane {

/// A plain, indented JSON object in the persistent data folder. Made on the main thread, it may be used from any.
class JsonFile {
public:
    /// What a failed load or save logs, at `level`: its lead-in, followed by the reason.
    struct Failures {
        const char* load;
        const char* save;
        Engine::ELogLevel level;
    };

    JsonFile(const char* fileName, Failures failures);

    /// A missing value when there is no file, or when it holds no JSON object.
    Engine::Json Load() const;
    /// Returns before the disk has the record (`Files::ReplaceLater`), so a failure is logged on the main thread in a
    /// later frame. A kill in the middle leaves the earlier content.
    void Save(const Engine::Json& record) const;

    void ReportLoadFailure(const std::string& reason) const;

private:
    std::filesystem::path _path;
    Failures _failures;
};

}  // namespace Quillane
