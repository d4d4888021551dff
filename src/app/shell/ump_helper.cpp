/*
 * Drives the consent check at launch as a chain of callbacks. `RunUMPProc` calls `Init`, whose
 * update answer goes through `OnUpdated` to `OnInited`; that either finishes or loads and shows
 * the form, and then `OnFormDismissed` finishes. Two pieces of state steer it: an in-memory flag
 * that says whether an update has succeeded, and a save file whose presence silences the funnel
 * events. Both endings therefore write that file after their last event and before they call
 * `done`.
 */
#include "app/shell/ump_helper.h"

#include <array>

#include "app/analytics/analytics_sender.h"
#include "app/service_settings.h"
#include "data/save/file_save_util.h"
#include "data/settings/build_setting.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "foundation/logging/log_printer.h"

namespace Quillane {
namespace {

using Engine::Log;
using Services::Consent;
using Services::EConsentStatus;
using OptionalError = std::optional<Services::ConsentError>;
using enum UMPHelper::EFunnelType;

constexpr LogClassPrinter LOG("UMPHelper", "#9932cc");

// By consent status.
constexpr std::array STEPS_WITHOUT_FORM = {ump_0221_unknown, ump_0221_notrequired, ump_0221_required,
                                           ump_0221_obtained};
// Like the table above, it is indexed by the numeric value of the status, so its order must follow
// `EConsentStatus`: value 1 picks `ump_0331_notrequired`. With four entries, a value of 4 or more
// makes `at` throw.
constexpr std::array STEPS_AFTER_FORM = {ump_0331_unknown, ump_0331_notrequired, ump_0331_required, ump_0331_obtained};

/// What an app without a consent form hears at every launch; not worth an error line.
constexpr std::string_view NO_FORM_CONFIGURED = "Failed to read publisher's account configuration";

// Lives in memory and is not saved, so each launch starts with false and has to update the consent
// information again.
struct ConsentState {
    bool isInited = false;
};

EConsentStatus Status() {
    return Consent::Current().Status();
}

// Receives failures to load the form as well as the result of showing it. Without an error, and
// with status value 3, the events are 0310, 0330 and `ump_0331_obtained`.
void OnFormDismissed(const OptionalError& error, const std::function<void()>& done) {
    const auto log = LOG.GetFuncPrinter("RunUMPProc");
    log.Callback("LoadAndShowConsentFormIfRequired");
    UMPHelper::SendFunnelEvent(ump_0310_callback_shopopup);
    if (error) {
        UMPHelper::SendFunnelEvent(ump_0320_haserror);
        log.Error("Failed to load or show consent form");
    } else {
        UMPHelper::SendFunnelEvent(ump_0330_isok);
        UMPHelper::SendFunnelEvent(STEPS_AFTER_FORM.at(static_cast<std::size_t>(Status())));
        log.Log("consentStatus: {0}", Status());
    }
    // Has to follow the last event: from here on `IsFirst` is false and `SendFunnelEvent` sends
    // nothing.
    UMPHelper::MarkedAsNotFirst();
    log.Log("LoadAndShowConsentFormIfRequired. Done");
    done();
}

void OnInited(bool isSuccess, const std::function<void()>& done) {
    const auto log = LOG.GetFuncPrinter("RunUMPProc");
    log.Callback("Init", "Result: {0},  consentStatus: {1}", isSuccess, Status());
    UMPHelper::SendFunnelEvent(ump_0200_callback_init);
    // Failure is tested first because `CanRequestAds` logs an error when the update has not
    // succeeded. A failed update shows no form but still reaches `done`.
    if (!isSuccess) {
        UMPHelper::SendFunnelEvent(ump_0210_failed_init);
    } else if (UMPHelper::CanRequestAds()) {
        UMPHelper::SendFunnelEvent(ump_0220_canrequestads);
        UMPHelper::SendFunnelEvent(STEPS_WITHOUT_FORM.at(static_cast<std::size_t>(Status())));
    } else {
        log.Call("LoadAndShowConsentFormIfRequired");
        UMPHelper::SendFunnelEvent(ump_0300_call_showpopup);
        // `done` is copied into the callback, since the reference belongs to the running call and
        // the form may be dismissed long after it.
        UMPHelper::LoadAndShowConsentFormIfRequired(
            [done](const OptionalError& error) { OnFormDismissed(error, done); });
        // `OnFormDismissed` does the closing steps on this path. Falling through would call `done`
        // twice and end the funnel before the form has answered.
        return;
    }
    UMPHelper::MarkedAsNotFirst();
    done();
}

void OnUpdated(const OptionalError& error, const std::function<void(bool)>& done) {
    LOG.GetFuncPrinter("Init").Callback("ConsentInformation.Update");
    UMPHelper::SendFunnelEvent(ump_0111_callback_update);
    if (error) {
        // Only the error line is left out for this message; the error event is still sent and
        // `done` still gets false.
        if (error->message.find(NO_FORM_CONFIGURED) == std::string::npos) {
            Log::Error("[Quillane.UMPHelper.UpdateConsentStatus] Failed to get the consent info: " + error->message);
        }
        UMPHelper::SendFunnelEvent(ump_0112_update_haserror);
    } else {
        UMPHelper::SendFunnelEvent(ump_0113_done_update);
        // Must precede `done`, because `OnInited` goes on to `CanRequestAds`, which returns false
        // while the flag is unset.
        UMPHelper::SetIsInited(true);
    }
    done(!error);
}

}  // namespace

void UMPHelper::RunUMPProc(std::function<void()> done) {
    LOG.Begin();
    LOG.Call("Init");
    SendFunnelEvent(ump_0100_call_init);
    Init([done = std::move(done)](bool isSuccess) { OnInited(isSuccess, done); });
    LOG.End();
}

void UMPHelper::Init(std::function<void(bool)> done) {
    LOG.Begin();
    // After one success the answer comes at once, within this call, and no new update is
    // requested. A failure leaves the flag unset, so a later call tries again.
    if (IsInited()) {
        LOG.Stop("Already inited");
        done(true);
        return;
    }

    Services::ConsentRequest request;
    // Development builds drop the stored consent before the update and ask as a test device in the
    // EEA, so that the form can be tried repeatedly. Other builds send the request with its
    // defaults.
    if (BuildSetting::IS_DEV()) {
        Consent::Current().Reset();
        LOG.Proc("FOR DEV");
        request.geography = Services::EDebugGeography::EEA;
        request.testDeviceIds = {ServiceSettings::Current().consentTestDeviceId};
    } else {
        LOG.Proc("FOR RELEASE");
    }

    LOG.Call("ConsentInformation.Update");
    SendFunnelEvent(ump_0110_call_update);
    Consent::Current().Update(request,
                              [done = std::move(done)](const OptionalError& error) { OnUpdated(error, done); });
    LOG.End();
}

bool UMPHelper::IsInited() {
    return Engine::Global<ConsentState>().isInited;
}

void UMPHelper::SetIsInited(bool value) {
    Engine::Global<ConsentState>().isInited = value;
}

// Calls `onDismissed` with an empty error when no form is needed, so the caller handles a skipped
// form like one that closed normally.
void UMPHelper::LoadAndShowConsentFormIfRequired(Services::ConsentCallback onDismissed) {
    LOG.Begin();
    if (CanRequestAds()) {
        LOG.Stop("true == canRequestAds");
        onDismissed(std::nullopt);
        return;
    }

    LOG.Call("ConsentForm.Load");
    // The callback is held by value because the form loads later. It is either called with the
    // load error or handed to `Show`, not both.
    Consent::Current().LoadForm([onDismissed](std::shared_ptr<Services::ConsentForm> form, const OptionalError& error) {
        LOG.GetFuncPrinter("LoadAndShowConsentFormIfRequired").Callback("ConsentForm.Load");
        if (error) {
            Log::Info("[Quillane.UMPHelper.LoadAndShowConsentFormIfRequired] Failed to load the form: " +
                      error->message);
            onDismissed(error);
        } else {
            form->Show(onDismissed);
        }
    });
}

bool UMPHelper::CanRequestAds() {
    if (!IsInited()) {
        Log::Error(
            "[Quillane.UMPHelper.CanRequestAds] You must first initialize the UMPHelper class and then use the "
            "features.");
        return false;
    }
    // `Required` and `Unknown` both give false, which is what sends `OnInited` on to the form.
    return IsNotRequiredStatus() || Status() == EConsentStatus::Obtained;
}

bool UMPHelper::IsNotRequiredStatus() {
    return Status() == EConsentStatus::NotRequired;
}

// Tests only whether the save file has content, so the text written by `MarkedAsNotFirst` matters
// only in not being empty.
bool UMPHelper::IsFirst() {
    return FileSaveUtil::Load(SAVE_FILE_NAME).empty();
}

void UMPHelper::MarkedAsNotFirst() {
    FileSaveUtil::Save(SAVE_FILE_NAME, "notfirst");
}

void UMPHelper::SendFunnelEvent(EFunnelType type) {
    // The file is read again for each event, so the events stop as soon as the marker is written,
    // even within the same launch.
    if (IsFirst()) {
        AnalyticsSender::FunnelEvent().SendFunnelEvent(EFunnelCategory::Normal, EFunnelAction::Start,
                                                       Engine::EnumName(type));
    }
}

}  // namespace Quillane
