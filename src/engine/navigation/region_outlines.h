#pragma once

struct rcCompactHeightfield;
struct rcContourSet;

namespace Engine {

/// Traces the outline of each region of a baked heightfield and simplifies it to within `maxError` cells, holes
/// merged into their outlines: the step between regions and polygons.
///
/// It is our own so that the few float comparisons in it round alike on every processor.
bool BuildRegionOutlines(const rcCompactHeightfield& field, float maxError, rcContourSet& outlines);

}  // namespace Engine
