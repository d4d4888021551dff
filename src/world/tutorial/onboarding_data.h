#pragma once

#include "world/tutorial/onboarding_type.h"

namespace Tarnwick {

/// The tutorial's save file.
class OnboardingData {
public:
    static constexpr const char* FILE_NAME = "OnboardingdData";

    bool IsOnboardingDone() const { return _isOnboardingDone; }
    void SetIsOnboardingDone(bool isDone) { _isOnboardingDone = isDone; }
    EOnboardingType OnboardingType() const { return _onboardingType; }
    void SetOnboardingType(EOnboardingType type) { _onboardingType = type; }

    void Save() const;
    /// False, changing nothing, when there is no readable file.
    bool TryLoad();

private:
    bool _isOnboardingDone = false;
    EOnboardingType _onboardingType = EOnboardingType::Unknown;
};

}  // namespace Tarnwick
