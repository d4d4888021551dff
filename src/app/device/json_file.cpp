/*
 * Reads and writes one JSON object per file and turns failures into log lines instead of errors
 * for the caller, who sees a failed load just as an empty value.
 */
#include "app/device/json_file.h"

#include "engine/core/application.h"
#include "engine/core/files.h"
#include "engine/core/text.h"

namespace Quillane {

using namespace Engine;

JsonFile::JsonFile(const char* fileName, Failures failures)
    : _path(Application::PersistentDataPath() / fileName), _failures(failures) {}

Json JsonFile::Load() const {
    // A missing file is normal on a first run, so it is not logged as a failure.
    if (!Files::Exists(_path)) return {};

    std::string error;
    const std::optional<std::string> text = Files::Read(_path, &error, Files::MAX_RECORD_BYTES);
    Json record = text ? Json::Parse(*text, &error) : Json();
    if (record.IsObject()) return record;
    // Valid JSON of another kind, such as an array, brings no parser error, so it needs a reason
    // of its own.
    ReportLoadFailure(record ? "The file holds no JSON object." : error);
    return {};
}

void JsonFile::Save(const Json& record) const {
    // The report comes on the main thread, when this object may be gone.
    Files::ReplaceLater(_path, record.ToString(Json::Style::Indented),
                        [failures = _failures](const std::optional<std::string>& failure) {
                            if (failure) Log::Write(failures.level, failures.save + *failure);
                        });
}

void JsonFile::ReportLoadFailure(const std::string& reason) const {
    Log::Write(_failures.level, _failures.load + reason);
}

}  // namespace Quillane
