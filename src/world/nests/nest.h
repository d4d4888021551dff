#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {
class Collider;
}

namespace Tarnwick {

class Egg;
class GroundTimer;
class TriggerReceiver_Image;

/// A spot where eggs grow, one after another, for the dinosaur to carry to a hatcher.
class Nest : public Engine::Component {
public:
    /// The nest that stays empty until the tutorial sends the player there.
    static constexpr int TUTORIAL_INDEX = 1;

    void Init();
    void Release();
    void Save() const;
    void Load();
    std::string FileName() const;

    int Index() const { return _nestIndex; }
    /// Null while the next one grows.
    Egg* GetEgg() const { return _egg; }
    /// Seconds until the next egg; not above 0 when no countdown runs.
    float CurTime() const { return _curTime; }

    /// Grows the next egg, unless there is one or the countdown runs.
    void GenerateEgg();
    /// Shows the markers while there is an egg that could be taken.
    void RefreshModel();
    /// While every hatcher is occupied the nest keeps its egg.
    void SetIsHatchingAll(bool isHatchingAll);

    bool Onboarding_IsFirestNest() const { return _nestIndex == TUTORIAL_INDEX; }
    void Onboarding_Init();
    void Onboarding_Active();
    void Onboarding_PassedActive();
    void Onborading_GenerateEgg();
    void Onboarding_RefreshModel();

private:
    static constexpr float NO_COUNTDOWN = -1.0f;
    static constexpr float FULL_NOTICE_TIME = 2.0f;

    void Update() override;
    void OnEnterPlayer(Engine::Collider* col);
    void Hold(Egg* egg, int eggId);
    void SetMarkersVisible(bool isVisible);
    void SetTutorialMarkerVisible(bool isVisible);

    int _nestIndex = -1;
    Engine::Ref<Engine::Transform> _eggTf;
    Engine::Ref<TriggerReceiver_Image> _triggerReceiver;
    Engine::Ref<Engine::SceneObject> _exclamation;
    Engine::Ref<GroundTimer> _groundTimer;
    Engine::OptionalRef<Engine::SceneObject> _onboardingExclamation;

    Engine::Ref<Egg> _egg;
    int _eggGenerateOrder = 0;
    float _curTime = NO_COUNTDOWN;
    bool _isHatchingAll = false;

    ENGINE_COMPONENT(Nest, Engine::Component, _nestIndex, _eggTf, _triggerReceiver, _exclamation, _groundTimer,
                     _onboardingExclamation)
};

}  // namespace Tarnwick
