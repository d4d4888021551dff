#include "app/shell/development_pings.h"

#include "app/service_settings.h"
#include "engine/core/application.h"
#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"

namespace Quillane::DevelopmentPings {

using namespace Engine;

constexpr double TESTED_SECONDS = 600.0;

void Send(std::string_view folder) {
    // The database allows no "." in a key.
    const std::string path =
        Text::Format("{0}{1}/{2}/{3}.json", folder, Text::Replace(Application::Identifier(), ".", "_"),
                     Device::IsAndroid() ? "aos" : "ios", Text::Replace(Application::Version(), ".", "_"));
    Http::Send(HttpRequest::Put(ServiceSettings::Endpoint(ServiceSettings::Current().realtimeDatabaseUrl, path), "1"));
}

Routine Co_SendPlayTime() {
    co_await Seconds(TESTED_SECONDS);
    Send("test_log/");
}

}  // namespace Quillane::DevelopmentPings
