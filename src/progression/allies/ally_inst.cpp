/*
 * Keeps one ally's id, level, experience and collected flag, and derives everything else from
 * table rows. Attach finds the row groups, after which DamageAt and UpgradeRow pick the row for a
 * level, so a level change alters damage, cost and required experience at once. Questions about
 * slots and currency go to the callbacks in Queries. Save and Load carry only the four own fields.
 */
#include "progression/allies/ally_inst.h"

#include <algorithm>

#include "data/records/skill_records.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "foundation/logging/log_printer.h"

namespace Tarnwick {

namespace {

constexpr Quillane::LogClassPrinter LOG("AllyInst", "#7fc8a9");

constexpr std::string_view KEY_ID = "a_id";
constexpr std::string_view KEY_LEVEL = "lv";
constexpr std::string_view KEY_EXP = "exp";
constexpr std::string_view KEY_IS_COLLECTED = "is_cltd";

}  // namespace

AllyInst::AllyInst(const AllyData& rawData, Queries queries) : _id(rawData.id) {
    Attach(rawData, std::move(queries));
}

// Keeps a pointer to the row instead of a copy, so the row must outlive the ally.
void AllyInst::Attach(const AllyData& rawData, Queries queries) {
    _rawData = &rawData;
    _queries = std::move(queries);

    _damageRows = AllyAttackDamageData::TryGetDataList(rawData.attack_damage_group);
    if (!_damageRows) {
        LOG.Error("Statics.AllyAttackDamageData에 group({0})이 유효하지 않습니다.", rawData.attack_damage_group);
        // The upgrade rows are not looked up in this case. On a new ally they stay null, so it
        // neither levels up nor counts as being at its last level.
        return;
    }
    _upgradeRows = AllyUpgradeData::TryGetDataList(rawData.upgrade_group);
    if (!_upgradeRows) LOG.Error("Statics.AllyUpgradeData에 group({0})이 유효하지 않습니다.", rawData.upgrade_group);
}

// Checks neither collection nor currency; the caller does both before calling.
bool AllyInst::TryLevelUp() {
    // The row test is needed because NeedUpgradeExp gives 0 without a row, which would make
    // IsFillExp true.
    if (!UpgradeRow() || !IsFillExp()) return false;
    // Must come before the level rises, since the cost is read from the current level's row. With
    // 12 experience and a cost of 10, level 1 becomes 2 and 2 experience remain.
    _exp -= NeedUpgradeExp();
    ++_level;
    return true;
}

void AllyInst::AddExp(int added) {
    _exp = Engine::Math::SaturatingAdd(_exp, added);
}

Engine::Json AllyInst::Save() const {
    Engine::Json entry;
    entry.Set(KEY_ID, _id).Set(KEY_LEVEL, _level).Set(KEY_EXP, _exp).Set(KEY_IS_COLLECTED, _isCollected);
    return entry;
}

void AllyInst::Load(const Engine::Json& entry, Queries queries) {
    _id = entry[KEY_ID].AsInt(_id);
    _level = entry[KEY_LEVEL].AsInt(_level);
    _exp = std::max(entry[KEY_EXP].AsInt(_exp), 0);
    _isCollected = entry[KEY_IS_COLLECTED].AsBool(_isCollected);

    if (const AllyData* rawData = AllyData::TryGetData(_id)) {
        Attach(*rawData, std::move(queries));
    } else {
        LOG.Error("_id({0})가 유효하지 않습니다.", _id);
    }
}

std::string AllyInst::Name() const {
    return _rawData ? _rawData->name : "";
}

Engine::Asset<Engine::Sprite> AllyInst::Thumbnail() const {
    return _rawData ? _rawData->Thumbnail() : nullptr;
}

bool AllyInst::IsEquipped() const {
    return _queries.isEquipped && _queries.isEquipped(_id);
}

bool AllyInst::IsEquippable() const {
    return _queries.isEquippable && _queries.isEquippable(_id);
}

bool AllyInst::IsUpgradable() const {
    return UpgradeRow() && IsFillExp() && _queries.isSatisfyCurrency &&
           _queries.isSatisfyCurrency(UpgradePriceType(), UpgradePrice());
}

// Without the first test, an ally whose upgrade group is missing would pass for one at its last
// level. With rows for levels 1 to 9, level 10 is the last.
bool AllyInst::IsMaxLevel() const {
    return _upgradeRows && !UpgradeRow();
}

EAllyRarityType AllyInst::RarityType() const {
    return _rawData ? _rawData->RarityType() : EAllyRarityType::Unknown;
}

int AllyInst::AddedAtkDmg() const {
    return DamageAt(Engine::Math::SaturatingAdd(_level, 1)) - AtkDmg();
}

// Level 1 asks for level 0. If the table has no such row the answer is 0, and PrevAddedAtkDmg is
// then the whole damage.
int AllyInst::PrevAtkDmg() const {
    return DamageAt(Engine::Math::SaturatingAdd(_level, -1));
}

int AllyInst::NeedUpgradeExp() const {
    const AllyUpgradeData* row = UpgradeRow();
    return row ? row->exp : 0;
}

ECurrencyType AllyInst::UpgradePriceType() const {
    const AllyUpgradeData* row = UpgradeRow();
    return row ? row->PriceType() : ECurrencyType::Unknown;
}

int AllyInst::UpgradePrice() const {
    const AllyUpgradeData* row = UpgradeRow();
    return row ? row->price : 0;
}

std::string AllyInst::AllyDesc() const {
    return _rawData ? _rawData->description : "";
}

std::string AllyInst::SkillDesc() const {
    if (!_rawData) return "";
    std::string lines;
    for (const int skillID : _rawData->SkillList()) {
        const SkillData* skill = SkillData::TryGetData(skillID);
        if (!skill) {
            LOG.Error("SkillData({0})가 존재하지 않습니다.", skillID);
            // One unknown skill discards the lines already gathered, so a partial list is not
            // returned.
            return "";
        }
        lines += "* " + skill->description + '\n';
    }
    return lines;
}

// Fractions are cut before levels are compared: 10.6 and 12.4 become 10 and 12, so AddedAtkDmg
// reports 2.
int AllyInst::DamageAt(int level) const {
    const auto* row = _damageRows ? _damageRows->TryGet(level) : nullptr;
    return row ? Engine::Math::TruncateToInt((*row)->attack_damage) : 0;
}

// The row for level 3 holds the cost of going from 3 to 4. TryGet yields a pointer to the stored
// row pointer, hence the second dereference.
const AllyUpgradeData* AllyInst::UpgradeRow() const {
    const auto* row = _upgradeRows ? _upgradeRows->TryGet(_level) : nullptr;
    return row ? *row : nullptr;
}

}  // namespace Tarnwick
