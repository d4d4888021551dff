#pragma once

#include <array>
#include <map>
#include <vector>

#include "characters/model/character_model.h"

namespace Tarnwick {

/// An ally's model, with the points from which its skills' effects issue.
class AllyUnitModel : public CharacterModel {
public:
    /// Where effects of one kind are placed.
    struct EffectTransform {
        EEffectType Type{};
        Engine::Ref<Engine::Transform> Transform;

        ENGINE_FIELDS(EffectTransform, Type, Transform)
    };

    /// Null, with an error, for a kind that has no point.
    Engine::Transform* GetEffectTransform(EEffectType type) const;
    void ChangeScaleByPlayerLevel(int level);

private:
    static constexpr std::array<float, 3> LEVEL_UP_SCALES{1.0f, 1.5f, 2.0f};

    void OnInit() override;

    std::vector<EffectTransform> _effectTfs;
    std::map<EEffectType, Engine::Ref<Engine::Transform>> _effectTfSet;

    ENGINE_COMPONENT(AllyUnitModel, CharacterModel, _effectTfs)
};

}  // namespace Tarnwick
