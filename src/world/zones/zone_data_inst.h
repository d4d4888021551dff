#pragma once

#include <string>

namespace Tarnwick {

class ZoneData;

/// What the tables say about a zone.
class IZoneData {
public:
    virtual ~IZoneData() = default;

    virtual std::string Name() const = 0;
    virtual int UnlockLevel() const = 0;
    /// The level from which the zone is shown while it is still locked.
    virtual int ExposeLevel() const = 0;
};

/// The row of one zone. Without a row the name is empty and both levels are -1.
class ZoneDataInst final : public IZoneData {
public:
    ZoneDataInst() = default;
    explicit ZoneDataInst(int id);

    std::string Name() const override;
    int UnlockLevel() const override;
    int ExposeLevel() const override;

    /// Null when the table lacks the zone.
    const ZoneData* Row() const { return _row; }

private:
    const ZoneData* _row = nullptr;
};

}  // namespace Tarnwick
