#pragma once

#include <optional>

namespace Engine::Gl {

/// How many threads a rasteriser that runs on the processor draws with. Left to itself, such a driver starts one
/// thread for each core, and each of them wakes and syncs for every frame: on a picture the size of a phone's screen,
/// past a few threads they add processor time, not speed. A driver that draws on a graphics card ignores all this.
class RasterThreads {
public:
    /// The count for drawing `pixels` a frame on a machine that can run `cores` threads at once. Zero means none of
    /// the rasteriser's own: the thread that draws rasterises too, which is the best a single core can do.
    static int For(long pixels, int cores);

    /// Asks the driver for that count before it starts, unless the user has asked for one of their own, and returns
    /// the count that stands; nothing when the user's is not a number. Only the first context of a process heeds it.
    static std::optional<int> Limit(long pixels);
};

}  // namespace Engine::Gl
