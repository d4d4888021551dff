#pragma once

namespace Tarnwick {

/// A character's plain record of numbers. Each kind of character overrides those that it has.
class CharacterStatData {
public:
    virtual ~CharacterStatData() = default;

    virtual bool IsAttackable() const { return false; }
    virtual int HP() const { return _hp; }
    virtual int MaxHP() const { return 0; }
    virtual float Damage_Min() const { return 0.0f; }
    virtual float Damage_Max() const { return 0.0f; }
    virtual int Damage() const { return 0; }
    virtual float Range() const { return 0.0f; }
    virtual float MoveSpeed() const { return 0.0f; }
    virtual float Radius() const { return 0.0f; }
    virtual float AttackSpeed() const { return _attackSpeed; }
    virtual float CriticalChance() const { return _criticalChance; }
    /// Back to `MaxHP`.
    virtual void RestoreHP() { _hp = MaxHP(); }

    bool IsDie() const { return HP() <= 0; }
    float Percent() const { return static_cast<float>(HP()) / static_cast<float>(MaxHP()); }

    // These two ignore the sign of their argument.
    void Cal_HP_ByDamage(int damage);
    void Cal_HP_ByRecovery(int recovery);
    /// Capped by `_maxHp`, not by an override of `MaxHP`.
    void RestoreHP(int value);
    void SetAttackSpeed(float value);
    void SetMoveSpeed(float value) { _moveSpeed = value; }

protected:
    bool _isAttackable = true;
    int _hp = 10;
    int _maxHp = 10;
    float _range = 1.0f;
    float _radius = 1.0f;
    float _moveSpeed = 6.0f;
    float _attackSpeed = 1.0f;
    float _criticalChance = 0.0f;
};

}  // namespace Tarnwick
