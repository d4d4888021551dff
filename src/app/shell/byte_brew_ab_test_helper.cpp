#include "app/shell/byte_brew_ab_test_helper.h"

#include "data/records/remote_config.h"
#include "data/statics/data_base.h"
#include "engine/engine.h"
#include "foundation/logging/log_printer.h"
#include "services/live_ops.h"

namespace Quillane {
namespace {

using Services::LiveOps;

constexpr LogClassPrinter LOG("ByteBrewABTestHelper", "#ee82ee");
constexpr std::string_view ALLOWED_SIGNS = "`!#$%&()*+,-./:;<=>?@^_~";

/// Values are typed into a web page, which brings stray blanks, quotes and invisible characters.
std::string Filter(std::string text) {
    std::erase_if(text, [](char c) {
        const bool isAlphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        return !isAlphanumeric && ALLOWED_SIGNS.find(c) == std::string_view::npos;
    });
    return text;
}

/// Returns whether any row changed.
bool Overlay() {
    const auto log = LOG.GetFuncPrinter("UpdateRemoveConfig");
    log.Callback("ByteBrew.RemoteConfigsUpdated");
    const auto rows = DataBase::GetValues<RemoteConfig>(DataBase::TYPE_BY::KEY);
    if (rows.empty()) {
        log.End("not found remoteconfig. isChanged: FALSE");
        return false;
    }

    bool isChanged = false;
    for (const RemoteConfig* row : rows) {
        const std::string remote = Filter(LiveOps::Current().RemoteValue(row->key, ""));
        log.Log("key: {0},  cur: {1},  new: {2}", row->key, row->value, remote);
        if (!remote.empty() && remote != row->value) {
            RemoteConfig::Override(row->key, remote);
            isChanged = true;
        }
    }
    log.End("isChanged: {0}", isChanged);
    return isChanged;
}

}  // namespace

void ByteBrewABTestHelper::Init() {
    LOG.Begin();
    const Engine::SceneObject* original = Engine::Resources::LoadTemplate("ByteBrew");
    if (!original) return LOG.Error("[ByteBrewABTestHelper.Init] ByteBrew 프리팹 로드에 실패했습니다.");
    if (!Engine::Instantiate(*original))
        return LOG.Error("[ByteBrewABTestHelper.Init] ByteBrew 오브젝트 생성에 실패했습니다.");

    LiveOps::Current().Init();
    LOG.End("result: {0}", IsInited());
}

bool ByteBrewABTestHelper::IsInited() {
    return LiveOps::Current().IsInitialized();
}

void ByteBrewABTestHelper::UpdateRemoveConfig(std::function<void(bool)> done) {
    LOG.Begin();
    LOG.Call("ByteBrew.RemoteConfigsUpdated");
    LiveOps::Current().OnRemoteConfigsUpdated([done = std::move(done)] { done(Overlay()); });
}

}  // namespace Quillane
