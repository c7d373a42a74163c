// PlatformService: the identifier part of the service bootstrap as a scene
// component that lives as a singleton; it creates its analytics manager when
// it wakes. The game itself starts DworlaService instead.
#pragma once

#include "platform/core/Task.h"
#include "services/AnalyticsManager.h"
#include "toolkit/ComponentSingleton.h"

#include <memory>
#include <string>

namespace brindo {

class PlatformService : public ComponentSingleton<PlatformService> {
public:
    void Awake() override;

    // Finds the device identifier and restores the saved user identifier;
    // once. Start it as a routine of this component (it ends with it).
    Task<> InitializeAsync();

    [[nodiscard]] const std::string& CurrentUID() const;
    void DeleteUID();
    [[nodiscard]] AnalyticsManager& Analytics() { return *_analytics; }

    std::string DefaultUID;

private:
    bool _isInit = false;
    std::unique_ptr<AnalyticsManager> _analytics;
};

} // namespace brindo
