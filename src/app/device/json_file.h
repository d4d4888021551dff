#pragma once

#include <filesystem>
#include <string>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace Quillane {

/// A plain, indented JSON object in the persistent data folder. Made on the main thread, it may be used from any.
class JsonFile {
public:
    /// Failures are logged at `failureLevel` as "Failed to load `subject`: ..." and the same with "save".
    JsonFile(const char* fileName, const char* subject, Engine::ELogLevel failureLevel);

    /// A missing value when there is no file, or when it holds no JSON object.
    Engine::Json Load() const;
    /// Returns before the disk has the record (`Files::ReplaceLater`), so a failure is logged on the main thread in a
    /// later frame. A kill in the middle leaves the earlier content.
    void Save(const Engine::Json& record) const;

    void ReportFailure(const char* action, const std::string& reason) const;

private:
    static void ReportFailure(Engine::ELogLevel level, const char* action, const char* subject,
                              const std::string& reason);

    std::filesystem::path _path;
    const char* _subject;
    Engine::ELogLevel _failureLevel;
};

}  // namespace Quillane
