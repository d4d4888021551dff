/*
 * Holds the scripted outcomes and remote values, filled from the settings file at construction and
 * changeable through the setters. Next serves a request's queued outcomes in order, then its
 * standing one.
 */
#include "services/local/script.h"

#include <fmt/format.h>

#include <optional>

#include "engine/core/application.h"
#include "engine/core/files.h"
#include "engine/core/global.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace Services {

Script& Script::Current() {
    return Engine::Global<Script>();
}

Script::Script() {
    const std::filesystem::path path = Engine::Application::Options().dataDir / "services" / "settings.json";
    const std::optional<std::string> text = Engine::Files::Read(path);
    // Without the file both maps stay empty, so Next returns an empty text for requests not
    // scripted later.
    if (!text) {
        return;
    }
    std::string error;
    const Engine::Json settings = Engine::Json::Parse(*text, &error);
    if (!settings) {
        Engine::Log::Warning(fmt::format("{} is ignored: {}", path.string(), error));
    }

    for (const auto& [key, value] : settings["remoteConfig"].Members()) {
        SetRemoteValue(key, value.AsText());
    }
    for (const auto& [request, outcomes] : settings["outcomes"].Members()) {
        Always(request, outcomes.AsText());
        for (const Engine::Json& outcome : outcomes.Items()) {
            Queue(request, outcome.AsText());
        }
    }
}

std::string Script::Next(const std::string& request) {
    // The lookup creates an entry for a request seen for the first time, whose empty standing
    // outcome is then returned.
    Outcomes& outcomes = _outcomes[request];
    if (outcomes.queued.empty()) {
        return outcomes.otherwise;
    }
    // Each queued outcome serves one call: with "closed-early" and "display-failure" queued, the
    // third call gets the standing outcome.
    std::string next = std::move(outcomes.queued.front());
    outcomes.queued.pop_front();
    return next;
}

void Script::Queue(const std::string& request, std::string outcome) {
    _outcomes[request].queued.push_back(std::move(outcome));
}

void Script::Always(const std::string& request, std::string outcome) {
    _outcomes[request].otherwise = std::move(outcome);
}

std::optional<std::string> Script::RemoteValue(const std::string& key) const {
    const auto found = _remoteValues.find(key);
    // No value and an empty value differ: LocalLiveOps falls back only on the first.
    return found == _remoteValues.end() ? std::nullopt : std::optional(found->second);
}

void Script::SetRemoteValue(const std::string& key, std::string value) {
    _remoteValues[key] = std::move(value);
}

}  // namespace Services
