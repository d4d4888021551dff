#pragma once

#include <memory>

namespace Engine {

/// A short tap of a fixed feel.
enum class EHapticPreset { LightImpact, MediumImpact, SoftImpact };

/// One steady buzz of the motor.
struct Vibration {
    float intensity = 0.0f;  ///< 0 to 1.
    float sharpness = 0.0f;  ///< 0 is a dull rumble, 1 a crisp click.
    float duration = 0.0f;   ///< Seconds.

    bool operator==(const Vibration&) const = default;
};

/// A device's vibration motor.
class HapticMotor {
public:
    virtual ~HapticMotor() = default;

    /// Replaces whatever is playing.
    virtual void Play(const Vibration& vibration) = 0;
    virtual void Stop() = 0;
};

/// Plays vibrations on the attached motor. A desktop has none, so there every call is silent.
class Haptics {
public:
    static void Attach(std::shared_ptr<HapticMotor> motor);

    /// The vibration that a preset stands for.
    static Vibration VibrationOf(EHapticPreset preset);

    static void PlayPreset(EHapticPreset preset);
    static void PlayConstant(float intensity, float sharpness, float duration);
    static void Stop();
};

}  // namespace Engine
