#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/fields.h"

namespace Quillane {

/// Maps first opens, level and impression milestones, and purchases to the attribution service's event tokens.
///
/// Of two entries for the same thing the later holds. An entry may have an empty token, so callers test it.
class AdjustEventSettings {
public:
    static constexpr const char* RESOURCE_PATH = "Quillane/AdjustEventSettings";

    enum class EFirstOpenStyle { Unknown = 0, App = 1, Shop = 2, Shop_RewardedVideo = 3 };
    enum class ESpecificValueStyle {
        Unknown = 0,
        Level = 10,
        AdImpression_All = 20,
        AdImpression_Interstitial = 21,
        AdImpression_RewardedVideo = 22,
        AdImpression_Banner = 23,
    };
    enum class ESpecificActionStyle { Unknown = 0, Start = 1, End = 2, Allways = 3 };
    enum class EIapActionStyle { Unknown = 0, NoAds = 1 };

    struct FirstOpenEventInfo {
        EFirstOpenStyle FirstOpenStyleEnum = EFirstOpenStyle::Unknown;
        std::string EventToken;

        ENGINE_FIELDS(FirstOpenEventInfo, FirstOpenStyleEnum, EventToken)
    };

    struct SpecificValueEventInfo {
        ESpecificValueStyle ValueStyleEnum = ESpecificValueStyle::Unknown;
        ESpecificActionStyle ActionStyleEnum = ESpecificActionStyle::Unknown;
        int Value = 0;
        std::string EventToken;

        ENGINE_FIELDS(SpecificValueEventInfo, ValueStyleEnum, ActionStyleEnum, Value, EventToken)
    };

    struct IapEventInfo {
        EIapActionStyle ActionStyleEnum = EIapActionStyle::Unknown;
        std::string EventToken;

        ENGINE_FIELDS(IapEventInfo, ActionStyleEnum, EventToken)
    };

    /// Without the asset, an instance that holds no token.
    static const AdjustEventSettings& Instance();

    std::optional<std::string> TryGetFirstOpenEventToken(EFirstOpenStyle style) const;
    std::optional<std::string> TryGetSpecificEventToken(ESpecificValueStyle valueStyle,
                                                        ESpecificActionStyle actionStyle, int value) const;
    std::optional<std::string> TryGetIapEventToken(EIapActionStyle style) const;

    ENGINE_FIELDS(AdjustEventSettings, _firstOpenEventInfos, _specificValueEventInfos, _iapEventInfos)

private:
    /// Builds the lookups, once.
    void Init();

    std::vector<FirstOpenEventInfo> _firstOpenEventInfos;
    std::vector<SpecificValueEventInfo> _specificValueEventInfos;
    std::vector<IapEventInfo> _iapEventInfos;

    bool _isInited = false;
    std::map<EFirstOpenStyle, std::string> _firstOpenEventInfoSet;
    std::map<std::tuple<ESpecificValueStyle, ESpecificActionStyle, int>, std::string> _specificValueEventInfoSet;
    std::map<EIapActionStyle, std::string> _iapEventInfoSet;
};

ENGINE_ENUM(AdjustEventSettings::EFirstOpenStyle, Unknown, App, Shop, Shop_RewardedVideo)
ENGINE_ENUM(AdjustEventSettings::ESpecificValueStyle, Unknown, Level, AdImpression_All, AdImpression_Interstitial,
            AdImpression_RewardedVideo, AdImpression_Banner)
ENGINE_ENUM(AdjustEventSettings::ESpecificActionStyle, Unknown, Start, End, Allways)
ENGINE_ENUM(AdjustEventSettings::EIapActionStyle, Unknown, NoAds)

}  // namespace Quillane
