#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Testing {

/// A binary glTF file of a white flag that faces -z. In the engine's space it covers x 0..2 and y 0..2.
///
/// Its lower edge is on the bone "Root" and its upper edge on "Tip", at (0, 2, 0). Over one second the clip "Wave"
/// moves "Tip" 2 units towards the engine's +x and turns it by a yaw of 90 degrees. `from` is replaced by `to` in
/// the file's JSON, to damage it.
std::string FlagGlb(const std::string& from = {}, const std::string& to = {});

/// The same, with each change made in turn.
std::string FlagGlb(const std::vector<std::pair<std::string, std::string>>& changes);

}  // namespace Testing
