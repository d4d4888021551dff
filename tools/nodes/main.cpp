// Parses every content file ahead, so that a launch reads trees rather than YAML: bake_nodes OUTPUT FOLDER...
//
// A file is taken from the first folder that has it, as the game finds it. One that does not parse is left to the
// game, which reports it where it is read.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include "engine/core/content_packer.h"
#include "engine/core/files.h"
#include "engine/scene/resources.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: bake_nodes OUTPUT FOLDER...\n";
        return 2;
    }
    try {
        const fs::path output = argv[1];
        std::set<std::string> done;
        for (int argument = 2; argument < argc; ++argument) {
            const fs::path folder = argv[argument];
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
                if (!entry.is_regular_file() || entry.path().extension() != ".yaml") continue;
                const fs::path relative = entry.path().lexically_relative(folder);
                if (*relative.begin() == output.filename() || !done.insert(relative.generic_string()).second) continue;

                std::string reason;
                const std::optional<std::string> text =
                    Engine::Files::Read(entry.path(), &reason, Engine::MAX_CONTENT_BYTES);
                if (!text) throw std::runtime_error(entry.path().string() + ": " + reason);
                std::string packed;
                try {
                    packed = Engine::ContentPacker::Pack(Engine::ContentNode::Parse(*text, relative.generic_string()),
                                                         *text);
                } catch (const Engine::ContentError&) {
                    continue;
                }
                fs::path file = output / relative;
                file += Engine::ContentPacker::EXTENSION;
                fs::create_directories(file.parent_path());
                std::ofstream stream(file, std::ios::binary | std::ios::trunc);
                stream.write(packed.data(), static_cast<std::streamsize>(packed.size()));
                if (!stream.flush()) throw std::runtime_error(file.string() + ": cannot be written");
            }
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
