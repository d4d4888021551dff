#pragma once

#include <functional>
#include <map>

#include "data/kinds/currency_type.h"

namespace Tarnwick {

/// How much of one currency the dinosaur carries.
class ISubCargo {
public:
    virtual ~ISubCargo() = default;

    virtual ECurrencyType CurrencyType() const = 0;
    virtual int Amount() const = 0;
    virtual int Capacity() const = 0;
    /// The amount over the capacity; above 1 when the capacity has shrunk under the load.
    virtual float Percent() const = 0;
    virtual bool IsFull() const = 0;
};

/// One carried currency. It reports every write and limits none.
class SubCargo final : public ISubCargo {
public:
    using ChangeCallback = std::function<void(const ISubCargo&)>;
    using CapacityGetter = std::function<int(ECurrencyType)>;

    SubCargo(ECurrencyType currencyType, ChangeCallback evtChangeAmount, CapacityGetter evtGetCapacity);

    ECurrencyType CurrencyType() const override { return _currencyType; }
    int Amount() const override { return _amount; }
    int Capacity() const override;
    float Percent() const override;
    bool IsFull() const override { return _amount >= Capacity(); }

    void SetAmount(int amount);
    void AddAmount(int addedAmount);
    void Clear() { SetAmount(0); }

private:
    ChangeCallback _evtChangeAmount;
    CapacityGetter _evtGetCapacity;
    ECurrencyType _currencyType = ECurrencyType::Unknown;
    int _amount = 0;
};

/// All that the dinosaur carries. A currency that cannot be carried reads as -1, or null, and ignores writes.
class ICargo {
public:
    virtual ~ICargo() = default;

    virtual int GetAmount(ECurrencyType type) const = 0;
    virtual int GetCapacity(ECurrencyType type) const = 0;
    virtual float GetPercent(ECurrencyType type) const = 0;
    virtual const ISubCargo* GetSubCargo(ECurrencyType type) const = 0;
    virtual void ClearCargo(ECurrencyType type) = 0;
};

/// Meat, amber and gems.
class Cargo final : public ICargo {
public:
    Cargo(const SubCargo::ChangeCallback& evtChangeAmount, const SubCargo::CapacityGetter& evtGetCapacity);

    int GetAmount(ECurrencyType type) const override;
    int GetCapacity(ECurrencyType type) const override;
    float GetPercent(ECurrencyType type) const override;
    const ISubCargo* GetSubCargo(ECurrencyType type) const override;
    void ClearCargo(ECurrencyType type) override { SetAmount(type, 0); }

    void SetAmount(ECurrencyType type, int amount);
    void AddAmount(ECurrencyType type, int addedAmount);

private:
    std::map<ECurrencyType, SubCargo> _subCargoDict;
};

}  // namespace Tarnwick
