#pragma once

#include "app/analytics/event_handlers.h"

namespace Quillane {

/// The words that the funnel's steps are made of.
enum class EFunnelEventKey { FirstOpen = 0, World = 1, Level = 2 };
ENGINE_ENUM(EFunnelEventKey, FirstOpen, World, Level)

/// Turns the first few stages into steps of the tutorial funnel, such as "Tutorial:Level003:End".
class StageEventHandler_Funnel final : public IStageEventHandler {
public:
    void Send(const StageEventInfo& event) override;
};

}  // namespace Quillane
