#pragma once

#include <functional>
#include <string>

namespace Quillane {

/// The facts in `device_info.json`. Each is empty until known.
struct DeviceInfoData {
    std::string countryCode;  ///< "Unknown" after a failed lookup.
    std::string userAcquisitionChannel;
    // These three keep the values of the first run.
    std::string deviceId;
    std::string operatingSystem;
    std::string buildVersion;
};

/// Records where the device is and how its player came to the game. While the country is unknown, every run looks it
/// up once on a worker thread, which is abandoned at exit.
class DeviceInfoManager {
public:
    static constexpr const char* InfoFileName = "device_info.json";

    /// Loads the file, fills in what is missing and saves. `onInitialized` runs on the main thread once there is a
    /// country code, even "Unknown": inside this call if one was stored.
    static void Initialize(std::function<void()> onInitialized);

    /// Stores and saves the channel, unless a real one is known already.
    static void SetUserAcquisitionChannel(const std::string& channel);

    static std::string CountryCode() { return Get(&DeviceInfoData::countryCode); }
    static std::string UserAcquisitionChannel() { return Get(&DeviceInfoData::userAcquisitionChannel); }
    static std::string DeviceId() { return Get(&DeviceInfoData::deviceId); }
    static std::string OperatingSystem() { return Get(&DeviceInfoData::operatingSystem); }
    static std::string BuildVersion() { return Get(&DeviceInfoData::buildVersion); }

    static std::string Get(std::string DeviceInfoData::* fact);
    /// Only stores the value; the next save writes it.
    static void Set(std::string DeviceInfoData::* fact, std::string value);
};

}  // namespace Quillane
