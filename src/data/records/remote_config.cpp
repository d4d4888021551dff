/*
 * Reads tuning values as text, converts them on request, and lets the text of a loaded row be
 * replaced. The typed readers all go through `GetRemoteConfigValue` and keep no result, so an
 * override shows at the next read.
 */
#include "data/records/remote_config.h"

#include "data/statics/data_base.h"
#include "foundation/collections/collection_extensions.h"

namespace Quillane {

bool RemoteConfig::Override(std::string_view key, std::string value) {
    auto* row = static_cast<RemoteConfig*>(DataBase::TableOf<RemoteConfig>().Find(key));
    // A key without a row is not added; the new text is then dropped and the caller gets false.
    if (row) row->value = std::move(value);
    return row != nullptr;
}

std::string RemoteConfigExtension::GetRemoteConfigValue(std::string_view key) {
    const auto* row = DataBase::Get<RemoteConfig>(key);
    return row ? row->value : std::string();
}

std::string StringExtension::RemoteConfigToString(std::string_view key) {
    return RemoteConfigExtension::GetRemoteConfigValue(key);
}

int StringExtension::RemoteConfigToInt(std::string_view key) {
    return CollectionExtensions::IntValue(RemoteConfigToString(key));
}

std::int64_t StringExtension::RemoteConfigToLong(std::string_view key) {
    return CollectionExtensions::LongValue(RemoteConfigToString(key));
}

float StringExtension::RemoteConfigToFloat(std::string_view key) {
    return CollectionExtensions::FloatValue(RemoteConfigToString(key));
}

double StringExtension::RemoteConfigToDouble(std::string_view key) {
    return CollectionExtensions::DoubleValue(RemoteConfigToString(key));
}

}  // namespace Quillane
