#pragma once

#include <string>

namespace Services {

/// The marketplace in which advertisers bid for the game's ad slots.
class AdExchange {
public:
    static AdExchange& Current();
    virtual ~AdExchange() = default;

    /// The address of the game's page in the store, by which bidders know it.
    virtual void SetStoreUrl(const std::string& url) = 0;
};

}  // namespace Services
