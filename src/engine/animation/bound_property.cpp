/*
 * Ties an address to a component below a root object, then reads and writes the property there as
 * four floats, whatever its real type. The constructor does the lookup once, and Read and Write
 * switch on the kind of address. Both use the target without checking it, so callers have to ask
 * IsBound first. Rotations and offsets also remember their last write, to tell their own changes
 * from those made elsewhere.
 */
#include "engine/animation/bound_property.h"

#include "engine/scene/component_type.h"
#include "engine/scene/rect_transform.h"

namespace Engine {

namespace {

using EKind = PropertyAddress::EKind;
using EValue = PropertyAddress::EValue;

Component* FindTarget(SceneObject& object, const PropertyAddress& address) {
    if (address.kind == EKind::AnchoredPosition || address.kind == EKind::Size) {
        return object.GetComponent<RectTransform>();
    }
    if (!address.component) return &object.GetTransform();
    for (const auto& component : object.Components()) {
        // Climbs the base types, so an address that names a base class also finds a derived
        // component. The first match in the object's order wins.
        for (const ComponentType* type = &component->GetType(); type; type = type->base) {
            if (type == address.component) return component.get();
        }
    }
    return nullptr;
}

Vector4 FromFlag(bool flag) {
    return Vector4(flag ? 1.0f : 0.0f);
}

// A value blended from off to on flips half way: 0.4 is still false, 0.5 is true.
bool ToFlag(Vector4 value) {
    return value.x >= 0.5f;
}

/// True if that changed the field.
template <class T>
bool Assign(void* field, T value) {
    // The exchange stores the new value and hands back the old one, which is then compared with
    // it.
    return std::exchange(*static_cast<T*>(field), value) != value;
}

}  // namespace

BoundProperty::BoundProperty(SceneObject& root, const PropertyAddress& address) : _address(address) {
    if (SceneObject* object = address.path == "." ? &root : root.Find(address.path)) {
        _target = FindTarget(*object, address);
    }
    // A Field address must carry a component type that has the field, as neither is checked here.
    // The pointer leads into the component itself, so it is good for no longer than the target
    // lives.
    if (_target && address.kind == EKind::Field)
        _field = address.component->FindField(address.field)->address(*_target);
}

Vector4 BoundProperty::Read() const {
    const Transform& transform = _target->GetTransform();
    switch (_address.kind) {
        case EKind::Position: return {transform.LocalPosition(), 0.0f};
        // An offset counts while the object is where the last write left it. Before the first
        // write the optional is empty and equals no placement, so the offset reads as zero.
        case EKind::Offset: return {Placement() == _writtenPlacement ? _written : Math::ZERO, 0.0f};
        case EKind::Rotation:
            // Angles read back from a rotation need not be the ones that made it.
            return {transform.LocalRotation() == _writtenRotation ? _written : transform.LocalEulerAngles(), 0.0f};
        case EKind::Scale: return {transform.LocalScale(), 0.0f};
        case EKind::AnchoredPosition: return {_target->GetRectTransform().AnchoredPosition(), 0.0f, 0.0f};
        case EKind::Size: return {_target->GetRectTransform().SizeDelta(), 0.0f, 0.0f};
        case EKind::Active: return FromFlag(_target->GetObject().IsActiveSelf());
        case EKind::Enabled: return FromFlag(_target->IsEnabled());
        case EKind::Field: break;
    }
    return ReadField();
}

void BoundProperty::Write(Vector4 value) {
    Transform& transform = _target->GetTransform();
    switch (_address.kind) {
        case EKind::Position: return transform.SetLocalPosition(value);
        case EKind::Offset: return WriteOffset(value);
        case EKind::Rotation:
            transform.SetLocalEulerAngles(_written = value);
            // Read back rather than computed, so that Read compares like with like.
            _writtenRotation = transform.LocalRotation();
            return;
        case EKind::Scale: return transform.SetLocalScale(value);
        case EKind::AnchoredPosition: return _target->GetRectTransform().SetAnchoredPosition(value);
        case EKind::Size: return _target->GetRectTransform().SetSizeDelta(value);
        case EKind::Active: return _target->GetObject().SetActive(ToFlag(value));
        case EKind::Enabled: return _target->SetEnabled(ToFlag(value));
        case EKind::Field: return WriteField(value);
    }
}

Vector4 BoundProperty::ReadField() const {
    switch (_address.value) {
        case EValue::Flag: return FromFlag(*static_cast<const bool*>(_field));
        case EValue::Number: return Vector4(*static_cast<const float*>(_field));
        case EValue::Vector2: return {*static_cast<const Vector2*>(_field), 0.0f, 0.0f};
        case EValue::Vector3: return {*static_cast<const Vector3*>(_field), 0.0f};
        case EValue::Color: break;
    }
    const Color& color = *static_cast<const Color*>(_field);
    return {color.r, color.g, color.b, color.a};
}

void BoundProperty::WriteField(Vector4 value) {
    const auto assign = [&] {
        switch (_address.value) {
            case EValue::Flag: return Assign(_field, ToFlag(value));
            case EValue::Number: return Assign(_field, value.x);
            case EValue::Vector2: return Assign(_field, Vector2(value));
            case EValue::Vector3: return Assign(_field, Vector3(value));
            case EValue::Color: break;
        }
        return Assign(_field, Color{value.r, value.g, value.b, value.a});
    };
    // Writing the value a field already has does not notify the component.
    if (assign()) _target->OnFieldsChanged();
}

Vector3 BoundProperty::Placement() const {
    const Vector3 local = _target->GetTransform().LocalPosition();
    const auto* rect = dynamic_cast<const RectTransform*>(_target.Get());
    return rect ? Vector3(rect->AnchoredPosition(), local.z) : local;
}

// Say x is 10. Writing 2 makes 10 the origin and moves x to 12. Writing 3 finds x still at 12,
// keeps the origin and gives 13, so offsets do not pile up. If something else then moves x to 20,
// the next write of 3 takes 20 as the origin and gives 23.
void BoundProperty::WriteOffset(Vector3 offset) {
    if (Placement() != _writtenPlacement) _origin = Placement();
    _written = offset;
    if (auto* rect = dynamic_cast<RectTransform*>(_target.Get())) {
        rect->SetAnchoredPosition(_origin + offset);
    } else {
        _target->GetTransform().SetLocalPosition(_origin + offset);
    }
    _writtenPlacement = Placement();
}

}  // namespace Engine
