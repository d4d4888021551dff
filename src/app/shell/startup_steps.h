#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/routine.h"
#include "services/attribution.h"

/// The steps of the start-up, in the order in which `App` takes them. No outside service can hold one up for good.
namespace Quillane::StartupSteps {

/// Starts the session and device tracking.
void InitSessionManager();

/// Starts the attribution service, if the build has a token for it.
void InitAdjust();
/// The five numbers of a text such as "(1, 2, 3, 4, 5)".
std::optional<Services::AppSecret> ParseAppSecret(std::string_view text);

/// Starts the social service, once.
void InitFacebook();

/// Loads the tables; afterwards `DataBase::Initialized` tells whether that worked.
Engine::Routine Co_InitStatics();

void InitAudioManager();
void InitAnalytics();
Engine::Routine Co_InitAdManager();
void SetAdvertiserTrackingEnabled(bool enabled);
void UpdateRemoteConfigWithGameAnalytics();

/// Waits at most 5 seconds for the remote configuration. One that comes later is still applied.
Engine::Routine Co_UpdateRemoteConfigWithByteBrew();

Engine::Routine Co_InitMobileNotification();

/// Waits at most 15 seconds for the app-analytics service's dependency check.
Engine::Routine InitFirebase();

}  // namespace Quillane::StartupSteps
