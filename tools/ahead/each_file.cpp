/*
 * Walks the folders in order, hands each matching file to `pack` and writes what comes back,
 * stopping at the first failure with an exception.
 */
#include "ahead/each_file.h"

#include <fstream>
#include <set>
#include <stdexcept>

#include "engine/core/files.h"

namespace fs = std::filesystem;

namespace Ahead {

void PackEachFile(const fs::path& output, std::span<const fs::path> folders, std::string_view extension,
                  std::string_view suffix, std::size_t limit, const Pack& pack) {
    std::set<std::string> done;
    for (const fs::path& folder : folders) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
            const fs::path relative = entry.path().lexically_relative(folder);
            // The path is claimed before packing, so a file that `pack` declines still hides its
            // namesakes in later folders. The output is recognised by the first part of the
            // relative path.
            if (*relative.begin() == output.filename() || !done.insert(relative.generic_string()).second) continue;

            std::string reason;
            const std::optional<std::string> bytes = Engine::Files::Read(entry.path(), &reason, limit);
            if (!bytes) throw std::runtime_error(entry.path().string() + ": " + reason);
            const std::optional<std::string> packed = pack(relative, *bytes);
            if (!packed) continue;
            fs::path file = output / relative;
            // Appends to the whole name, so "a/b.json" with ".bin" becomes "a/b.json.bin".
            file += suffix;
            fs::create_directories(file.parent_path());
            std::ofstream stream(file, std::ios::binary | std::ios::trunc);
            stream.write(packed->data(), static_cast<std::streamsize>(packed->size()));
            // Flushing here brings out a late write error, which the stream's destructor would
            // swallow.
            if (!stream.flush()) throw std::runtime_error(file.string() + ": cannot be written");
        }
    }
}

}  // namespace Ahead
