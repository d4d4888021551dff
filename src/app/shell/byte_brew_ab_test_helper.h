#pragma once

#include <functional>

namespace Quillane {

/// Lays the live-operations service's remote values over the `RemoteConfig` rows.
class ByteBrewABTestHelper {
public:
    /// Starts the service.
    static void Init();
    static bool IsInited();

    /// At every update that the service reports, replaces the values for which it has a usable text and calls `done`.
    /// Rows are never added or removed.
    static void UpdateRemoveConfig(std::function<void(bool isChanged)> done);
};

}  // namespace Quillane
