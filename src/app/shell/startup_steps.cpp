#include "app/shell/startup_steps.h"

#include "app/ads/ad_manager.h"
#include "app/analytics/analytics_sender.h"
#include "app/app.h"
#include "app/device/device_info_manager.h"
#include "app/device/device_installation_info.h"
#include "app/device/session_time_tracker.h"
#include "app/shell/byte_brew_ab_test_helper.h"
#include "data/audio/audio_manager.h"
#include "data/settings/build_setting.h"
#include "data/statics/data_base.h"
#include "data/statics/helper.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "services/attribution_host.h"
#include "services/social.h"

namespace Quillane::StartupSteps {
namespace {

using Engine::Log;
using Engine::NextFrame;
using Engine::Text::Format;
using Services::Social;

constexpr std::string_view PARSER_NAME = "Quillane.Statics.Parser";
constexpr float REMOTE_CONFIG_SECONDS = 5.0f;
constexpr float DEPENDENCY_CHECK_SECONDS = 15.0f;

struct SocialStart {
    bool isDone = false;
};

/// Set by a callback that may come at once, or after the routine that waited for it has given up and is gone.
using SharedFlag = std::shared_ptr<bool>;

void Report(const std::string& text) {
    Log::Info("[Quillane.App.Start] " + text);
}

void PrintDeviceReport() {
    if (!BuildSetting::IS_DEV()) return;
    Log::Info(Format("기기 설치일 출력 : {0}", DeviceInstallationInfo::InstallationDate()));
    Log::Info("국가 코드 : " + DeviceInfoManager::CountryCode());
    Log::Info("유저 유입 채널 출력 : " + DeviceInfoManager::UserAcquisitionChannel());
    Log::Info(Format("가입 기준 경과일수 출력 : {0}", DeviceInstallationInfo::GetDaysSinceInstallation()));
    Log::Info(Format("접속한 날짜 수 출력 : {0}", DeviceInstallationInfo::GetActiveDaysCount()));
    Log::Info(Format("세션 카운트 출력 : {0}", SessionTimeTracker::GetSessionCount()));
    Log::Info(Format("누적 플레이 타임 출력 : {0}", SessionTimeTracker::GetTotalPlayTimeSeconds()));
    Log::Info(Format("오늘 플레이 타임 출력 : {0}", SessionTimeTracker::GetTodayPlayTimeSeconds()));
}

void OnAdjustAttributionChanged(const std::optional<Services::InstallSource>& source) {
    DeviceInfoManager::SetUserAcquisitionChannel(source ? source->network + " " + source->campaign : "Unknown");
}

std::unique_ptr<IParser> CreateParser(std::string_view fullName) {
    return fullName == Parser::FULL_NAME ? std::make_unique<Parser>() : nullptr;
}

}  // namespace

void InitSessionManager() {
    SessionTimeTracker::Initialize();
    DeviceInstallationInfo::RecordAccessDate();
    DeviceInfoManager::Initialize(PrintDeviceReport);
}

void InitAdjust() {
    Report("Proc ADJUST. Begin");
    if (BuildSetting::ADJUST_KEY().empty()) return;

    using Environment = Services::EAttributionEnvironment;
    using LogLevel = Services::EAttributionLogLevel;
    Engine::SceneObject* object = Engine::CreateObject("Adjust");
    Engine::Scene::KeepAcrossLoads(*object);
    auto* host = object->AddComponent<Services::AttributionHost>();
    host->appToken = BuildSetting::ADJUST_KEY();
    host->startManually = false;
    host->environment = BuildSetting::IS_DEV() ? Environment::Sandbox : Environment::Production;
    host->logLevel = BuildSetting::IS_DEV() ? LogLevel::Info : LogLevel::Error;

    Services::AttributionConfig config = host->MakeConfig();
    config.sendInBackground = true;
    config.onAttributionChanged = OnAdjustAttributionChanged;
    config.secret = ParseAppSecret(BuildSetting::ADJUST_SECRET());
    Services::Attribution::Current().Start(std::move(config));
    Report("Proc ADJUST. End");
}

std::optional<Services::AppSecret> ParseAppSecret(std::string_view text) {
    std::string bare(text);
    std::erase_if(bare, [](char character) { return character == ' ' || character == '(' || character == ')'; });

    const auto parts = Engine::Text::Split(bare, ',');
    Services::AppSecret secret{};
    if (parts.size() != secret.size()) return std::nullopt;
    for (std::size_t i = 0; i < secret.size(); ++i) {
        const auto number = Engine::Text::TryParse<std::int64_t>(parts[i]);
        if (!number) return std::nullopt;
        secret[i] = *number;
    }
    return secret;
}

void InitFacebook() {
    if (std::exchange(Engine::Global<SocialStart>().isDone, true)) return;

    Report("Proc Facebook. Begin");
    if (Social::Current().IsInitialized()) {
        Social::Current().ActivateApp();
    } else {
        Social::Current().Init([] { Social::Current().ActivateApp(); });
    }
    Report("Proc Facebook. End");
}

Engine::Routine Co_InitStatics() {
    Report("Proc Statics. Begin");
    std::unique_ptr<IParser> parser = CreateParser(PARSER_NAME);
    if (!parser) {
        Log::Error("[Quillane.App.Start] Proc Statics. Fail. Quillane.Statics.Parser is null");
        co_return;
    }

    const SharedFlag isDone = std::make_shared<bool>();
    Helper::Init(std::move(parser));
    Helper::Load([isDone](bool isSuccess) {
        if (isSuccess) {
            DataBase::SetInitialized();
        } else {
            Log::Error("[Quillane.App.Start] Proc Statics. Fail. The tables in text/statics could not be loaded.");
        }
        *isDone = true;
    });
    while (!*isDone) co_await NextFrame();
    Report("Proc Statics. End");
}

void InitAudioManager() {
    Report("Proc AudioManager. Begin");
    AudioManager::Init(64, 64, 32);
    Report("Proc AudioManager. End");
}

void InitAnalytics() {
    Report("Proc Analytics v2. Begin");
    AnalyticsSender::Init();
    Report("Proc Analytics v2. End");
}

Engine::Routine Co_InitAdManager() {
    Report("Proc AdManager. Begin");
    const SharedFlag isDone = std::make_shared<bool>();
    AdManager::Init([isDone] { *isDone = true; });
    while (!*isDone) co_await NextFrame();
    Report("Proc AdManager. End");
}

void SetAdvertiserTrackingEnabled(bool enabled) {
    Report(Format("Proc Advertiser Tracking. Facebook. enabled: {0}. Begin", enabled));
    if (Social::Current().IsInitialized()) Social::Current().SetAdvertiserTrackingEnabled(enabled);
    Report(Format("Proc Advertiser Tracking. Facebook. enabled: {0}. End", enabled));
    Report(Format("Proc Advertiser Tracking. AudienceNetwork. enabled: {0}. Not USE", enabled));
}

void UpdateRemoteConfigWithGameAnalytics() {
    Report("Proc Update RemoteConfig. with GA. Not USE");
}

Engine::Routine Co_UpdateRemoteConfigWithByteBrew() {
    Report("Proc Update RemoteConfig. With ByteBrew. Begin");
    ByteBrewABTestHelper::Init();

    float budget = REMOTE_CONFIG_SECONDS;
    while (!ByteBrewABTestHelper::IsInited()) {
        co_await NextFrame();
        budget -= Engine::Time::Delta();
        if (budget < 0.0f) {
            Log::Info("[Quillane.App.Co_UpdateRemoteConfigWithByteBrew] STOP. Timeout");
            co_return;
        }
    }

    Report("Proc Update RemoteConfig. With ByteBrew. Call ByteBrewABTestHelper.UpdateRemoveConfig");
    const SharedFlag isDone = std::make_shared<bool>();
    ByteBrewABTestHelper::UpdateRemoveConfig([isDone](bool isChanged) {
        *isDone = true;
        Report(Format(
            "Proc Update RemoteConfig. With ByteBrew. Callback ByteBrewABTestHelper.UpdateRemoveConfig. isChanged: {0}",
            isChanged));
        if (isChanged) App::OnChangedRemoteConfig().Raise();
    });
    while (!*isDone) {
        co_await NextFrame();
        budget -= Engine::Time::Delta();
        if (budget < 0.0f) {
            Report("Proc Update RemoteConfig. With ByteBrew. Stop. Timeout");
            break;
        }
    }
    Report("Proc Update RemoteConfig. With ByteBrew. End");
}

Engine::Routine Co_InitMobileNotification() {
    Report("Proc MobileNotification. Not USE");
    co_return;
}

Engine::Routine InitFirebase() {
    const SharedFlag isDone = std::make_shared<bool>();
    Services::AppAnalytics::Current().CheckDependencies([isDone](const std::string& status) {
        if (status == Services::AppAnalytics::AVAILABLE) {
            App::SetIsInitedFirebase(true);
        } else {
            Log::Error(Format("Could not resolve all Firebase dependencies {0}", status));
        }
        *isDone = true;
    });

    float timer = DEPENDENCY_CHECK_SECONDS;
    while (!*isDone) {
        timer -= Engine::Time::Delta();
        if (timer < 0.0f) co_return;
        co_await NextFrame();
    }
    co_await NextFrame();
}

}  // namespace Quillane::StartupSteps
