// The mediation flow shared by every advertising network.
#include "services/AdvertisementMediationBehaviour.h"

#include "platform/async/FrameAwaitables.h"
#include "toolkit/Log.h"
#include "toolkit/TypeName.h"

#include <cstdio>
#include <typeindex>

namespace brindo {
namespace {

// Keeps a table of placements and routes each request, by page name, to the subclass's On...
// steps. InitializeAsync has to come first because it fills the table that the lookups search.
// Those lookups return pointers into the table, which stay good only until it is replaced. When a
// shown advert reports back, a delayed routine may load the same page again. Log lines go both to
// the HandleLog subscribers and to Log.
std::string OneDecimal(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

} // namespace

Task<> AdvertisementMediationBehaviour::InitializeAsync(PlacementTable pageDict, bool autoNextLoad,
                                                        float autoNextLoadDelayTime)
{
    _placements = std::move(pageDict);
    _autoNextLoad = autoNextLoad;
    _autoNextLoadDelayTime = autoNextLoadDelayTime;
    LogVerbose(std::string("AutoNextLoad = ") + (autoNextLoad ? "True" : "False") +
               ", Delay = " + OneDecimal(autoNextLoadDelayTime));
    // The table and the reload settings are stored before this call, so a subclass can already
    // read PlacementDict while it starts up.
    OnInitialize();
    // The condition is tested again and again while other code runs. Through the handle it can
    // notice that the component is gone and end the wait instead of reading IsReady from a dead
    // object.
    const Handle<AdvertisementMediationBehaviour> self(this);
    // NOTE: a named wait: GCC 12 may destroy temporaries of a co_await expression twice.
    ConditionWait ready = WaitUntil([self] { return !self || self->IsReady; }, GetCancellationTokenOnDestroy());
    co_await ready;
    IsInitialized = true;
}

void AdvertisementMediationBehaviour::Preload()
{
    for (auto& [name, placement] : _placements) {
        if (placement.Format != AdFormat::Banner) Load(name);
    }
}

void AdvertisementMediationBehaviour::Load(const std::string& pageName)
{
    PlacementDesc* placement = Find(pageName);
    if (placement == nullptr) return LogUnregistered(pageName);
    LogVerbose("Load " + placement->ToString());
    OnLoad(*placement);
}

void AdvertisementMediationBehaviour::Show(const std::string& pageName, std::function<void(bool)> completed)
{
    PlacementDesc* placement = Find(pageName);
    if (placement == nullptr) {
        LogUnregistered(pageName);
        // An unknown page is still answered, at once and with false, so a caller that continues in
        // its callback is not left waiting.
        if (completed) completed(false);
        return;
    }
    LogVerbose("Show : " + placement->ToString());
    const Handle<AdvertisementMediationBehaviour> self(this);
    // The page name and the callback are captured by value because the network may report long
    // after Show has returned and its arguments are gone.
    OnShow(*placement, [self, pageName, completed = std::move(completed)](bool result) {
        if (completed) completed(result);
        // The callback runs first and may destroy the component, hence the check of self after it.
        // The reload follows either result, true or false.
        if (self && self->_autoNextLoad) self->StartRoutine(self->LoadNextPlacementDelay(pageName));
    });
}

PageLoadState AdvertisementMediationBehaviour::GetLoadState(const std::string& pageName)
{
    PlacementDesc* placement = Find(pageName);
    if (placement == nullptr) {
        LogUnregistered(pageName);
        // The same value can also be the state of a registered placement; only the logged error
        // tells the two cases apart.
        return PageLoadState::None;
    }
    return OnGetLoadState(*placement);
}

void AdvertisementMediationBehaviour::SetLoadStateByPageName(const std::string& pageName, PageLoadState state)
{
    PlacementDesc* placement = Find(pageName);
    if (placement == nullptr) return LogUnregistered(pageName);
    ChangeState(*placement, state);
}

void AdvertisementMediationBehaviour::SetLoadState(const std::string& placementId, PageLoadState state)
{
    // Searches by placement id instead of page name and stops at the first match. If two pages
    // share an id, only the one registered first changes state.
    for (auto& [name, placement] : _placements) {
        if (placement.Id == placementId) return ChangeState(placement, state);
    }
    LogUnregistered(placementId);
}

void AdvertisementMediationBehaviour::LoadBanner(const std::string& pageName)
{
    // Unlike Load, the banner calls do nothing and log nothing when no placement is found.
    if (PlacementDesc* banner = FindBanner(pageName)) OnLoadBanner(banner->Id);
}

void AdvertisementMediationBehaviour::DestroyBanner(const std::string& pageName)
{
    if (PlacementDesc* banner = FindBanner(pageName)) OnDestroyBanner(banner->Id);
}

void AdvertisementMediationBehaviour::ShowBanner(bool visible, const std::string& pageName)
{
    if (PlacementDesc* banner = FindBanner(pageName)) OnShowBanner(banner->Id, visible);
}

Task<std::optional<bool>> AdvertisementMediationBehaviour::TryShowGdprDialogAsync(bool)
{
    co_return std::nullopt;
}

void AdvertisementMediationBehaviour::LoadedAdEvent(AdFormat format, const std::string& adUnitId)
{
    _loadSucceed.OnNext({format, adUnitId});
}

void AdvertisementMediationBehaviour::LoadFailedAdEvent(AdFormat format, const std::string& adUnitId)
{
    _loadFailed.OnNext({format, adUnitId});
}

void AdvertisementMediationBehaviour::LogError(const std::string& message)
{
    _handleLog.OnNext(message);
    Log::Error(Tag(), message);
}

void AdvertisementMediationBehaviour::LogWarning(const std::string& message)
{
    _handleLog.OnNext(message);
    Log::Warning(Tag(), message);
}

void AdvertisementMediationBehaviour::LogVerbose(const std::string& message)
{
    _handleLog.OnNext(message);
    Log::Verbose(Tag(), message);
}

// The table is a plain list that does not reject duplicates; of two entries with the same name,
// the first one is used.
PlacementDesc* AdvertisementMediationBehaviour::Find(const std::string& pageName)
{
    for (auto& [name, placement] : _placements) {
        if (name == pageName) return &placement;
    }
    return nullptr;
}

PlacementDesc* AdvertisementMediationBehaviour::FindBanner(const std::string& pageName)
{
    // A given name is looked up without testing its format, so callers must name a banner page.
    // Only the search for an empty name looks at Format.
    if (!pageName.empty()) return Find(pageName);
    for (auto& [name, placement] : _placements) {
        if (placement.Format == AdFormat::Banner) return &placement;
    }
    return nullptr;
}

void AdvertisementMediationBehaviour::ChangeState(PlacementDesc& placement, PageLoadState state)
{
    // Logged before the assignment because the line quotes the old state as well as the new one.
    LogVerbose(placement.Name + " change state [" + std::string(ToString(placement.LoadState)) + " -> " +
               std::string(ToString(state)) + "]");
    placement.LoadState = state;
}

void AdvertisementMediationBehaviour::LogUnregistered(const std::string& pageName)
{
    LogError(pageName + "가 등록되어 있지 않다.");
}

// Takes the name by value so that the coroutine owns it throughout the delay.
Task<> AdvertisementMediationBehaviour::LoadNextPlacementDelay(std::string pageName)
{
    LogVerbose(pageName + " LoadNextPlacementDelay");
    co_await Delay(_autoNextLoadDelayTime);
    // Looked up only after the delay, since a pointer taken earlier could be stale if the table
    // was replaced meanwhile. A page that is no longer there is dropped without a log line.
    if (PlacementDesc* placement = Find(pageName)) OnLoad(*placement);
}

std::string AdvertisementMediationBehaviour::Tag() const
{
    // The class is polymorphic, so typeid gives the type of the actual object and the log lines
    // carry the subclass's name.
    return "Mediation - " + TypeName(std::type_index(typeid(*this)));
}

} // namespace brindo
