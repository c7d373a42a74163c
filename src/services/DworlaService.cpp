// The service bootstrap.
#include "services/DworlaService.h"

#include "platform/async/CompletionSource.h"
#include "services/DeviceUniqueIdentifier.h"
#include "services/LoginHelper.h"
#include "toolkit/Log.h"

namespace brindo {
namespace {

constexpr const char* TAG = "DworlaService";

} // namespace

Task<> DworlaService::InitializeAsync()
{
    if (_isInit) {
        Log::Verbose(TAG, "이미 초기화 되어 있다");
        co_return;
    }
    _isInit = true;
    Task<std::string> identifying = GetUIDAsync();
    DefaultUID = co_await std::move(identifying);
    LoginHelper::LoadUID(DefaultUID);
    CreateService();
    try {
        _analytics->AddAnalytics(_analyticsTypes);
        Task<> starting = _analytics->InitializeAsync(_analyticsTypes);
        co_await std::move(starting);
    } catch (const OperationCanceledException&) {
        throw;
    } catch (...) {
        // A back-end that fails to start must not keep the game from starting.
    }
}

void DworlaService::CreateService()
{
    if (_isCreated) return;
    _isCreated = true;
    _analytics = std::make_unique<AnalyticsManager>();
}

void DworlaService::SetupAnalytics(std::vector<AnalyticsType> types) { _analyticsTypes = std::move(types); }

std::unique_ptr<IGameAdapter> DworlaService::CreateGameService() { return nullptr; }

Task<bool> DworlaService::LoginAsync()
{
    WarnNoPlatformSignIn();
    co_return false;
}

void DworlaService::Login(std::function<void(bool)> complete)
{
    if (complete) complete(false);
    WarnNoPlatformSignIn();
}

void DworlaService::Login(std::function<void(bool, const std::string&)> complete)
{
    if (complete) complete(false, "");
    WarnNoPlatformSignIn();
}

const std::string& DworlaService::CurrentUID() const { return LoginHelper::UID(); }

void DworlaService::DeleteUID() { LoginHelper::DeleteUID(); }

Task<std::string> DworlaService::GetUIDAsync()
{
    auto delivered = std::make_shared<CompletionSource<std::string>>();
    DeviceUniqueIdentifier::GetAndroidIdentifier(
        [delivered](const std::string& identifier) { delivered->TrySetResult(identifier); });
    Task<std::string> waiting = delivered->Wait();
    co_return co_await std::move(waiting);
}

void DworlaService::WarnNoPlatformSignIn() const
{
    Log::Warning(TAG, "DefineSymbols에 ML_GPGS_SUPPORT 또는 ML_GAMECENTER_SUPPORT를 선언되어 있지 않다.");
}

} // namespace brindo
