#pragma once

#include <functional>
#include <string>

#include "data/records/ally_records.h"

namespace Engine {
class Json;
}

namespace Tarnwick {

/// One ally of the collection, owned or not, as everyone but the `AllyManagementManager` sees it.
class IAllyInst {
public:
    virtual ~IAllyInst() = default;

    virtual int ID() const = 0;
    virtual std::string Name() const = 0;
    virtual Engine::Asset<Engine::Sprite> Thumbnail() const = 0;
    virtual int Level() const = 0;
    /// The cards gathered towards the next level.
    virtual int Exp() const = 0;
    virtual bool IsCollected() const = 0;
    virtual bool IsEquipped() const = 0;
    /// Collected, and some slot is unlocked, free or not.
    virtual bool IsEquippable() const = 0;
    virtual bool IsFillExp() const = 0;
    /// It has the experience for its next level, and the wallet has the price.
    virtual bool IsUpgradable() const = 0;
    virtual bool IsMaxLevel() const = 0;
    virtual EAllyRarityType RarityType() const = 0;
    virtual int AtkDmg() const = 0;
    /// What the next level adds.
    virtual int AddedAtkDmg() const = 0;
    virtual int PrevAtkDmg() const = 0;
    /// What the last level added.
    virtual int PrevAddedAtkDmg() const = 0;
    /// The whole experience that this level takes, however much has been gathered; 0 at the last level.
    virtual int NeedUpgradeExp() const = 0;
    virtual ECurrencyType UpgradePriceType() const = 0;
    virtual int UpgradePrice() const = 0;
    virtual std::string AllyDesc() const = 0;
    /// One line for each skill.
    virtual std::string SkillDesc() const = 0;
};

/// An ally's saved progress, joined to its table rows.
class AllyInst final : public IAllyInst {
public:
    /// What an ally cannot know by itself. An absent answer counts as no.
    struct Queries {
        std::function<bool(int allyID)> isEquipped;
        std::function<bool(int allyID)> isEquippable;
        std::function<bool(ECurrencyType type, int price)> isSatisfyCurrency;
    };

    AllyInst() = default;
    AllyInst(const AllyData& rawData, Queries queries);

    /// Raises one level; the surplus experience carries over.
    bool TryLevelUp();
    void Collect() { _isCollected = true; }
    void AddExp(int added);

    Engine::Json Save() const;
    /// An ally whose row has left the table keeps its progress, in case the row comes back.
    void Load(const Engine::Json& entry, Queries queries);

    int ID() const override { return _id; }
    std::string Name() const override;
    Engine::Asset<Engine::Sprite> Thumbnail() const override;
    int Level() const override { return _level; }
    int Exp() const override { return _exp; }
    bool IsCollected() const override { return _isCollected; }
    bool IsEquipped() const override;
    bool IsEquippable() const override;
    bool IsFillExp() const override { return _exp >= NeedUpgradeExp(); }
    bool IsUpgradable() const override;
    bool IsMaxLevel() const override;
    EAllyRarityType RarityType() const override;
    int AtkDmg() const override { return DamageAt(_level); }
    int AddedAtkDmg() const override;
    int PrevAtkDmg() const override;
    int PrevAddedAtkDmg() const override { return AtkDmg() - PrevAtkDmg(); }
    int NeedUpgradeExp() const override;
    ECurrencyType UpgradePriceType() const override;
    int UpgradePrice() const override;
    std::string AllyDesc() const override;
    std::string SkillDesc() const override;

private:
    void Attach(const AllyData& rawData, Queries queries);
    int DamageAt(int level) const;
    const AllyUpgradeData* UpgradeRow() const;

    const AllyData* _rawData = nullptr;
    const AllyAttackDamageData::ByLevel* _damageRows = nullptr;
    const AllyUpgradeData::ByLevel* _upgradeRows = nullptr;
    int _id = -1;
    int _level = 1;
    int _exp = 0;
    bool _isCollected = false;
    Queries _queries;
};

/// The collection by id, in the order in which it is saved and shown. Its allies never move.
using AllyDict = Engine::OrderedMap<int, AllyInst>;

}  // namespace Tarnwick
