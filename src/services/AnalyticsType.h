// AnalyticsType: the analytics back-ends the service layer knows by name.
#pragma once

#include <string_view>

namespace brindo {

enum class AnalyticsType {
    // A social network's app analytics.
    SocialAnalytics = 0,
    // A game-analytics service; the one this game selects.
    GameEventAnalytics = 1,
    // An install-attribution service.
    AttributionAnalytics = 2,
    // An app-analytics and remote-configuration platform.
    AppAnalytics = 3,
};

[[nodiscard]] std::string_view ToString(AnalyticsType type);

} // namespace brindo
