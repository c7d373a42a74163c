// The game's analytics events.
#include "services/AnalyticsHelper.h"

#include "services/DworlaService.h"

#include <string>

namespace brindo {

// Turns the game's events into names and passes them to the analytics manager held by
// DworlaService. Log and Level ask for the manager on each call and do nothing while it is null,
// so events are dropped, not queued.
std::string_view ToString(AppEventType type)
{
    switch (type) {
    case AppEventType::App_Launch: return "App_Launch";
    case AppEventType::First_Lobby: return "First_Lobby";
    case AppEventType::ADRemoveClick: return "ADRemoveClick";
    }
    // Reached only by a number cast to the enum that matches no enumerator, such as 7.
    return "Unknown";
}

void AnalyticsHelper::SetupService() { DworlaService::Instance().SetupAnalytics({AnalyticsType::GameEventAnalytics}); }

void AnalyticsHelper::Log(AppEventType type)
{
    if (AnalyticsManager* analytics = DworlaService::Instance().Analytics()) {
        analytics->LogEvent(std::string(ToString(type)));
    }
}

void AnalyticsHelper::AppLaunch() { Log(AppEventType::App_Launch); }

void AnalyticsHelper::FirstLobby() { Log(AppEventType::First_Lobby); }

void AnalyticsHelper::UnlockedAds() { Log(AppEventType::ADRemoveClick); }

void AnalyticsHelper::Level(int level)
{
    if (AnalyticsManager* analytics = DworlaService::Instance().Analytics()) analytics->Level(level);
}

} // namespace brindo
