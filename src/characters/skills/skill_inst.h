#pragma once

#include <functional>
#include <vector>

#include "characters/model/anim_data.h"
#include "characters/skills/skill_inst_data.h"
#include "data/kinds/skill_type.h"
#include "engine/core/ref.h"

namespace Engine {
class Transform;
}

namespace Tarnwick {

class AttackData;
class CharacterBase;
class ICharacter;
enum class EEffectType : int;

/// The ally through which a skill acts.
struct SkillOwner {
    int id = -1;
    Engine::Ref<CharacterBase> character;  ///< It also runs the skill's routines.
    /// Asked late, because an ally is given its player only after its skills.
    std::function<ICharacter*()> getPlayer;
    /// Starts or stops the skill's clip, whose kind the second argument sets.
    std::function<void(bool, const AnimData&)> onAnimSkill;
    std::function<Engine::Transform*(EEffectType)> onGetEffectTf;
};

/// One skill of one ally. It is cast when its cool-time is up and the ally is fighting within reach of its target, and
/// takes effect at the event of the skill's clip.
class SkillInst {
public:
    /// With a cool-time of 0 it is never cast.
    SkillInst(int id, SkillOwner owner, float cooltime);
    virtual ~SkillInst() = default;
    SkillInst(const SkillInst&) = delete;
    SkillInst& operator=(const SkillInst&) = delete;

    ESkillType SkillType() const { return static_cast<ESkillType>(_id); }
    int OwnerId() const { return _owner.id; }
    bool IsActive() const { return _isActive; }

    void SetActiveSkill(bool isActive);
    void OnUpdate();
    /// Takes effect. `attackData` comes holding the ally's damage, and the target may be gone.
    virtual void Cal_Skill(AttackData& attackData) = 0;
    /// The ally is leaving the field: takes back whatever would outlast it.
    virtual void Withdraw() {}

protected:
    virtual void OnStartSkill() {}
    /// Every frame in which no effect's duration is over.
    virtual void OnUpdateDuration() {}
    virtual void OnStopSkill() {}
    /// Every frame, once for each effect whose duration is over.
    virtual void OnDoneDuration() {}

    /// The effect in that place of the table, or null.
    SkillInstData* Effect(std::size_t index) { return index < _skillDatas.size() ? &_skillDatas[index] : nullptr; }
    const SkillOwner& Owner() const { return _owner; }
    void AnimateSkill(bool isPlay) const;

private:
    void UpdateCooltime();
    void UpdateDuration();

    int _id;
    SkillOwner _owner;
    float _maxCooltime;
    float _curCoolTime = 0.0f;
    bool _isActive = false;
    int _animTypeValue = -1;
    std::vector<SkillInstData> _skillDatas;
};

}  // namespace Tarnwick
