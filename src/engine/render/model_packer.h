#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/byte_reader.h"
#include "engine/render/model.h"

namespace Engine {

/// A model as the game reads it, made from its glTF file when the game is built, so that a launch copies its buffers
/// rather than parsing the file, welding the corners and checking every number again, and unpacks pictures rather
/// than decoding PNG. The form names the file it was made from by a digest: it stands for that file only.
class ModelPacker {
public:
    /// Beside the resource path of the file, under `Packed/`.
    static constexpr std::string_view FOLDER = "Packed/";
    static constexpr std::string_view EXTENSION = ".model";

    using EFault = EMadeAheadFault;

    struct Unpacked {
        EFault fault = EFault::None;
        std::optional<Model> model;  ///< Empty unless there is no fault.
    };

    /// The model read from `glb`, with the pictures that reading it gave, packed.
    static std::string Pack(const Model& model, std::span<const ModelPicture> pictures,
                            std::span<const std::uint8_t> glb);
    /// The model packed in `packed`, if it was packed from this very `glb`. Its pictures are decoded when drawn.
    static Unpacked Unpack(std::string_view packed, std::span<const std::uint8_t> glb);
};

}  // namespace Engine
