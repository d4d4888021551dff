#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "foundation/ui/loading/simple_loading_settings.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Quillane {

/// The two layers behind `SimpleLoading`, whose calls these are.
class SimpleLoadingView : public Engine::Component {
public:
    /// The widgets of one layer.
    struct ScreenInfo {
        Engine::Ref<Engine::SceneObject> Self;
        Engine::Ref<Engine::CanvasGroup> Group;
        Engine::Ref<Engine::Image> Dimd;
        Engine::Ref<Engine::Image> Thumbnail;
        Engine::Ref<Engine::RectTransform> ThumbnailRtf;

        ENGINE_FIELDS(ScreenInfo, Self, Group, Dimd, Thumbnail, ThumbnailRtf)
    };

    /// Styles both layers and leaves them hidden.
    void Init(const SimpleLoadingSettings& settings);

    void ShowPartsOfScreen();
    void HidePartsOfScreen();
    void ShowFullOfScreen(std::function<void()> done);
    void HideFullOfScreen(std::function<void()> done);

    /// What was last asked for: an overlay that is still fading out is not visible.
    bool IsVisibleFullOfScreen() const { return _isVisibleFullOfScreen; }
    bool IsVisiblePartsOfScreen() const { return _isVisiblePartsOfScreen; }

private:
    void FadeFullOfScreen(bool isShow, std::function<void()> done);
    void CallPendingCallback();
    Engine::Routine Co_Fade(bool isShow, float duration);
    Engine::Routine Co_Rotate(float turnsPerSecond);

    ScreenInfo _fullOfScreen;
    ScreenInfo _partsOfScreen;
    SimpleLoadingSettings _settings;
    std::function<void()> _doneCallback_fullOfScreen;
    Engine::RoutineHandle _coFullOfScreen;
    Engine::RoutineHandle _coPartsOfScreen;
    int _fadeCount = 0;
    bool _isVisibleFullOfScreen = false;
    bool _isVisiblePartsOfScreen = false;

    ENGINE_COMPONENT(SimpleLoadingView, Engine::Component, _fullOfScreen, _partsOfScreen)
};

/// Marks the root of a scene in which the loading view is tried out by hand.
class SimpleLoadingTestMain : public Engine::Component {
    ENGINE_COMPONENT(SimpleLoadingTestMain, Engine::Component)
};

}  // namespace Quillane
