#pragma once

#include <string>
#include <string_view>

#include "engine/core/byte_reader.h"
#include "engine/core/content_node.h"

namespace Engine {

/// A content file's tree in a compact form of its own, made when the game is built, so that a launch need not parse
/// hundreds of files of YAML. The form names the text it was made from by a digest: it stands for that text only.
class ContentPacker {
public:
    /// Beside the resource path of the text, under `Nodes/`.
    static constexpr std::string_view EXTENSION = ".nodes";

    using EFault = EMadeAheadFault;

    struct Unpacked {
        EFault fault = EFault::None;
        ContentNode root;  ///< Null unless there is no fault.
    };

    /// The tree parsed from `text`, packed.
    static std::string Pack(const ContentNode& root, std::string_view text);
    /// The tree packed in `packed`, with `fileName` for its places, if it was packed from this very `text`.
    static Unpacked Unpack(std::string_view packed, std::string_view text, std::string fileName);

private:
    static void Put(std::string& bytes, const ContentNode& node);
};

}  // namespace Engine
