/*
 * Turns the start and completion of early stages into tutorial funnel steps, sent to the
 * product-analytics service as design events without a value.
 */
#include "app/analytics/handlers/stage_funnel_handler.h"

#include "app/analytics/analytics_sender.h"
#include "app/analytics/analytics_v2_settings.h"
#include "engine/core/text.h"
#include "services/product_analytics.h"

namespace Quillane {
namespace {

using Engine::EnumName;

// The start of stage 1 in world 1 gives "FirstOpen", while its completion gives
// "World001_Level001" if no types are set. Numbers are padded to three digits, and a state name is
// added at the end after an underscore.
std::string MakeEventLog(const StageKey& stage, bool isStart) {
    // A stage without a world is treated as one of world 1.
    if (isStart && stage.StageId == 1 && stage.WorldId.value_or(1) == 1) {
        return EnumName(EFunnelEventKey::FirstOpen);
    }

    // Only a completion tells the types.
    const auto name = [&](const OptionalText& type, EFunnelEventKey standard, int id) {
        return (type && !isStart ? *type : EnumName(standard)) + Engine::Text::ToString(id, "D3");
    };
    std::string log = name(stage.StageType, EFunnelEventKey::Level, stage.StageId);
    if (stage.WorldId) {
        log = name(stage.WorldType, EFunnelEventKey::World, *stage.WorldId) + "_" + log;
    }
    return stage.StateName ? log + "_" + *stage.StateName : log;
}

}  // namespace

void StageEventHandler_Funnel::Send(const StageEventInfo& event) {
    // The last stage from the settings is itself still reported.
    if (event.Operation == EStageOperation::FailStage ||
        event.Stage.StageId > AnalyticsSender::Settings().AutoFunnelLastStage()) {
        return;
    }
    const bool isStart = event.Operation == EStageOperation::StartStage;
    const FunnelStep step{EFunnelCategory::Tutorial, isStart ? EFunnelAction::Start : EFunnelAction::End,
                          MakeEventLog(event.Stage, isStart)};
    Services::ProductAnalytics::Current().DesignEvent(step.Id(), std::nullopt);
}

}  // namespace Quillane
