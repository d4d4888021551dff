#pragma once

#include "world/places/zone_trigger_object.h"

namespace Tarnwick {

/// Home, whose visits are counted.
class Mainbase : public ZoneTriggerObject {
public:
    EZoneObjectType Type() const override { return EZoneObjectType::Mainbase; }

private:
    void OnEnterTriggerProcess(Engine::Collider* col) override;

    ENGINE_COMPONENT(Mainbase, ZoneTriggerObject)
};

/// The mouth of the allies' cave, shut until the tutorial leads there.
class Cave : public ZoneTriggerObject {
public:
    EZoneObjectType Type() const override { return EZoneObjectType::Cave; }

private:
    bool OpensScreen() const override { return true; }
    void OnInit() override;
    void OnEnterTriggerProcess(Engine::Collider* col) override;

    ENGINE_COMPONENT(Cave, ZoneTriggerObject)
};

/// The evolution chamber, where the special abilities are sold.
class Upgrader : public ZoneTriggerObject {
public:
    EZoneObjectType Type() const override { return EZoneObjectType::Upgrader; }

private:
    bool OpensScreen() const override { return true; }
    void OnEnterTriggerProcess(Engine::Collider* col) override;

    ENGINE_COMPONENT(Upgrader, ZoneTriggerObject)
};

}  // namespace Tarnwick
