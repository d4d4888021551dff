/*
 * Carries the placement and fading settings of a sound over to a source. `ApplyOption` writes
 * every setting, so a reused source keeps none of these from its previous sound.
 */
#include "data/audio/play_option_3d.h"

#include <algorithm>

#include "engine/scene/transform.h"

namespace Quillane {

namespace {

constexpr float MAX_DOPPLER_LEVEL = 5.0f;
constexpr int MAX_SPREAD = 360;
constexpr float SAME_PLACE = 1e-5f;

}  // namespace

PlayOption3D PlayOption3D::GenerateDefaultOption() {
    // Fields not named here keep their declared values, so the blend stays 0.
    return {.DopplerLevel = 1.0f, .MinDistance = 1.0f, .MaxDistance = 500.0f};
}

bool PlayOption3D::ApplyOption(Engine::AudioSource* source) const {
    if (!source) return false;
    source->GetTransform().SetPosition(WorldPosition);
    source->SetSpatialBlend(SpatialBlend);
    // Out-of-range values are pulled in rather than refused: a level of 7 becomes 5, and a spread
    // of -10 becomes 0.
    source->SetDopplerLevel(std::clamp(DopplerLevel, 0.0f, MAX_DOPPLER_LEVEL));
    source->SetSpread(static_cast<float>(std::clamp(Spread, 0, MAX_SPREAD)));
    source->SetRolloffMode(RolloffMode);
    source->SetMinDistance(MinDistance);
    source->SetMaxDistance(MaxDistance);
    return true;
}

bool PlayOption3D::operator==(const PlayOption3D& other) const {
    // Only the position has a tolerance; the other fields must match exactly.
    return glm::distance(WorldPosition, other.WorldPosition) < SAME_PLACE && SpatialBlend == other.SpatialBlend &&
           DopplerLevel == other.DopplerLevel && Spread == other.Spread && RolloffMode == other.RolloffMode &&
           MinDistance == other.MinDistance && MaxDistance == other.MaxDistance;
}

}  // namespace Quillane
