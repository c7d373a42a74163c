// AdvertisementMediationBehaviour: the common flow of an advert-mediation
// component (placements and their load states, preload, show, reload after
// showing, banners). A subclass makes the calls into one advertising network
// through the On... steps. This build has no such subclass, so no advert is
// ever shown.
#pragma once

#include "platform/core/Task.h"
#include "platform/engine/Component.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "services/PlacementDesc.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brindo {

// Placements by page name, in the order they were registered.
using PlacementTable = std::vector<std::pair<std::string, PlacementDesc>>;

struct AdEvent {
    AdFormat format = AdFormat::None;
    std::string adUnitId;
};

class AdvertisementMediationBehaviour : public Component {
public:
    // Registers the placements, starts the network (OnInitialize) and waits,
    // looking every frame, until the subclass reports it ready.
    Task<> InitializeAsync(PlacementTable pageDict, bool autoNextLoad, float autoNextLoadDelayTime);

    // Loads every placement that is not a banner.
    void Preload();
    void Load(const std::string& pageName);
    // Shows the page's advert; completed receives whether it was shown to the end.
    void Show(const std::string& pageName, std::function<void(bool)> completed);
    [[nodiscard]] PageLoadState GetLoadState(const std::string& pageName);
    void SetLoadStateByPageName(const std::string& pageName, PageLoadState state);
    void SetLoadState(const std::string& placementId, PageLoadState state);

    // An empty page name means the first banner placement.
    void LoadBanner(const std::string& pageName = {});
    void DestroyBanner(const std::string& pageName = {});
    void ShowBanner(bool visible, const std::string& pageName = {});

    [[nodiscard]] virtual bool IsGdprApplicable() { return false; }
    // Completes at once without an answer.
    virtual Task<std::optional<bool>> TryShowGdprDialogAsync(bool isForce);
    void SetLoadTimeoutSeconds(float seconds) { LoadingTimeoutSeconds = seconds; }

    // Every log line of the component.
    [[nodiscard]] Observable<std::string> HandleLog() const { return _handleLog.AsObservable(); }
    [[nodiscard]] Observable<AdEvent> OnAdLoadSucceed() const { return _loadSucceed.AsObservable(); }
    [[nodiscard]] Observable<AdEvent> OnAdLoadFailed() const { return _loadFailed.AsObservable(); }

    [[nodiscard]] const PlacementTable& PlacementDict() const { return _placements; }

    float LoadingTimeoutSeconds = 5;
    bool IsReady = false;
    bool IsInitialized = false;

protected:
    virtual void OnInitialize() = 0;
    virtual void OnLoad(PlacementDesc& placement) = 0;
    virtual void OnShow(PlacementDesc& placement, std::function<void(bool)> completed) = 0;
    virtual void OnLoadBanner(const std::string& placementId) = 0;
    virtual void OnDestroyBanner(const std::string& placementId) = 0;
    virtual void OnShowBanner(const std::string& placementId, bool visible) = 0;
    [[nodiscard]] virtual PageLoadState OnGetLoadState(PlacementDesc& placement) = 0;

    void LoadedAdEvent(AdFormat format, const std::string& adUnitId);
    void LoadFailedAdEvent(AdFormat format, const std::string& adUnitId);

    void LogError(const std::string& message);
    void LogWarning(const std::string& message);
    void LogVerbose(const std::string& message);

private:
    [[nodiscard]] PlacementDesc* Find(const std::string& pageName);
    // The named placement, or for an empty name the first banner.
    [[nodiscard]] PlacementDesc* FindBanner(const std::string& pageName);
    void ChangeState(PlacementDesc& placement, PageLoadState state);
    void LogUnregistered(const std::string& pageName);
    Task<> LoadNextPlacementDelay(std::string pageName);
    [[nodiscard]] std::string Tag() const;

    PlacementTable _placements;
    bool _autoNextLoad = false;
    float _autoNextLoadDelayTime = 1;
    Subject<std::string> _handleLog;
    Subject<AdEvent> _loadSucceed;
    Subject<AdEvent> _loadFailed;
};

} // namespace brindo
