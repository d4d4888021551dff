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
    std::string error;
    if (!Files::Replace(_path, record.ToString(Json::Style::Indented), &error)) ReportFailure("save", error);
}

void JsonFile::ReportFailure(const char* action, const std::string& reason) const {
    Log::Write(_failureLevel, Text::Format("Failed to {0} {1}: {2}", action, _subject, reason));
}

}  // namespace Quillane
