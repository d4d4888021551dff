#pragma once

namespace Quillane {

// Notes on a component's fields for an authoring tool to show. They change nothing while the game runs.

/// The range of each component of a float vector.
struct RangeVectorAttribute {
    float minX;
    float maxX;
    float minY = 0.0f;
    float maxY = 0.0f;
    float minZ = 0.0f;
    float maxZ = 0.0f;
    float minW = 0.0f;
    float maxW = 0.0f;
};

/// The range of each component of an integer vector.
struct RangeVectorIntAttribute {
    int minX;
    int maxX;
    int minY = 0;
    int maxY = 0;
    int minZ = 0;
    int maxZ = 0;
};

/// The least value of each component of a float vector.
struct MinVectorAttribute {
    float minX;
    float minY = 0.0f;
    float minZ = 0.0f;
    float minW = 0.0f;
};

/// The least value of each component of an integer vector.
struct MinVectorIntAttribute {
    int minX;
    int minY = 0;
    int minZ = 0;
    int minW = 0;
};

/// A field that is shown but not edited.
struct ReadOnlyAttribute {
    const bool RuntimeOnly = false;  ///< Locked only while the game runs.
};

}  // namespace Quillane
