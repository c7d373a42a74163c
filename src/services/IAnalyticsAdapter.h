// IAnalyticsAdapter: one analytics back-end behind the analytics manager.
#pragma once

#include "platform/core/Task.h"

#include <string>

namespace brindo {

class IAnalyticsAdapter {
public:
    virtual ~IAnalyticsAdapter() = default;

    virtual Task<> InitializeAsync() = 0;
    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEvent(const std::string& eventName, int value) = 0;
    virtual void Level(int level) = 0;
    virtual void Purchased(float amount, const std::string& currency, const std::string& itemType,
                           const std::string& itemId) = 0;
};

} // namespace brindo
