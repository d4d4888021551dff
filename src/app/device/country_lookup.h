#pragma once

#include <functional>
#include <string>

#include "engine/platform/http.h"
#include "engine/scene/routine.h"

/// Asks the geolocation service which country the device is in. The body of a good reply is a two-letter code.
namespace Quillane::CountryLookup {

/// Empty when the build has no such service.
std::string Url();

/// Calls `done` in a later frame, with the service's reply. Without an address the reply is the country of the
/// device's locale, or else "US".
Engine::Routine Co_Fetch(std::function<void(const Engine::HttpResponse&)> done);

}  // namespace Quillane::CountryLookup
