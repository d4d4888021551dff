#pragma once

#include <functional>
#include <string>

#include "engine/core/enum.h"
#include "engine/core/ordered_map.h"
#include "services/provider.h"

namespace Services {

enum class ELiveOpsProgress { Started, Completed, Failed };
ENGINE_ENUM(ELiveOpsProgress, Started, Completed, Failed)

enum class ELiveOpsAdType { Interstitial, Reward };
ENGINE_ENUM(ELiveOpsAdType, Interstitial, Reward)

using LiveOpsParameters = Engine::OrderedMap<std::string, OptionalText>;

/// Hands out the remote configuration and collects events to judge it by. Events are accepted before `Init`, too.
class LiveOps {
public:
    static LiveOps& Current();
    virtual ~LiveOps() = default;

    virtual void Init() = 0;
    virtual bool IsInitialized() const = 0;

    /// The handler runs on the main thread after each update of the remote values, which may be late or repeated.
    virtual void OnRemoteConfigsUpdated(std::function<void()> handler) = 0;
    virtual std::string RemoteValue(const std::string& key, const std::string& fallback) const = 0;

    virtual void CustomEvent(const std::string& name, const LiveOpsParameters& parameters) = 0;
    virtual void ProgressionEvent(ELiveOpsProgress status, const std::string& environment, const std::string& stage,
                                  const OptionalText& value) = 0;
    virtual void AdEvent(ELiveOpsAdType type, const OptionalText& location) = 0;
    virtual void PurchaseEvent(const std::string& store, const std::string& currency, float amount,
                               const std::string& itemId, const std::string& category) = 0;
};

}  // namespace Services
