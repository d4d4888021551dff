#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum.h"

namespace Services {

enum class EConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
ENGINE_ENUM(EConsentStatus, Unknown, NotRequired, Required, Obtained)

/// Where a test device pretends to be.
enum class EDebugGeography { Disabled, EEA };
ENGINE_ENUM(EDebugGeography, Disabled, EEA)

struct ConsentError {
    std::string message;
};

struct ConsentRequest {
    bool tagForUnderAgeOfConsent = false;
    EDebugGeography geography = EDebugGeography::Disabled;
    std::vector<std::string> testDeviceIds;
};

using ConsentCallback = std::function<void(const std::optional<ConsentError>&)>;

/// The dialog that asks for consent.
class ConsentForm {
public:
    virtual ~ConsentForm() = default;

    virtual void Show(ConsentCallback onDismissed) = 0;
};

/// Knows whether the player must be asked for consent, and keeps the answer. Callbacks come on the main thread,
/// possibly inside the call.
class Consent {
public:
    /// Receives either a form or an error.
    using FormCallback = std::function<void(std::shared_ptr<ConsentForm>, const std::optional<ConsentError>&)>;

    static Consent& Current();
    virtual ~Consent() = default;

    /// Forgets the stored answer.
    virtual void Reset() = 0;
    virtual void Update(const ConsentRequest& request, ConsentCallback onUpdated) = 0;
    virtual EConsentStatus Status() const = 0;
    virtual void LoadForm(FormCallback onLoaded) = 0;
};

}  // namespace Services
