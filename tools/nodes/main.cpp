// Parses every content file ahead, so that a launch reads trees rather than YAML: bake_nodes OUTPUT FOLDER...
//
// A file is taken from the first folder that has it, as the game finds it. One that does not parse is left to the
// game, which reports it where it is read.

#include <iostream>
#include <vector>

#include "ahead/each_file.h"
#include "engine/core/content_packer.h"
#include "engine/scene/resources.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: bake_nodes OUTPUT FOLDER...\n";
        return 2;
    }
    try {
        const std::vector<std::filesystem::path> folders(argv + 2, argv + argc);
        Ahead::PackEachFile(
            argv[1], folders, ".yaml", Engine::ContentPacker::EXTENSION, Engine::MAX_CONTENT_BYTES,
            [](const std::filesystem::path& relative, const std::string& text) -> std::optional<std::string> {
                try {
                    return Engine::ContentPacker::Pack(Engine::ContentNode::Parse(text, relative.generic_string()),
                                                       text);
                } catch (const Engine::ContentError&) {
                    return std::nullopt;
                }
            });
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
