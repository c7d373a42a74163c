// One request of every kind.
#include "EveryRequest.h"

#include "services/Analytics.h"
#include "services/RemoteConfig.h"
#include "services/ServerHelper.h"
#include "services/ServerTime.h"

namespace brindo::testing {

// The address is taken by value so that the coroutine frame owns a copy across its suspensions.
// The connector is a reference and must outlive the task.
Task<RequestResults> RequestEverythingAsync(ServerConnector& connector, std::string baseUrl)
{
    // ServerHelper and the connector each hold an address, and both must name the same server.
    ServerHelper::SetUrl(baseUrl);
    connector.serverUrl = baseUrl;
    RequestResults results;
    const DateTime before = ServerTime::ServerDateTime();
    co_await ServerTime::UpdateFromServerTimeRoutine();
    // The update is judged by a changed clock, so an answer equal to the current time would count
    // as no update.
    results.serverTimeUpdated = !(ServerTime::ServerDateTime() == before);
    using Config = RemoteConfig::BaseJsonData;
    const std::optional<Config> config = co_await RemoteConfig::RequestAsync<Config>();
    results.remoteConfigReceived = config.has_value();
    const SkillzMatchDesc match;
    co_await Analytics::BeginMatchAsync(match);
    co_await connector.WaitForCheckVersion();
    co_await connector.WaitForPromotionData();
    results.version = connector.VersionState();
    results.campaign = connector.CampaignState();
    co_return results;
}

} // namespace brindo::testing
