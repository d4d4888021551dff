/*
 * Sends vibrations to one motor held in global state; presets and constant buzzes both go through
 * the local Play, and with no motor attached nothing happens.
 */
#include "engine/platform/haptics.h"

#include "engine/core/global.h"

namespace Engine {
namespace {

struct HapticState {
    std::shared_ptr<HapticMotor> motor;
};

void Play(const Vibration& vibration) {
    if (const auto& motor = Global<HapticState>().motor) {
        motor->Play(vibration);
    }
}

}  // namespace

// Replaces the motor attached before; attaching null makes later calls silent again.
void Haptics::Attach(std::shared_ptr<HapticMotor> motor) {
    Global<HapticState>().motor = std::move(motor);
}

Vibration Haptics::VibrationOf(EHapticPreset preset) {
    switch (preset) {
        // Light and soft share an intensity of 0.2 and differ in sharpness and length.
        case EHapticPreset::LightImpact: return {.intensity = 0.2f, .sharpness = 0.8f, .duration = 0.04f};
        case EHapticPreset::MediumImpact: return {.intensity = 0.5f, .sharpness = 0.6f, .duration = 0.08f};
        case EHapticPreset::SoftImpact: return {.intensity = 0.2f, .sharpness = 0.1f, .duration = 0.15f};
    }
    // Reached only by a value outside the enumeration, which gives a vibration of zero length.
    return {};
}

void Haptics::PlayPreset(EHapticPreset preset) {
    Play(VibrationOf(preset));
}

void Haptics::PlayConstant(float intensity, float sharpness, float duration) {
    Play({.intensity = intensity, .sharpness = sharpness, .duration = duration});
}

void Haptics::Stop() {
    if (const auto& motor = Global<HapticState>().motor) {
        motor->Stop();
    }
}

}  // namespace Engine
