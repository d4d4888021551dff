/*
 * Delivers the device's country as an HTTP reply either way: from a real request when the settings
 * give an address, otherwise from a made-up status 200 reply, so that callers handle both alike.
 */
#include "app/device/country_lookup.h"

#include "app/service_settings.h"
#include "engine/platform/device.h"

namespace Quillane::CountryLookup {

using namespace Engine;

std::string Url() {
    return ServiceSettings::Endpoint(ServiceSettings::Current().geolocationUrl, "country");
}

Routine Co_Fetch(std::function<void(const HttpResponse&)> done) {
    if (Url().empty()) {
        co_await NextFrame();
        const std::string country = Device::LocaleCountry();
        co_return done({.status = 200, .body = country.empty() ? "US" : country});
    }
    const HttpCall call = Http::Send(HttpRequest::Get(Url()));
    while (!call.IsDone()) co_await NextFrame();
    done(call.Response());
}

}  // namespace Quillane::CountryLookup
