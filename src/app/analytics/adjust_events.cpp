#include "app/analytics/adjust_events.h"

#include "app/settings_asset.h"

namespace Quillane {
namespace {

struct ImpressionTokens {
    const AdjustEvents& events = AdjustEvents::singleton();
    std::map<int, std::string> byCount = {
        {1, events.ad_impression_1},     {3, events.ad_impression_3},   {5, events.ad_impression_5},
        {10, events.ad_impression_10},   {20, events.ad_impression_20}, {30, events.ad_impression_30},
        {40, events.ad_impression_40},   {50, events.ad_impression_50}, {60, events.ad_impression_60},
        {70, events.ad_impression_70},   {80, events.ad_impression_80}, {90, events.ad_impression_90},
        {100, events.ad_impression_100},
    };
};

}  // namespace

const AdjustEvents& AdjustEvents::singleton() {
    return SettingsAsset<AdjustEvents>("Quillane/AdjustEvents");
}

const std::map<int, std::string>& Util::ImpressionTokenSet() {
    return Engine::Global<ImpressionTokens>().byCount;
}

}  // namespace Quillane
