#pragma once

#include "data/records/shop_records.h"
#include "shop/catalogue/shop_product.h"

namespace Tarnwick {

/// A `ShopCostData` row with its two times, which go to the preferences as they change.
class ShopProductCostInst final : public IShopCostData {
public:
    /// Loads the times. A cost that was never used is out of its cooldown, and its first window starts now.
    explicit ShopProductCostInst(const ShopCostData& rawData);

    int Id() const override { return _rawData->id; }
    int GroupId() const override { return _rawData->group_id; }
    int Order() const override { return _rawData->order; }
    ECurrencyType CurrencyTypeEnum() const override { return _rawData->CurrencyTypeEnum(); }
    int CurrencyValue() const override { return _rawData->cost_value; }
    EShopCostExposeStyle CostExposeStyleEnum() const override { return _rawData->CostExposeStyleEnum(); }
    bool UseCooldown() const override { return _rawData->use_cooldown; }
    int CooldownSeconds() const override { return _rawData->cooldown_interval; }
    int ExposeValue() const override { return _rawData->expose_value; }
    Engine::DateTime LastUsed() const override { return _lastUsed; }
    Engine::DateTime LastStartExpose() const override { return _lastStartExpose; }
    int FakeOffPercent() const override { return _rawData->fake_off_percent; }

    void UpdateLastUse() override;
    void UpdateLastExpose() override;

private:
    std::string LastUsedKey() const;
    std::string LastExposeKey() const;

    const ShopCostData* _rawData;
    Engine::DateTime _lastUsed;
    Engine::DateTime _lastStartExpose = Engine::WallClock::Now();
};

}  // namespace Tarnwick
