#pragma once

#include <functional>

namespace Services {

/// The social network, which only wants to know that the app is in use.
class Social {
public:
    static Social& Current();
    virtual ~Social() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onInitialized) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
};

}  // namespace Services
