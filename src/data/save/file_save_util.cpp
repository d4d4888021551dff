#include "data/save/file_save_util.h"

#include <map>

#include "engine/core/application.h"
#include "engine/core/files.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "foundation/text/string_extensions.h"

namespace Quillane::FileSaveUtil {

using Engine::Log;
using Engine::Text::Format;

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
/// A save above it is damaged, and reading it could take all the phone has.
constexpr std::size_t MAX_SAVE_BYTES = Engine::Files::MAX_RECORD_BYTES;

struct FailedSaves {
    std::map<std::filesystem::path, std::string> bytesByPath;
};

bool HasName(std::string_view fileName, std::string_view operation) {
    if (fileName.empty()) Log::Error(Format("[Quillane.Core.FileSaveUtil.{0}] 파일명이 비어있습니다.", operation));
    return !fileName.empty();
}

void WarnNoData() {
    Log::Warning("[Quillane.Core.FileSaveUtil.Save] 저장할 정보가 비어있습니다.");
}

void ReportFailure(std::string_view operation, std::string_view fileName, std::string_view reason) {
    Log::Error(Format("[FileSaveUtil - {0}] {1}: {2}", operation, fileName, reason));
}

/// None for a name that would lead anywhere but to a file directly in the folder.
std::optional<std::filesystem::path> PathOf(std::string_view fileName, bool useEncodeFileName,
                                            std::string_view operation) {
    const std::string name = useEncodeFileName ? StringExtensions::EncodeToBase64(fileName) : std::string(fileName);
    if (name == "." || name == ".." || name.find('/') != std::string::npos || name.find('\0') != std::string::npos) {
        ReportFailure(operation, fileName, "not a plain file name");
        return std::nullopt;
    }
    return Engine::Application::PersistentDataPath() / name;
}

void Write(const std::filesystem::path& path, std::string bytes, std::string fileName);

/// Keeps what could not be written, and tries it again once a write has succeeded.
void OnWritten(const std::filesystem::path& path, std::string bytes, const std::string& fileName,
               const std::optional<std::string>& failure) {
    auto& failed = Engine::Global<FailedSaves>().bytesByPath;
    if (failure) {
        // A later save of the file is on its way, and it holds what this one would have.
        if (!Engine::Files::IsPending(path)) failed[path] = std::move(bytes);
        if (!fileName.empty()) ReportFailure("Save", fileName, *failure);
        return;
    }
    failed.erase(path);
    for (auto& [other, otherBytes] : std::exchange(failed, {})) Write(other, std::move(otherBytes), {});
}

/// Without a name, a failure is not logged again.
void Write(const std::filesystem::path& path, std::string bytes, std::string fileName) {
    Engine::Files::ReplaceLater(path, bytes, [=](const std::optional<std::string>& failure) mutable {
        OnWritten(path, std::move(bytes), fileName, failure);
    });
}

}  // namespace

void Save(std::string_view fileName, std::string_view data, bool useEncodeFileName, bool useEncodeData) {
    if (!HasName(fileName, "Save")) return;
    if (data.empty()) WarnNoData();
    SaveBytes(fileName, useEncodeData ? StringExtensions::EncodeToBase64(data) : std::string(data), useEncodeFileName);
}

std::string Load(std::string_view fileName, bool useEncodeFileName, bool useEncodeData) {
    std::string text = LoadBytes(fileName, useEncodeFileName).value_or("");
    if (text.starts_with(BYTE_ORDER_MARK)) text.erase(0, BYTE_ORDER_MARK.size());
    try {
        return useEncodeData ? StringExtensions::DecodeFromBase64(text) : text;
    } catch (const std::exception& failure) {
        ReportFailure("Load", fileName, failure.what());
        return {};
    }
}

void SaveBytes(std::string_view fileName, std::optional<std::string_view> data, bool useEncodeFileName) {
    if (!HasName(fileName, "Save")) return;
    if (!data) return WarnNoData();
    const auto path = PathOf(fileName, useEncodeFileName, "Save");
    if (!path) return;
    Engine::Global<FailedSaves>().bytesByPath.erase(*path);  // These bytes take the place of the ones that failed.
    Write(*path, std::string(*data), std::string(fileName));
}

std::optional<std::string> LoadBytes(std::string_view fileName, bool useEncodeFileName) {
    if (!HasName(fileName, "Load")) return std::nullopt;
    const auto path = PathOf(fileName, useEncodeFileName, "Load");
    if (!path || !Engine::Files::Exists(*path)) return std::nullopt;
    std::string error;
    auto bytes = Engine::Files::Read(*path, &error, MAX_SAVE_BYTES);
    if (!bytes) ReportFailure("Load", fileName, error);
    return bytes;
}

}  // namespace Quillane::FileSaveUtil
