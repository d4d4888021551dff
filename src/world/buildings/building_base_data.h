#pragma once

#include <string_view>

namespace Engine {
class Json;
}

namespace Tarnwick {

/// The base of the save record of a place that can be bought.
class BuildingBaseData {
public:
    static constexpr std::string_view KEY_IS_PURCHASED = "is_purchased";
    static constexpr std::string_view KEY_REMAINING_COST = "remain_cost";

    bool IsPurchased = false;
    int RemainingCost = 0;

    virtual ~BuildingBaseData() = default;

    Engine::Json Save() const;
    /// Reads the record; a missing member is false or 0. Always true.
    bool Init(const Engine::Json& node);

protected:
    /// A subclass writes and reads its own members here, after those of the base.
    virtual void OnSave([[maybe_unused]] Engine::Json& node) const {}
    virtual void OnLoad([[maybe_unused]] const Engine::Json& node) {}
};

}  // namespace Tarnwick
