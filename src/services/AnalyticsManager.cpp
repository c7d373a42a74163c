// Analytics fan-out and the (empty) table of adapters of this build.
#include "services/AnalyticsManager.h"

#include "services/AnalyticsNameAttribute.h"
#include "toolkit/Log.h"

#include <algorithm>

namespace brindo {
namespace {

// Owns a list of adapters and repeats each event, level and purchase call on all of them, in the
// order they were added. AddAnalytics leads from a type to an adapter, but CreateAdapter returns
// null for every type, so only AddAdapter can put one into the list. The filtered InitializeAsync
// and GetRemoteConfig tell adapters apart by the mark that MarkOf finds. While the list is empty,
// the calls do nothing.
constexpr const char* TAG = "AnalyticsManager";

const AnalyticsNameAttribute* MarkOf(const IAnalyticsAdapter& adapter)
{
    // The mark is a second base class unrelated to IAnalyticsAdapter, so only a dynamic_cast can
    // get from one to the other. It gives null for an adapter without a mark.
    return dynamic_cast<const AnalyticsNameAttribute*>(&adapter);
}

} // namespace

std::string_view ToString(AnalyticsType type)
{
    switch (type) {
    case AnalyticsType::SocialAnalytics: return "SocialAnalytics";
    case AnalyticsType::GameEventAnalytics: return "GameEventAnalytics";
    case AnalyticsType::AttributionAnalytics: return "AttributionAnalytics";
    case AnalyticsType::AppAnalytics: return "AppAnalytics";
    }
    return "Unknown";
}

void AnalyticsManager::AddAnalytics(std::span<const AnalyticsType> types)
{
    for (AnalyticsType type : types) {
        if (auto adapter = CreateAdapter(type)) AddAdapter(std::move(adapter));
    }
}

void AnalyticsManager::AddAdapter(std::unique_ptr<IAnalyticsAdapter> adapter)
{
    if (adapter) _adapters.push_back(std::move(adapter));
}

std::unique_ptr<IAnalyticsAdapter> AnalyticsManager::CreateAdapter(AnalyticsType type)
{
    // NOTE: this build has no analytics back-end at all; saying so at every start would be noise.
    Log::Debug(TAG, std::string(ToString(type)) + " is not supported!");
    return nullptr;
}

Task<> AnalyticsManager::InitializeAsync()
{
    // NOTE: by index, since an adapter's start-up may add another one.
    for (std::size_t i = 0; i < _adapters.size(); ++i) co_await _adapters[i]->InitializeAsync();
}

Task<> AnalyticsManager::InitializeAsync(std::vector<AnalyticsType> types)
{
    for (std::size_t i = 0; i < _adapters.size(); ++i) {
        const AnalyticsNameAttribute* mark = MarkOf(*_adapters[i]);
        // With types holding only GameEventAnalytics, an adapter marked AppAnalytics is skipped,
        // while one without a mark is still initialised. An empty list therefore starts just the
        // unmarked adapters.
        if (mark != nullptr && std::find(types.begin(), types.end(), mark->Type) == types.end()) continue;
        co_await _adapters[i]->InitializeAsync();
    }
}

void AnalyticsManager::LogEvent(const std::string& eventName)
{
    // An adapter must not add another one from inside this call or the similar ones below: growing
    // the vector would invalidate the loop's iterators.
    for (auto& adapter : _adapters) adapter->LogEvent(eventName);
}

void AnalyticsManager::LogEvent(const std::string& eventName, int value)
{
    for (auto& adapter : _adapters) adapter->LogEvent(eventName, value);
}

void AnalyticsManager::Level(int level)
{
    for (auto& adapter : _adapters) adapter->Level(level);
}

void AnalyticsManager::Purchased(float amount, const std::string& currency, const std::string& itemType,
                                 const std::string& itemId)
{
    for (auto& adapter : _adapters) adapter->Purchased(amount, currency, itemType, itemId);
}

IRemoteConfigAdapter* AnalyticsManager::GetRemoteConfig(AnalyticsType remoteConfig) const
{
    for (const auto& adapter : _adapters) {
        const AnalyticsNameAttribute* mark = MarkOf(*adapter);
        // The first adapter with the mark decides. If it does not implement IRemoteConfigAdapter
        // the result is null, and later adapters are not tried. The manager keeps ownership of the
        // returned pointer.
        if (mark != nullptr && mark->Type == remoteConfig) return dynamic_cast<IRemoteConfigAdapter*>(adapter.get());
    }
    return nullptr;
}

} // namespace brindo
