#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {
class Label;
}

namespace Quillane {

/// A developer's panel for trying each kind of ad. Three fingers on the loading screen open it.
class AdTestUI : public Engine::Component {
public:
    /// Opens the panel, unless it is open.
    static void Create();

    void AppendLog(const std::string& text);

    void OnShowBanner();
    void OnHideBanner();
    void OnShowInterstitial();
    void OnShowRewardVideo();
    void OnClearLog();
    void OnClose();

private:
    void Start() override;
    /// Says so in the panel when ads are off.
    bool CheckEnabled();

    Engine::Ref<Engine::Label> _log;

    ENGINE_COMPONENT(AdTestUI, Engine::Component, _log, OnShowBanner, OnHideBanner, OnShowInterstitial,
                     OnShowRewardVideo, OnClearLog, OnClose)
};

}  // namespace Quillane
