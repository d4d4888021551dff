#pragma once

namespace Engine {
class Transform;
}

namespace Tarnwick {

class AttackData;

/// What attackers and effects see of a character. Asking for its numbers initialises it if need be.
class ICharacter {
public:
    virtual ~ICharacter() = default;

    virtual bool IsDie() = 0;
    virtual Engine::Transform& GetTransform() const = 0;
    virtual float Radius() = 0;
    virtual float MoveSpeed() = 0;
    virtual ICharacter* Target() const = 0;
    /// Whether it can reach its target.
    virtual bool IsInRange() = 0;
    /// Takes a hit from `target`, which may be null. `data` is left holding the damage after reduction.
    virtual void Damage(AttackData& data, ICharacter* target) = 0;
    virtual void RestoreHP(int value) = 0;
};

}  // namespace Tarnwick
