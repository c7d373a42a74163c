// AnalyticsHelper: the game's analytics events, sent through the service
// layer's analytics manager. Events sent before the service has created its
// manager go nowhere.
#pragma once

#include <string_view>

namespace brindo {

// The event name sent is the value's name.
enum class AppEventType { App_Launch = 0, First_Lobby = 1, ADRemoveClick = 2 };

[[nodiscard]] std::string_view ToString(AppEventType type);

class AnalyticsHelper {
public:
    // Selects the game-analytics back-end only; call before DworlaService::InitializeAsync.
    static void SetupService();
    static void Log(AppEventType type);
    // "App_Launch", once per launch.
    static void AppLaunch();
    // "First_Lobby"
    static void FirstLobby();
    // "ADRemoveClick"
    static void UnlockedAds();
    static void Level(int level);
};

} // namespace brindo
