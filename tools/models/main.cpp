// Reads every model ahead, so that a launch copies its buffers rather than parsing glTF: bake_models OUTPUT FOLDER...
//
// A file is taken from the first folder that has it, as the game finds it. One that does not read is left to the
// game, which reports it where it is read.

#include <iostream>
#include <vector>

#include "ahead/each_file.h"
#include "engine/core/files.h"
#include "engine/render/model_packer.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: bake_models OUTPUT FOLDER...\n";
        return 2;
    }
    try {
        const std::vector<std::filesystem::path> folders(argv + 2, argv + argc);
        Ahead::PackEachFile(argv[1], folders, ".glb", Engine::ModelPacker::EXTENSION, Engine::Files::MAX_READ_BYTES,
                            [](const std::filesystem::path&, const std::string& bytes) -> std::optional<std::string> {
                                const std::span glb(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
                                try {
                                    std::vector<Engine::ModelPicture> pictures;
                                    const Engine::Model model = Engine::Model::FromGlb(glb, pictures);
                                    return Engine::ModelPacker::Pack(model, pictures, glb);
                                } catch (const std::runtime_error&) {
                                    return std::nullopt;
                                }
                            });
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
