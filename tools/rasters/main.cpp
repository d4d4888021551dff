// Rasterises ahead every drawing at the sizes that the game rasterises it at on the commonest screens, so that a launch
// unpacks pixels rather than rasterising them: bake_rasters OUTPUT ASSETS
//
// Each raster is named by the drawing's path, digest and size, which is how the game finds it and how an edited drawing
// finds none. Rasters of drawings that are no longer there are left out, since the folder is made anew.

#include <filesystem>
#include <iostream>
#include <string>

#include "engine/core/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/picture_files.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: bake_rasters OUTPUT ASSETS\n";
        return 2;
    }
    try {
        const fs::path output = argv[1];
        const fs::path assets = argv[2];
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assets)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
            std::string reason;
            const std::optional<std::string> document = Engine::Files::Read(entry.path(), &reason);
            if (!document) throw std::runtime_error(entry.path().string() + ": " + reason);
            const fs::path relative = entry.path().lexically_relative(assets).replace_extension();
            std::vector<Engine::RasterAhead> rasters;
            try {
                rasters = Engine::RastersAheadOf(relative.generic_string(), *document);
            } catch (const std::runtime_error&) {
                continue;  // The game reports a drawing that is none where it is read.
            }
            for (const Engine::RasterAhead& raster : rasters) {
                const fs::path file = (output / raster.path).concat(Engine::RasterAhead::EXTENSION);
                fs::create_directories(file.parent_path());
                const std::vector<std::uint8_t> bytes =
                    Engine::PackRaster(Engine::Bitmap::FromSvg(*document, raster.size.x, raster.size.y));
                if (!Engine::Files::Replace(file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()},
                                            &reason)) {
                    throw std::runtime_error(file.string() + ": " + reason);
                }
            }
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
