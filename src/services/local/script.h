#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

namespace Services {

/// Tells the stand-ins how to behave. It starts from `services/settings.json` in the data folder, which may be missing:
///
///     {"remoteConfig": {"IS_ON": "0"},
///      "outcomes": {"Rewarded.show": ["closed-early", "display-failure"], "Interstitial.load": "no-fill"}}
///
/// A list of outcomes is used up one by one; a single text holds for good. `docs/services.md` lists them.
class Script {
public:
    /// The outcome that every request knows: no answer at all.
    static constexpr const char* SILENT = "silent";

    static Script& Current();

    Script();

    /// The outcome of one more request of this kind; empty when all is to go well.
    std::string Next(const std::string& request);

    /// Scripts one request, after those that are scripted already.
    void Queue(const std::string& request, std::string outcome);

    /// Scripts every request for which nothing is queued.
    void Always(const std::string& request, std::string outcome);

    std::optional<std::string> RemoteValue(const std::string& key) const;
    void SetRemoteValue(const std::string& key, std::string value);

private:
    struct Outcomes {
        std::deque<std::string> queued;
        std::string otherwise;
    };

    std::map<std::string, Outcomes> _outcomes;
    std::map<std::string, std::string> _remoteValues;
};

}  // namespace Services
