#pragma once

#include <string>

namespace Tarnwick {

class ShopPityData;

/// Counts purchases of an egg towards a better one.
class IShopPityData {
public:
    virtual ~IShopPityData() = default;

    virtual const std::string& Desc() const = 0;
    virtual int RequiredCount() const = 0;
    /// Purchases still needed.
    virtual int RestOfPity() const = 0;
    /// Rewards earned and not yet claimed.
    virtual int RewardCount() const = 0;
    /// True while the count stands exactly at a multiple of the required one.
    virtual bool CanPity() const = 0;
    /// The id of the better egg.
    virtual int GachaRewardId() const = 0;

    /// Counts one purchase.
    virtual void UpdatePityCount() = 0;
    /// Takes one reward's worth off the count.
    virtual void ClaimReward() = 0;
};

/// The counter of one `ShopPityData` row. Every change goes to the preferences at once.
class ShopProductPityInst final : public IShopPityData {
public:
    explicit ShopProductPityInst(const ShopPityData& rawData) : _rawData(rawData) {}

    int Id() const;
    int CountOfPity() const { return _countOfPity; }
    void Load();
    void Save() const;

    const std::string& Desc() const override;
    int RequiredCount() const override;
    int RestOfPity() const override;
    int RewardCount() const override;
    bool CanPity() const override;
    int GachaRewardId() const override;
    void UpdatePityCount() override;
    void ClaimReward() override;

private:
    std::string PreferenceKey() const;

    const ShopPityData& _rawData;
    int _countOfPity = 0;
};

}  // namespace Tarnwick
