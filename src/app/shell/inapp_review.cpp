#include "app/shell/inapp_review.h"

#include "app/analytics/analytics_sender.h"

namespace Quillane {

void InappReview::Show() {
    AnalyticsSender::CustomEvent().Send("prompt_ratings");
}

}  // namespace Quillane
