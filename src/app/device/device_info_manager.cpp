/*
 * Keeps one process-wide record of device facts, mirrored in a JSON file. `Initialize` loads it,
 * fills the gaps and saves, then either reports at once or starts a routine on `App` that gets the
 * country from a worker thread or, without a service address, from the locale. Both ways end in
 * `AcceptCountry`, which writes under the lock and raises the flag that the routine polls.
 */
#include "app/device/device_info_manager.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "app/app.h"
#include "app/device/country_lookup.h"
#include "app/device/json_file.h"
#include "engine/core/application.h"
#include "engine/core/global.h"
#include "engine/core/text.h"
#include "engine/platform/device.h"

namespace Quillane {
namespace {

using namespace Engine;

constexpr std::string_view UNKNOWN = "Unknown";

// Loading and saving both walk this table, so a field of the struct reaches the file only with a
// line here. The keys are the file's format: renaming one loses the stored value.
constexpr std::pair<const char*, std::string DeviceInfoData::*> MEMBERS[] = {
    {"countryCode", &DeviceInfoData::countryCode},
    {"userAcquisitionChannel", &DeviceInfoData::userAcquisitionChannel},
    {"deviceId", &DeviceInfoData::deviceId},
    {"operatingSystem", &DeviceInfoData::operatingSystem},
    {"buildVersion", &DeviceInfoData::buildVersion},
};

// A failed lookup leaves "Unknown" in memory, and a later save can write it to the file, so that
// text counts as missing just like an empty value.
bool IsUnknown(const std::string& value) {
    return value.empty() || value == UNKNOWN;
}

/// A captive portal answers every request with a page of its own, which must not be kept as the country for good.
bool LooksLikeCountryCode(std::string_view text) {
    // Case does not matter, and the caller stores the code as it came: "us" passes, "U1" and "USA"
    // do not.
    return text.size() == 2 && std::ranges::all_of(Text::ToUpper(text), [](char c) { return c >= 'A' && c <= 'Z'; });
}

struct DeviceRecord {
    // These three need the lock.
    void LoadInfo() {
        if (const Json record = file.Load()) {
            for (const auto& [key, member] : MEMBERS) data.*member = record[key].IsNull() ? "" : record[key].AsText();
        }
    }

    void InitializeValues() {
        if (data.deviceId.empty()) data.deviceId = Device::UniqueIdentifier();
        if (data.operatingSystem.empty()) data.operatingSystem = Device::OperatingSystem();
        if (data.buildVersion.empty()) data.buildVersion = Application::Version();
    }

    void SaveInfo() const {
        Json record;
        for (const auto& [key, member] : MEMBERS) record.Set(key, data.*member);
        file.Save(record);
    }

    /// Takes the lookup's reply, on whichever thread it came.
    void AcceptCountry(const HttpResponse& reply) {
        const std::string code(Text::Trim(reply.body));
        const std::scoped_lock lock(mutex);
        if (reply.Succeeded() && (code.empty() || LooksLikeCountryCode(code))) {
            data.countryCode = code;
            SaveInfo();
            Log::Info("Country code fetched and saved: " + code);
        } else {
            Log::Error("Error fetching country code: " +
                       (reply.Succeeded() ? "The reply is no country code" : reply.error));
            // Not empty, so the completion check passes and the start-up callback runs even after
            // a failure.
            data.countryCode = UNKNOWN;
        }
        // Raised last, on either outcome: the routine goes on as soon as it sees the flag and then
        // reads the country through the lock.
        isCountryFetched = true;
    }

    JsonFile file{DeviceInfoManager::InfoFileName,
                  {"Failed to load device info: ", "Failed to save device info: ", ELogLevel::Error}};
    std::recursive_mutex mutex;  ///< Guards `data` and the file. A log listener may come back in while it is held.
    DeviceInfoData data;
    std::atomic<bool> isCountryFetched = false;
    std::function<void()> onInitialized;
    std::jthread lookup;  ///< Last, so that it is stopped while the rest is intact.
};

void CheckInitializationCompletion() {
    if (DeviceInfoManager::CountryCode().empty()) return;
    // The callback is moved out of the record before it is called, so it runs once at most, even
    // if this check is reached again.
    if (const auto onInitialized = std::exchange(Global<DeviceRecord>().onInitialized, nullptr)) onInitialized();
}

Routine Co_FetchCountryCode() {
    DeviceRecord& record = Global<DeviceRecord>();
    const std::string url = CountryLookup::Url();
    // Cleared before the lookup starts, since a flag left from an earlier call would end the wait
    // below at once.
    record.isCountryFetched = false;
    if (url.empty()) {
        co_await CountryLookup::Co_Fetch([&record](const HttpResponse& reply) { record.AcceptCountry(reply); });
    } else {
        // Assigning a new thread asks an earlier one to stop and joins it, so two lookups never
        // run side by side.
        record.lookup = std::jthread([&record, url](std::stop_token stop) {
            const HttpResponse reply = Http::Fetch(HttpRequest::Get(url), stop);
            // A request that was cut short says nothing about the country, so its reply must not
            // mark it as unknown.
            if (!stop.stop_requested()) record.AcceptCountry(reply);
        });
    }

    // The callback is free to use what belongs to the main thread, so the worker leaves it to this routine.
    while (!record.isCountryFetched) co_await NextFrame();
    CheckInitializationCompletion();
}

}  // namespace

void DeviceInfoManager::Initialize(std::function<void()> onInitialized) {
    DeviceRecord& record = Global<DeviceRecord>();
    record.onInitialized = std::move(onInitialized);
    {
        const std::scoped_lock lock(record.mutex);
        record.LoadInfo();
        record.InitializeValues();
        record.SaveInfo();
    }
    if (IsUnknown(CountryCode())) {
        App::Coroutine(Co_FetchCountryCode());
    } else {
        CheckInitializationCompletion();
    }
}

void DeviceInfoManager::SetUserAcquisitionChannel(const std::string& channel) {
    DeviceRecord& record = Global<DeviceRecord>();
    const std::scoped_lock lock(record.mutex);
    if (!IsUnknown(record.data.userAcquisitionChannel)) return;
    record.data.userAcquisitionChannel = channel;
    record.SaveInfo();
}

std::string DeviceInfoManager::Get(std::string DeviceInfoData::* fact) {
    DeviceRecord& record = Global<DeviceRecord>();
    const std::scoped_lock lock(record.mutex);
    return record.data.*fact;
}

void DeviceInfoManager::Set(std::string DeviceInfoData::* fact, std::string value) {
    DeviceRecord& record = Global<DeviceRecord>();
    const std::scoped_lock lock(record.mutex);
    record.data.*fact = std::move(value);
}

}  // namespace Quillane
