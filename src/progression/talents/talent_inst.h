#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/kinds/talent_type.h"
#include "engine/scene/asset.h"

namespace Engine {
class Json;
class Sprite;
}  // namespace Engine

namespace Tarnwick {

class TalentData;
class TalentTypeData;

/// What came of trying to buy a talent.
enum class ETalentOpenResult : int {
    Unknown = -1,
    Success = 0,
    NotAccessible = 10,
    AlreadyOpen = 20,
    NotEnoughCurrency = 30,
    FailLoadRV = 100,
    NotEnoughRV = 101,  ///< The video counted, but the talent takes more.
};
ENGINE_ENUM(ETalentOpenResult, Unknown, Success, NotAccessible, AlreadyOpen, NotEnoughCurrency, FailLoadRV, NotEnoughRV)

/// Tries to buy the talent with that id. After a video the result comes later.
using TalentOpener = std::function<void(int id, std::function<void(ETalentOpenResult)> done)>;

/// One talent, as the screen sees it.
class ITalentInst {
public:
    virtual ~ITalentInst() = default;

    virtual int ID() const = 0;
    virtual std::string TalentName() const = 0;
    virtual std::string Description() const = 0;
    virtual ETalentGrade GradeType() const = 0;
    virtual ETalent Type() const = 0;
    virtual ETalentUnit UnitType() const = 0;
    /// A percentage is a whole number.
    virtual int Value() const = 0;
    virtual ETalentCost CostType() const = 0;
    virtual int CostValue() const = 0;
    virtual int PaiedCostValue() const = 0;
    virtual int NeedLevel() const = 0;
    /// The step within the level.
    virtual int Order() const = 0;
    /// The player has the level, and the whole step before it is open.
    virtual bool IsAccessible() const = 0;
    /// The price can be paid now.
    virtual bool IsCostable() const = 0;
    virtual bool IsOpen() const = 0;
    virtual Engine::Asset<Engine::Sprite> Icon() const = 0;
};

/// The talents of one grade that share a level and an order, by id.
using TalentStep = std::vector<const ITalentInst*>;
/// The steps of one grade, from the first to the last.
using TalentChain = std::map<int, TalentStep>;
using TalentChains = std::map<ETalentGrade, TalentChain>;

/// What has been paid for a talent, joined to its table rows and its place in the chain.
class TalentInst final : public ITalentInst {
public:
    static constexpr std::string_view KEY_COST_PAIED_VALUE = "paied_value";

    using CostCheck = std::function<bool(ETalentCost type, int value)>;
    using LevelCheck = std::function<bool(int needLevel)>;

    TalentInst(const TalentData& rawData, const TalentTypeData* typeRawData, CostCheck onCheckCost,
               LevelCheck onCheckLevel);

    void SetPrevList(TalentStep step) { prevList = std::move(step); }
    /// The total paid stays within the price.
    void Pay(int amount);
    /// What one payment adds: the whole price in a currency, one for a video, none for a price of no known kind.
    int AmountPerPayment() const;

    Engine::Json Save() const;
    void Load(const Engine::Json& entry);

    int ID() const override;
    std::string TalentName() const override;
    std::string Description() const override;
    ETalentGrade GradeType() const override;
    ETalent Type() const override;
    ETalentUnit UnitType() const override;
    int Value() const override;
    ETalentCost CostType() const override;
    int CostValue() const override;
    int PaiedCostValue() const override { return paiedCostValue; }
    int NeedLevel() const override;
    int Order() const override;
    bool IsAccessible() const override;
    bool IsCostable() const override { return onCheckCost(CostType(), CostValue()); }
    bool IsOpen() const override { return paiedCostValue >= CostValue(); }
    Engine::Asset<Engine::Sprite> Icon() const override;

private:
    const TalentData* rawData;
    const TalentTypeData* typeRawData;
    int paiedCostValue = 0;
    CostCheck onCheckCost;
    LevelCheck onCheckLevel;
    TalentStep prevList;
};

}  // namespace Tarnwick
