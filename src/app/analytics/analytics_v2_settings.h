#pragma once

#include <string>

#include "engine/core/fields.h"

namespace Quillane {

/// Steers the analytics pipeline; in Quillane/AnalyticsV2Settings.
class AnalyticsV2Settings {
public:
    /// How stages are named.
    class StageNaming {
    public:
        const std::string& Prefix_World() const { return _prefix_world; }
        const std::string& Prefix_Stage() const { return _prefix_stage; }
        /// The only world and stage types that the attribution service hears of.
        const std::string& AdjustKey_World() const { return _adjust_world; }
        const std::string& AdjustKey_Stage() const { return _adjust_stage; }

        ENGINE_FIELDS(StageNaming, _prefix_world, _prefix_stage, _adjust_world, _adjust_stage)

    private:
        std::string _prefix_world = "world";
        std::string _prefix_stage = "stage";
        std::string _adjust_world = "world";
        std::string _adjust_stage = "stage";
    };

    /// Whether the stages up to `AutoFunnelLastStage` are also sent as steps of the tutorial funnel.
    bool UseStageAutoFunnel() const { return _useStageAutoFunnel; }
    int AutoFunnelLastStage() const { return _autoFunnelLastStage; }
    const StageNaming& StageSettings() const { return _stageSetting; }

    ENGINE_FIELDS(AnalyticsV2Settings, _useStageAutoFunnel, _autoFunnelLastStage, _stageSetting)

private:
    bool _useStageAutoFunnel = true;
    int _autoFunnelLastStage = 5;
    StageNaming _stageSetting;
};

}  // namespace Quillane
