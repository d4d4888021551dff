#pragma once

#include <functional>

#include "services/consent.h"

namespace Quillane {

/// The consent procedure, which runs before anything else at every launch.
class UMPHelper {
public:
    /// The steps of the procedure, sent by name on the first launch only.
    enum class EFunnelType {
        ump_0100_call_init,
        ump_0110_call_update,
        ump_0111_callback_update,
        ump_0112_update_haserror,
        ump_0113_done_update,
        ump_0200_callback_init,
        ump_0210_failed_init,
        ump_0220_canrequestads,
        ump_0221_notrequired,
        ump_0221_obtained,
        ump_0221_required,
        ump_0221_unknown,
        ump_0300_call_showpopup,
        ump_0310_callback_shopopup,
        ump_0320_haserror,
        ump_0330_isok,
        ump_0331_notrequired,
        ump_0331_obtained,
        ump_0331_required,
        ump_0331_unknown
    };

    /// The save file that marks the procedure as having run once.
    static constexpr const char* SAVE_FILE_NAME = "qv_umph";

    /// Updates the consent information and shows the form if need be. Every path, failures too, ends in `done`.
    static void RunUMPProc(std::function<void()> done);

    /// Updates the consent information, unless that has already succeeded.
    static void Init(std::function<void(bool isSuccess)> done);
    static bool IsInited();
    static void SetIsInited(bool value);

    static void LoadAndShowConsentFormIfRequired(Services::ConsentCallback onDismissed);

    /// False, with an error line, before a successful `Init`.
    static bool CanRequestAds();
    static bool IsNotRequiredStatus();

    static bool IsFirst();
    static void MarkedAsNotFirst();
    static void SendFunnelEvent(EFunnelType type);
};

ENGINE_ENUM(UMPHelper::EFunnelType, ump_0100_call_init, ump_0110_call_update, ump_0111_callback_update,
            ump_0112_update_haserror, ump_0113_done_update, ump_0200_callback_init, ump_0210_failed_init,
            ump_0220_canrequestads, ump_0221_notrequired, ump_0221_obtained, ump_0221_required, ump_0221_unknown,
            ump_0300_call_showpopup, ump_0310_callback_shopopup, ump_0320_haserror, ump_0330_isok, ump_0331_notrequired,
            ump_0331_obtained, ump_0331_required, ump_0331_unknown)

}  // namespace Quillane
