// ServerConnector: the one long-lived component that talks to the backend
// for the title flow. When it starts it waits for a network, checks the
// installed version against the backend's list, fetches the campaign list of
// the maker's other games and counts the app's running seconds towards the
// point at which video promotions may play (the count is written to disk
// every second, so it carries across launches). Other parts wait on its states
// with the WaitFor... routines (each looks once per frame).
//
// An answer that cannot be read counts like a failed exchange (version state
// Error, campaign state FailGetPromotionData), so no waiter waits forever.
#pragma once

#include "platform/core/Task.h"
#include "services/CampaignData.h"
#include "services/ResponseEnvelope.h"
#include "services/ServerHelper.h"
#include "services/VersionState.h"
#include "toolkit/ComponentSingleton.h"

#include <optional>
#include <string>
#include <vector>

namespace brindo {

class ServerConnector : public ComponentSingleton<ServerConnector> {
public:
    using VersionList = std::optional<std::vector<std::string>>;
    // The answer of the version check (its `error` is not read).
    using ResponseVersions = ResponseEnvelope<VersionList>;

    // Settings.
    bool isAutoVersionCheck = true;
    // Environment of the version and campaign requests ("cp-env").
    bool isSandbox = true;
    // Base address of the version and campaign requests; the entry page copies it into ServerHelper.
    std::string serverUrl = ServerHelper::DefaultUrl;
    bool isAutoRequestCampaign = true;
    // Running seconds after which video promotions may play.
    float secondsForVideoPromoPlay = 300;

    void Start() override;

    [[nodiscard]] brindo::VersionState VersionState() const { return _versionState; }
    [[nodiscard]] CampaignConnectFlowState CampaignState() const { return _campaignConnectFlowState; }
    // RequireUpdate or RequireForceUpdate.
    [[nodiscard]] bool IsNewVersion() const;
    // The last entry of the version list; empty before a check has received one.
    [[nodiscard]] std::string ServerVersion() const;
    [[nodiscard]] std::string VersionCheckUrl() const;
    [[nodiscard]] std::string CampaignUrl() const;
    // The campaign list has arrived with at least one of its lists.
    [[nodiscard]] bool IsUsable() const;
    // Usable, and the tournament or the store list has an entry for another game.
    [[nodiscard]] bool CanCallScrollPromotion() const;
    [[nodiscard]] bool CanPlayVideoPromotion() const;
    [[nodiscard]] float CheckedPlayedSeconds() const { return _checkPlayedSeconds; }

    // The received list without this game's own entry; absent when no list was received.
    [[nodiscard]] CampaignAppList GetVideoAppsData() const;
    [[nodiscard]] CampaignAppList GetMainAppsData() const;
    [[nodiscard]] CampaignAppList GetStoreAppsData() const;
    [[nodiscard]] CampaignAppList GetSkillzAppsData() const;

    // How the installed version stands against the backend's list. A list
    // whose entries do not read as versions gives Error (logged).
    [[nodiscard]] static brindo::VersionState CheckVersionState(const std::string& appVersion,
                                                                const VersionList& serverVersions);

    // One version check.
    Task<> WaitForCheckVersion();
    // One campaign request.
    Task<> WaitForPromotionData();
    // A version check, then the campaign request when the version state allows it.
    Task<> WaitForManuallyConnect();
    // Until the version state is above Error.
    Task<> WaitForServerCheck();
    // Until the campaign request has succeeded or failed.
    Task<> WaitForGetPromotion();
    // Until CanPlayVideoPromotion holds.
    Task<> WaitForVideoCheckSeconds();

private:
    // Looks once per frame; also ends when this component is gone.
    Task<> WaitUntilState(bool (*condition)(const ServerConnector&));
    Task<> StartFlowAsync();
    Task<> CountRunningSecondsAsync();
    [[nodiscard]] std::string BaseUrl() const;
    [[nodiscard]] CampaignAppList OtherApps(const CampaignAppList CampaignData::*list) const;

    brindo::VersionState _versionState = brindo::VersionState::None;
    VersionList _serverVersions;
    CampaignConnectFlowState _campaignConnectFlowState = CampaignConnectFlowState::None;
    std::optional<CampaignData> _campaignData;
    float _checkPlayedSeconds = 0;
};

} // namespace brindo
