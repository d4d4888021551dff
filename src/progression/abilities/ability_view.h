#pragma once

#include <functional>

#include "data/kinds/ability_type.h"
#include "world/tutorial/onboarding_info.h"

namespace Tarnwick {

/// A popup that sells the abilities of one category.
class IAbilityView {
public:
    using BuyAction = std::function<void(EAbilityCategory category, EAbilityType type)>;

    virtual ~IAbilityView() = default;

    /// Builds the list, and leaves the popup hidden.
    virtual void Init(BuyAction onBuyUpgrade, std::function<void()> onBuyTier,
                      std::function<void()> onClickShopBtn) = 0;
    virtual void Release() = 0;
    /// A popup that is already open keeps its first callback.
    virtual void Show(std::function<void()> hideCallback) = 0;
    virtual void Hide() = 0;
    virtual void RefreshAll() = 0;
    /// The buy button of an ability.
    virtual OnboardingInfo Onboarding_GetListElementInfo(EAbilityType type) const = 0;
    virtual OnboardingInfo Onboarding_GetCloseBtnInfo() const = 0;
};

}  // namespace Tarnwick
