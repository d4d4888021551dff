#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/navigation/tile_baker.h"

/// Tiles of navigation mesh made when the game is built.
///
/// Each is filed under a digest of all that shapes it: the baker's grain, the tile's place, and the ground and
/// obstacles under it, each list taken in an order of its own, since the cells that they fill do not depend on it. A
/// tile whose geometry was edited, overridden or changed by play finds no file, and is baked where it is needed.
namespace Engine::BakedTiles {

inline constexpr std::string_view FOLDER = "Navigation/";
inline constexpr std::string_view EXTENSION = ".tile";

/// The name of the tile's file below `FOLDER`, without the extension.
std::string NameOf(const TileBaker& baker, int tileX, int tileZ, const NavGeometry& geometry);
/// The same, with the ground given by the digest of each polygon, made once for all tiles: a piece of ground may
/// reach into every tile, where an obstacle reaches into one or two.
std::string NameOf(const TileBaker& baker, int tileX, int tileZ, std::vector<std::string> groundDigests,
                   std::vector<const GroundPolygon*> obstacles);
/// Each polygon's own digest, of its points' bits.
std::vector<std::string> DigestsOf(const std::vector<GroundPolygon>& polygons);

/// The bytes of a tile's file: a header that holds the tile's own digest, then the tile as the baker made it.
std::string Pack(std::span<const unsigned char> tile);
/// The tile of a file, which is empty where nothing is walkable; nothing if the file is damaged, or if its tile's
/// counts and indices do not fit its bytes.
std::optional<std::vector<unsigned char>> Unpack(std::string_view file);

}  // namespace Engine::BakedTiles
