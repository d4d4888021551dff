#include "app/device/json_file.h"

#include "engine/core/application.h"
#include "engine/core/files.h"
#include "engine/core/text.h"

namespace Quillane {

using namespace Engine;

JsonFile::JsonFile(const char* fileName, const char* subject, ELogLevel failureLevel)
    : _path(Application::PersistentDataPath() / fileName), _subject(subject), _failureLevel(failureLevel) {}

Json JsonFile::Load() const {
    if (!Files::Exists(_path)) return {};

    std::string error;
    const std::optional<std::string> text = Files::Read(_path, &error);
    Json record = text ? Json::Parse(*text, &error) : Json();
    if (record.IsObject()) return record;
    ReportFailure("load", record ? "The file holds no JSON object." : error);
    return {};
}

void JsonFile::Save(const Json& record) const {
    // The report comes on the main thread, when the file may be gone.
    Files::ReplaceLater(_path, record.ToString(Json::Style::Indented),
                        [subject = _subject, level = _failureLevel](const std::optional<std::string>& failure) {
                            if (failure) ReportFailure(level, "save", subject, *failure);
                        });
}

void JsonFile::ReportFailure(const char* action, const std::string& reason) const {
    ReportFailure(_failureLevel, action, _subject, reason);
}

void JsonFile::ReportFailure(ELogLevel level, const char* action, const char* subject, const std::string& reason) {
    Log::Write(level, Text::Format("Failed to {0} {1}: {2}", action, subject, reason));
}

}  // namespace Quillane
