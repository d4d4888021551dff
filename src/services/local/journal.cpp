/*
 * Appends service calls to a file as lines of JSON. The stream and its byte count live in one
 * global object, opened by the first `Record` and kept open, so the size is read from disk only
 * once.
 */
#include "services/local/journal.h"

#include <fstream>

#include "engine/core/application.h"
#include "engine/core/files.h"
#include "engine/core/global.h"

namespace Services {
namespace {

struct JournalFile {
    std::ofstream stream;
    std::uintmax_t bytes = 0;
};

void Open(JournalFile& file) {
    const std::filesystem::path path = Journal::FilePath();
    Engine::Files::CreateFolder(path.parent_path());
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(path, missing);
    // For a file that does not exist, `file_size` returns the largest possible number, which would
    // upset the size check in `Record`.
    file.bytes = missing ? 0 : size;
    file.stream.open(path, std::ios::app | std::ios::binary);
}

void StartAfresh(JournalFile& file) {
    // Closed before the rename, because Windows may refuse to rename an open file. If the rename
    // fails all the same, the truncation below still empties the journal.
    file.stream.close();
    std::error_code ignored;
    std::filesystem::rename(Journal::FilePath(), Journal::FilePath().replace_extension("old.jsonl"), ignored);
    file.stream.open(Journal::FilePath(), std::ios::trunc | std::ios::binary);
    file.bytes = 0;
}

}  // namespace

std::filesystem::path Journal::FilePath() {
    return Engine::Application::Options().dataDir / "services" / "journal.jsonl";
}

void Journal::Record(std::string_view service, std::string_view call, Engine::Json arguments) {
    Engine::Json entry;
    entry.Set("service", service).Set("call", call).Set("arguments", std::move(arguments));
    const std::string line = entry.ToString(Engine::Json::Style::Plain) + '\n';

    JournalFile& file = Engine::Global<JournalFile>();
    if (!file.stream.is_open()) {
        Open(file);
    }
    // The limit is 2097152 bytes: at 2097100, a line of 52 bytes still fits, while one of 53
    // starts a new file.
    if (file.bytes + line.size() > MAX_BYTES) {
        StartAfresh(file);
    }
    // Flushed line by line, so that the last calls before a crash are in the file.
    file.stream << line << std::flush;
    file.bytes += line.size();
}

}  // namespace Services
