#pragma once

#include <functional>
#include <string>

#include "engine/core/fields.h"
#include "engine/scene/asset.h"

namespace Quillane {

/// Shows the popup that tells of a newer version, and reports what the player chose.
class UpdateNotifyHelper {
public:
    enum class EResult { Update = 1, NotNow = 2 };
    using ResultCallback = std::function<void(EResult)>;

    /// Answers `NotNow` at once when a popup is visible or none can be loaded.
    static void ShowPopup(ResultCallback onHideCallback);
    static void HidePopup();
    static bool TryLoadView();

    /// The view sets this once it is on the screen; closing clears it.
    static bool IsVisiblePopup();
    static void SetIsVisiblePopup(bool value);
};

/// What a component on the popup's template must offer.
class IUpdateNotifyPopupView {
public:
    virtual ~IUpdateNotifyPopupView() = default;

    virtual void Show(UpdateNotifyHelper::ResultCallback onCloseCallback) = 0;
    virtual void Hide() = 0;
};

/// Says where the popup's template is.
class UpdateNotifySettings {
public:
    static constexpr const char* SettingsPath = "Quillane/UpdateNotifySettings";

    /// Null without the asset.
    static Engine::Asset<UpdateNotifySettings> Load();

    const std::string& ViewPrefabPath() const { return _viewPrefabPath; }

    ENGINE_FIELDS(UpdateNotifySettings, _viewPrefabPath)

private:
    std::string _viewPrefabPath;
};

}  // namespace Quillane
