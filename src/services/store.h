#pragma once

#include <string>

#include "services/provider.h"

namespace Services {

/// What only the app store knows: the prices in money, and the subscriptions that the player holds.
class Store {
public:
    static Store& Current();
    virtual ~Store() = default;

    /// In dollars and without the sign, such as "4.99"; none while the store has no price for that product id.
    virtual OptionalText PriceText(int productId) const = 0;

    /// Starts a subscription's term now.
    virtual void GrantSubscription(const std::string& productName) = 0;
    /// Whether its term is running.
    virtual bool IsSubscribed(const std::string& productName) const = 0;
};

}  // namespace Services
