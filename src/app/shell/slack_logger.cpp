#include "app/shell/slack_logger.h"

#include <unordered_set>

#include "app/app.h"
#include "app/service_settings.h"
#include "app/shell/development_pings.h"
#include "data/settings/build_setting.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/render/render_world.h"

namespace Quillane {
namespace {

using namespace Engine;

constexpr const char* JNN_COLOR = "color";
constexpr const char* JNN_TITLE = "title";
constexpr const char* JNN_TEXT = "text";
constexpr const char* JNN_THREAD_TS = "ts";
constexpr const char* PLATFORM_TYPE = "Android";
constexpr const char* SCREENSHOT_FILE = "screen_shot.png";
constexpr double SCREENSHOT_SETTLE_SECONDS = 2.0;

struct Reporter {
    bool isInited = false;
    std::unordered_set<int> reportedHashes;
    Json additionalDatas = Json::Array();
};

/// The lines that tell how the post of one message went.
struct PostLines {
    const char* sent;
    const char* failed;
};

constexpr PostLines MAIN_LINES{"SEND_TO_SLACK] Send main message.", "SEND_TO_SLACK] Failed to send main message."};
constexpr PostLines THREAD_LINES{"SEND_TO_SLACK] Send thread message.",
                                 "SEND_TO_SLACK] Failed to send thread message."};
constexpr PostLines SCREENSHOT_LINES{"SEND_TO_SLACK] Send screenshop message.",
                                     "SEND_TO_SLACK] Failed to send screenshop message."};

Json Attachment(const char* color, const char* title, const std::string& text) {
    return Json().Set(JNN_COLOR, color).Set(JNN_TITLE, title).Set(JNN_TEXT, text);
}

/// Calls a method of the chat service with the token first, then `fields`, the sender, and last any upload.
HttpCall Post(const char* method, std::vector<HttpFormField> fields, std::optional<HttpFormField> upload = {}) {
    const ServiceSettings& settings = ServiceSettings::Current();
    fields.insert(fields.begin(), {"token", settings.chatToken});
    fields.push_back({"icon_emoji", ":" + BuildSetting::CODE() + ":"});
    fields.push_back({"username", Application::Name()});
    if (upload) fields.push_back(std::move(*upload));
    return Http::Send(HttpRequest::Post(ServiceSettings::Endpoint(settings.chatUrl, method), std::move(fields)));
}

Routine Co_Wait(HttpCall call) {
    while (!call.IsDone()) co_await NextFrame();
}

/// Logs how the post of a message went, and returns whether it was answered.
bool IsAnswered(const HttpCall& call, const PostLines& lines) {
    const bool isAnswered = call.Response().Succeeded() && !call.Response().body.empty();
    Log::Info(isAnswered ? lines.sent : lines.failed);
    return isAnswered;
}

/// The id of the message that was posted; none, with `parseFailure` logged, if the answer makes no sense.
std::optional<std::string> ReadThreadId(const HttpCall& call, const PostLines& lines, const char* parseFailure) {
    if (!IsAnswered(call, lines)) return std::nullopt;
    const Json answer = Json::Parse(call.Response().body);
    if (answer.IsObject()) return answer[JNN_THREAD_TS].AsText();
    Log::Info(parseFailure);
    return std::nullopt;
}

HttpCall PostMainMessage(const std::string& condition) {
    const std::string text =
        Text::Format("`Alert!`  `{0}`  {1}  v{2}  {3}\n<@{4}>", BuildSetting::IS_DeployAll() ? "QA" : "DEV",
                     PLATFORM_TYPE, Application::Version(), Application::Name(), BuildSetting::DEVELOPER_ID());
    const Json attachments = Json().Add(Attachment("ff5040", "Exception type", condition));
    return Post("chat.postMessage",
                {{"channel", BuildSetting::SLACK()}, {"text", text}, {"attachments", attachments.ToString()}});
}

HttpCall PostReply(const std::string& threadId, const std::string& stackTrace) {
    Json attachments = Global<Reporter>().additionalDatas;
    attachments.Add(Attachment("50ff40", "Callstack", stackTrace));
    return Post("chat.postMessage",
                {{"thread_ts", threadId}, {"channel", BuildSetting::SLACK()}, {"attachments", attachments.ToString()}});
}

/// None on a machine that cannot draw.
std::optional<Bitmap> CaptureScreen() {
    try {
        return Global<RenderWorld>().Screenshot();
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

Routine Co_SendScreenshot(std::string threadId) {
    const std::filesystem::path file = Application::PersistentDataPath() / SCREENSHOT_FILE;
    co_await EndOfFrame();
    const std::optional<Bitmap> picture = CaptureScreen();
    co_await EndOfFrame();
    Files::Delete(file);  // An earlier report's picture must not pass for this one's.
    if (picture) {
        const auto png = picture->ToPng();
        Files::Replace(file, std::string(png.begin(), png.end()));
    }
    co_await Seconds(SCREENSHOT_SETTLE_SECONDS);

    const std::optional<std::string> bytes = Files::Read(file);
    if (!bytes) co_return Log::Info("SEND_TO_SLACK] Failed to make a Screenshop");

    const HttpCall upload = Post("files.upload", {{"thread_ts", threadId}, {"channels", BuildSetting::SLACK()}},
                                 HttpFormField{"file", *bytes, "screenshot.png", "image/png"});
    co_await Co_Wait(upload);
    if (IsAnswered(upload, SCREENSHOT_LINES)) Log::Info("SEND_TO_SLACK] End");
}

}  // namespace

void SlackLogger::Init() {
    Reporter& reporter = Global<Reporter>();
    if (std::exchange(reporter.isInited, true)) return;
    reporter.additionalDatas.Add(Attachment("5040ff", "Device Name", "- " + Device::Name()))
        .Add(Attachment("5040ff", "Device Model", "- " + Device::Model()))
        .Add(Attachment("5040ff", "Operating System", "- " + Device::OperatingSystem()));
}

bool SlackLogger::IsInited() {
    return Global<Reporter>().isInited;
}

void SlackLogger::Send(const std::string& condition, const std::string& stackTrace) {
    if (!BuildSetting::IS_DEV()) return;
    Init();
    if (!Global<Reporter>().reportedHashes.insert(Text::Hash(stackTrace)).second) return;

    // One ad provider's errors are not ours, and must not count against the version.
    if (Text::ToLower(condition).find("anzu") == std::string::npos) SendErrorEvent();
    App::Coroutine(Co_Send(condition, stackTrace));
}

void SlackLogger::SendErrorEvent() {
    DevelopmentPings::Send("error_log/");
}

Routine SlackLogger::Co_Send(std::string condition, std::string stackTrace) {
    Log::Info("SEND_TO_SLACK] Begin.");
    const HttpCall message = PostMainMessage(condition);
    co_await Co_Wait(message);
    const auto messageId = ReadThreadId(message, MAIN_LINES, "SEND_TO_SLACK] Failed to parse thread ts");
    if (!messageId) co_return;

    const HttpCall reply = PostReply(*messageId, stackTrace);
    co_await Co_Wait(reply);
    const auto replyId = ReadThreadId(reply, THREAD_LINES, "SEND_TO_SLACK] Failed to parse thread ts2");
    if (replyId) co_await Co_SendScreenshot(*replyId);
}

}  // namespace Quillane
