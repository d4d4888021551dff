#pragma once

#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
class Sprite;
}  // namespace Engine

namespace Quillane {

/// What the player sees while `App` starts up: a logo, then a gauge. It loads the play scene behind itself, gives the
/// first interstitial a moment to arrive, and goes.
class Loader : public Engine::Component {
public:
    struct LogoInfo {
        Engine::Ref<Engine::Animator> _animator;  ///< Has a state "Logo".
        Engine::Ref<Engine::Image> _mainLogo;
        std::vector<Engine::Ref<Engine::Image>> _subLogos;

        ENGINE_FIELDS(LogoInfo, _animator, _mainLogo, _subLogos)
    };

    struct LogoQuillaneOnly {
        Engine::Ref<Engine::CanvasGroup> _canvasGroup;
        LogoInfo _quillane;

        ENGINE_FIELDS(LogoQuillaneOnly, _canvasGroup, _quillane)
    };

    struct LogoWithPartner {
        Engine::Ref<Engine::CanvasGroup> _canvasGroup;
        LogoInfo _quillane;
        LogoInfo _partner;

        ENGINE_FIELDS(LogoWithPartner, _canvasGroup, _quillane, _partner)
    };

    /// True once the loading screen is gone. What must not happen beneath it waits for this.
    static bool IsDone();
    /// Raised once, just before `IsDone` turns true. A handler added later is never called.
    static Engine::Event<>& OnLoadComplete();

    /// The number of the scene to load.
    static int NextSceneIdx();
    static void SetNextSceneIdx(int index);

    /// This game has no app-open ad.
    void ShowAppOpenAdIfAvailable() {}

private:
    using Sprites = std::vector<Engine::Asset<Engine::Sprite>>;
    using Animators = std::vector<Engine::Ref<Engine::Animator>>;

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Engine::Routine Co_Start();
    Engine::Routine CO_Loading(Engine::Ref<Engine::CanvasGroup> logoCanvasGroup, Animators animators);
    void ShowPartnerLogo(const Engine::Asset<Engine::Sprite>& picture) const;
    void ShowLoadingMessage() const;
    /// Takes `seconds` off the loading timer, and grows the gauge to match.
    void AdvanceGauge(float seconds);
    void AfterProc();

    Engine::Ref<Engine::RectTransform> _loadingGauge;
    Engine::Ref<Engine::SceneObject> _bar;
    Engine::Ref<Engine::Image> _loadingMessage;
    Sprites _loadingMessageSprites;
    Sprites _loadingMessageSprites_jp;
    Sprites _loadingMessageSprites_kr;
    LogoQuillaneOnly _logoQuillaneOnly;
    LogoWithPartner _logoWithParnter;

    float _loadingTimer = 0.0f;
    Engine::Vector2 _gaugeEndSize{0.0f};

    ENGINE_COMPONENT(Loader, Engine::Component, _loadingGauge, _bar, _loadingMessage, _loadingMessageSprites,
                     _loadingMessageSprites_jp, _loadingMessageSprites_kr, _logoQuillaneOnly, _logoWithParnter)
};

}  // namespace Quillane
