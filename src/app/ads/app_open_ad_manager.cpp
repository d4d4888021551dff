/*
 * Supplies the shared AppOpenAdManager and the bodies of its default adapter, whose load and show
 * requests write a log line and do nothing else.
 */
#include "app/ads/app_open_ad_manager.h"

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace Quillane {

void AppOpenAdapter::EditorAdapter::LoadAd() {
    Engine::Log::Info("[Quillane.Ads.AppOpenAdapter.EditorAdapter.LoadAd]");
}

void AppOpenAdapter::EditorAdapter::ShowAdIfAvailable() {
    Engine::Log::Info("[Quillane.Ads.AppOpenAdapter.EditorAdapter.ShowAdIfAvailable]");
}

AppOpenAdManager& AppOpenAdManager::Instance() {
    return Engine::Global<AppOpenAdManager>();
}

}  // namespace Quillane
