// AnalyticsManager: fans analytics calls out to its adapters, one per
// analytics back-end, in the order they were added. This build has no
// adapter for any back-end: every selected type is reported as unsupported
// and dropped, so the calls reach nobody.
#pragma once

#include "platform/core/Task.h"
#include "services/AnalyticsType.h"
#include "services/IAnalyticsAdapter.h"
#include "services/IRemoteConfigAdapter.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace brindo {

class AnalyticsManager {
public:
    // Creates the adapter of each type in order and keeps the ones that exist.
    void AddAnalytics(std::span<const AnalyticsType> types);
    // Appends an adapter made elsewhere.
    void AddAdapter(std::unique_ptr<IAnalyticsAdapter> adapter);
    // The adapter of a back-end, or none when this build has no such adapter (logged).
    [[nodiscard]] std::unique_ptr<IAnalyticsAdapter> CreateAdapter(AnalyticsType type);

    // Initialises every adapter, one after the other.
    Task<> InitializeAsync();
    // Initialises the adapters whose back-end is among types, and every adapter without a mark.
    Task<> InitializeAsync(std::vector<AnalyticsType> types);

    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, int value);
    void Level(int level);
    void Purchased(float amount, const std::string& currency, const std::string& itemType, const std::string& itemId);

    // The first adapter marked with this back-end, as a remote-configuration adapter; null when none.
    [[nodiscard]] IRemoteConfigAdapter* GetRemoteConfig(AnalyticsType remoteConfig) const;

    [[nodiscard]] std::size_t AdapterCount() const { return _adapters.size(); }

private:
    std::vector<std::unique_ptr<IAnalyticsAdapter>> _adapters;
};

} // namespace brindo
