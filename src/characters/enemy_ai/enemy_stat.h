#pragma once

namespace Tarnwick {

/// The numbers of an enemy that its AI reads.
class IEnemyStat {
public:
    virtual ~IEnemyStat() = default;

    virtual float MoveSpeed() const = 0;
    virtual float AttackSpeed() const = 0;
    virtual float Range() const = 0;
    virtual float Radius() const = 0;
    /// Seconds from one ordinary attack to the next.
    virtual float AttackDelay() const = 0;
    /// Seconds from death to respawn.
    virtual float GenDelay() const = 0;
    virtual float DetectRange() const = 0;
    virtual bool IsDamaged() const = 0;
    /// Whether a countdown marks the respawn wait.
    virtual bool IsShowDelayTime() const = 0;
    virtual void RestoreHP() = 0;
    virtual void EmptyHP() = 0;
};

}  // namespace Tarnwick
