/*
 * Runs the life of a character from `Init` through the frame updates to `Release`, and routes
 * damage and healing to its hit points. These are kept in `_hp` when there are layered stats, and
 * otherwise in the record `_data`. The getters that need the record initialise the character on
 * demand, whereas `Update` skips one that is not ready. Subclasses supply the behaviour through
 * the virtual hooks, which this code calls in a fixed order.
 */
#include "characters/character_base.h"

#include <algorithm>
#include <cmath>

#include "characters/collider_registry.h"
#include "characters/model/character_model.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"

namespace Tarnwick {

using namespace Engine;

namespace {

// One instance serves the whole field, so the switch and the listeners are shared by all
// characters.
struct Battlefield {
    bool canDamage = true;
    Event<Transform*, const AttackData&> onDamaged;
};

}  // namespace

ENGINE_REGISTER(CharacterBase)

CharacterBase* CharacterBase::Identify(const Collider* collider) {
    return ColliderRegistry<CharacterBase>::Find(collider);
}

bool CharacterBase::CanDamage() {
    return Global<Battlefield>().canDamage;
}

void CharacterBase::SetCanDamage(bool canDamage) {
    Global<Battlefield>().canDamage = canDamage;
}

Event<Transform*, const AttackData&>& CharacterBase::OnDamagedEvent() {
    return Global<Battlefield>().onDamaged;
}

void CharacterBase::Init() {
    // Stops recursion: if `OnTryInit` asks for, say, `Radius`, `InitIfNeeded` sees this flag and
    // does not call `Init` again.
    _isInitializing = true;
    _isReleased = false;
    _buffDict.clear();
    RegistIdentifier();
    Init_Model();
    // On false the flag stays down, so the next call of `InitIfNeeded` runs the whole of `Init`
    // again, including the registration, which merely re-points the collider.
    _isInitialize = OnTryInit();
    _isInitializing = false;
}

void CharacterBase::InitIfNeeded() {
    if (!_isInitialize && !_isInitializing) Init();
}

void CharacterBase::Init_Model() {
    if (!_model) return;
    _model->Init();
    _model->RegistAction(WhileAlive(this, [this] { OnHit(); }), nullptr, nullptr,
                         WhileAlive(this, [this] { OnSkill(); }), WhileAlive(this, [this] { OnSkillDone(); }));
}

void CharacterBase::Release() {
    if (_model) _model->Release();
    if (_stat) _stat->Release();
    UnregistIdentifier();
    OnRelease();
    // `_isInitialize` stays as it was, so the getters do not revive a released character that had
    // been initialised; it takes an explicit `Init` to resume updates.
    _isReleased = true;
}

void CharacterBase::RegistIdentifier() {
    ColliderRegistry<CharacterBase>::Add(_col, this);
}

void CharacterBase::UnregistIdentifier() {
    ColliderRegistry<CharacterBase>::Remove(_col);
}

void CharacterBase::Update() {
    if (!_isInitialize || _isReleased) return;
    OnUpdate();
    OnAttack();
}

bool CharacterBase::IsDie() {
    InitIfNeeded();
    if (_stat) return _hp <= 0.0f;
    // With neither stats nor a record the character counts as dead, so `Damage` never reaches the
    // hit point arithmetic for it.
    return !_data || _data->IsDie();
}

float CharacterBase::Radius() {
    InitIfNeeded();
    return _data ? _data->Radius() : 0.0f;
}

float CharacterBase::MoveSpeed() {
    InitIfNeeded();
    return _data ? _data->MoveSpeed() : 0.0f;
}

int CharacterBase::HP() const {
    if (_stat) return Math::FloorToInt(_hp);
    return _data ? _data->HP() : 0;
}

bool CharacterBase::CanReach(ICharacter& other, float range) const {
    const float reach = range + other.Radius();
    // Compares squares to spare a square root: a range of 5 and a radius of 1 reach 6, so the
    // squared distance may be up to 36.
    return Math::SqrLength(other.GetTransform().Position() - GetTransform().Position()) <= reach * reach;
}

void CharacterBase::TurnTowardsTarget() {
    Transform& self = GetTransform();
    // Height is dropped so that the character turns without tilting. `_target` must be set before
    // this is called.
    const Vector3 direction = Math::Normalize(Math::Flat(_target->GetTransform().Position() - self.Position()));
    if (direction == Math::ZERO) return;
    // Covers a share of the remaining turn, not a fixed angle: at 60 frames a second it is 5 / 60,
    // about 8%, so the turn slows as it nears the target.
    self.SetRotation(Math::Lerp(self.Rotation(), Math::LookRotation(direction), Time::Delta() * ROTATE_SPEED));
}

void CharacterBase::Damage(AttackData& data, ICharacter* target) {
    if (!CanDamage()) return;
    if (!IsDie()) {
        // Must come before the hooks, which count on the lowered hit points and on `data` holding
        // the reduced damage.
        Cal_HealthPoint(data);
        OnDamaged(data.Damage(), target);
        // Asked afresh after the hit. As the outer test keeps out the dead, further hits on a dead
        // character do not call `OnDie` again.
        if (IsDie()) OnDie();
    }
    if (!_isAttacking && _model) _model->Animate(AnimData::Trigger(EAnimType::Damaged));
}

void CharacterBase::Cal_HealthPoint(AttackData& data) {
    if (_stat) {
        const auto incoming = static_cast<float>(data.Damage());
        // The reduction is a fraction, and `SetDamage` rounds the rest up: 10 damage at 0.25
        // leaves 7.5, so 8 is taken.
        data.SetDamage(incoming - _stat->GetFinalStat(EStatType::Damage_Reduction) * incoming);
    }
    _hp -= static_cast<float>(data.Damage());
    _data->Cal_HP_ByDamage(data.Damage());
    OnDamagedEvent().Raise(&GetTransform(), data);
}

void CharacterBase::RestoreHP(int value) {
    // The cap is the final stat, so a maximum raised by a stat change counts here; the record
    // below applies its own cap.
    if (_stat) _hp = std::min(_hp + static_cast<float>(value), _stat->GetFinalStat(EStatType::MaxHP));
    if (_data) _data->RestoreHP(value);
}

void CharacterBase::RestoreHPAll() {
    if (_stat) {
        // Drops any fraction of the maximum: 120.7 fills up to 120.
        _hp = std::floor(_stat->GetFinalStat(EStatType::MaxHP));
    } else if (_data) {
        _data->RestoreHP();
    }
}

void CharacterBase::ChangeStat(EStatType type, EStatUnit unit, int hash, float value, bool isShow) {
    if (_stat) _stat->AddStat(type, unit, hash, value, isShow);
}

void CharacterBase::RemoveStat(EStatType type, int hash) {
    if (_stat) _stat->RemoveStat(type, hash);
}

float CharacterBase::GetFinalStat(EStatType type) const {
    return _stat ? _stat->GetFinalStat(type) : CharacterStat::MISSING;
}

float CharacterBase::GetStatByUnit(EStatType type, EStatUnit unit) const {
    return _stat ? _stat->GetStatByUnit(type, unit) : CharacterStat::MISSING;
}

void CharacterBase::RegistChangedStat(StatListener listener) {
    if (_stat) _stat->RegistChangedStat(std::move(listener));
}

void CharacterBase::UnregistChangedStat(const StatListener& listener) {
    if (_stat) _stat->UnregistChangedStat(listener);
}

}  // namespace Tarnwick
