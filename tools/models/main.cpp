// Reads every model ahead, so that a launch copies its buffers rather than parsing glTF: bake_models OUTPUT FOLDER...
//
// A file is taken from the first folder that has it, as the game finds it. One that does not read is left to the
// game, which reports it where it is read.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include "engine/core/files.h"
#include "engine/render/model_packer.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: bake_models OUTPUT FOLDER...\n";
        return 2;
    }
    try {
        const fs::path output = argv[1];
        std::set<std::string> done;
        for (int argument = 2; argument < argc; ++argument) {
            const fs::path folder = argv[argument];
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
                if (!entry.is_regular_file() || entry.path().extension() != ".glb") continue;
                const fs::path relative = entry.path().lexically_relative(folder);
                if (*relative.begin() == output.filename() || !done.insert(relative.generic_string()).second) continue;

                std::string reason;
                const std::optional<std::string> bytes = Engine::Files::Read(entry.path(), &reason);
                if (!bytes) throw std::runtime_error(entry.path().string() + ": " + reason);
                const std::span glb(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
                std::string packed;
                try {
                    std::vector<Engine::ModelPicture> pictures;
                    const Engine::Model model = Engine::Model::FromGlb(glb, pictures);
                    packed = Engine::ModelPacker::Pack(model, pictures, glb);
                } catch (const std::runtime_error&) {
                    continue;
                }
                fs::path file = output / relative;
                file += Engine::ModelPacker::EXTENSION;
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
