// DworlaService: the maker's service layer, started once per process before
// the title page: it finds this device's identifier, restores the saved
// user identifier and starts the analytics back-ends the game selected.
#pragma once

#include "platform/core/Task.h"
#include "services/AnalyticsManager.h"
#include "services/AnalyticsType.h"
#include "services/IGameAdapter.h"
#include "toolkit/Singleton.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace brindo {

class DworlaService : public Singleton<DworlaService> {
public:
    // The first call runs the bootstrap; any later call (also while the
    // first still runs) returns at once. Analytics start-up errors are dropped.
    Task<> InitializeAsync();
    // Creates the analytics manager (once).
    void CreateService();
    // The analytics back-ends InitializeAsync starts.
    void SetupAnalytics(std::vector<AnalyticsType> types);
    // No game platform is part of this build: always null.
    [[nodiscard]] std::unique_ptr<IGameAdapter> CreateGameService();

    // Platform sign-in is not part of this build: each logs a warning and reports failure.
    Task<bool> LoginAsync();
    void Login(std::function<void(bool)> complete);
    void Login(std::function<void(bool, const std::string&)> complete);

    [[nodiscard]] const std::string& CurrentUID() const;
    void DeleteUID();
    // This device's identifier (see DeviceUniqueIdentifier).
    [[nodiscard]] static Task<std::string> GetUIDAsync();

    // Null until CreateService.
    [[nodiscard]] AnalyticsManager* Analytics() const { return _analytics.get(); }
    [[nodiscard]] bool IsInitialized() const { return _isInit; }

    // The game-platform adapter; empty unless the game assigns one.
    std::unique_ptr<IGameAdapter> Game;
    // The device identifier found by InitializeAsync.
    std::string DefaultUID;

private:
    void WarnNoPlatformSignIn() const;

    bool _isInit = false;
    bool _isCreated = false;
    std::unique_ptr<AnalyticsManager> _analytics;
    std::vector<AnalyticsType> _analyticsTypes;
};

} // namespace brindo
