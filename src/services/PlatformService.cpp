// The component form of the identifier bootstrap.
#include "services/PlatformService.h"

#include "services/DworlaService.h"
#include "services/LoginHelper.h"
#include "toolkit/Log.h"

namespace brindo {

// Creates the analytics manager on wake-up and, once, fetches a device identifier that fills
// DefaultUID and goes to LoginHelper, which answers the user-identifier calls.
void PlatformService::Awake()
{
    ComponentSingleton<PlatformService>::Awake();
    _analytics = std::make_unique<AnalyticsManager>();
}

Task<> PlatformService::InitializeAsync()
{
    if (_isInit) {
        Log::Verbose("PlatformService", "이미 초기화 되어 있다");
        co_return;
    }
    // Set before the wait, so a second call during it returns at once, possibly with DefaultUID
    // not yet filled.
    _isInit = true;
    Task<std::string> identifying = DworlaService::GetUIDAsync();
    DefaultUID = co_await std::move(identifying);
    LoginHelper::LoadUID(DefaultUID);
}

const std::string& PlatformService::CurrentUID() const { return LoginHelper::UID(); }

void PlatformService::DeleteUID() { LoginHelper::DeleteUID(); }

} // namespace brindo
