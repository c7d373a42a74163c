// The connection flow: start-up, version check, campaign request, running seconds.
#include "services/ServerConnector.h"

#include "platform/async/FrameAwaitables.h"
#include "platform/device/Application.h"
#include "platform/json/Json.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/CampaignDefine.h"
#include "services/ServerRequest.h"
#include "toolkit/Log.h"

#include <algorithm>
#include <charconv>

namespace brindo {
namespace {

// Runs the title flow against the backend as one routine: wait for a network, check the version,
// request the campaign list, then count running seconds. The exchanges leave their outcome in
// member states, and the public waits poll those states instead of being notified. Versions are
// compared by the file-local helpers, which report unreadable text by throwing VersionFormatError;
// CheckVersionState catches it and returns Error. States are compared by order, so the sequence of
// the enumerators is part of the logic.
constexpr const char* TAG = "ServerConnector";

// A version text's dot-separated components.
std::vector<std::string_view> Components(std::string_view version)
{
    // There is at least one component: "1.2" gives "1" and "2", "1.2." adds a third, empty one,
    // and an empty text gives one empty component. For the last component dot is npos, and substr
    // cuts the oversized length to what is left.
    std::vector<std::string_view> components;
    for (std::size_t start = 0;;) {
        const std::size_t dot = version.find('.', start);
        components.push_back(version.substr(start, dot - start));
        if (dot == std::string_view::npos) return components;
        start = dot + 1;
    }
}

// Why a version list could not be classified.
struct VersionFormatError {
    std::string text;
};

int ParseComponent(std::string_view version, std::size_t index)
{
    const std::vector<std::string_view> components = Components(version);
    if (index >= components.size()) throw VersionFormatError{"'" + std::string(version) + "' has too few components"};
    const std::string_view component = components[index];
    int value = 0;
    const auto [end, error] = std::from_chars(component.data(), component.data() + component.size(), value);
    // The number must fill the whole component: "3b", an empty component and a value too large for
    // int all throw, while "07" reads as 7.
    if (error != std::errc() || end != component.data() + component.size()) {
        throw VersionFormatError{"'" + std::string(version) + "' is not a version"};
    }
    return value;
}

// The highest version of the list: compared component by component (as
// many as the first entry has), ties kept in list order.
std::string HighestVersion(const std::vector<std::string>& versions)
{
    if (versions.empty()) return {};
    std::vector<std::string> candidates = versions;
    const std::size_t count = Components(versions.front()).size();
    // Each round keeps the entries with the highest number at position i. For 1.9.0, 1.10.0 and
    // 1.10.2, round 0 keeps all three, round 1 drops 1.9.0 because 9 is below 10, and round 2
    // leaves 1.10.2. The loop stops at one survivor, so a list with a single entry is returned
    // unparsed.
    for (std::size_t i = 0; i < count && candidates.size() > 1; ++i) {
        std::vector<int> values;
        for (const std::string& candidate : candidates) values.push_back(ParseComponent(candidate, i));
        const int highest = *std::max_element(values.begin(), values.end());
        std::vector<std::string> kept;
        for (std::size_t j = 0; j < candidates.size(); ++j) {
            if (values[j] == highest) kept.push_back(std::move(candidates[j]));
        }
        candidates = std::move(kept);
    }
    Log::Verbose(TAG, "GetHighestVersionString result: " + candidates.front());
    return candidates.front();
}

// Whether version is higher than other, over the components both have.
bool IsHigher(const std::string& version, const std::string& other)
{
    const std::size_t mine = Components(version).size();
    const std::size_t theirs = Components(other).size();
    std::vector<int> a;
    std::vector<int> b;
    // Both texts are read completely before the comparison, so a malformed tail throws even where
    // an earlier component would have decided: "2.0b" against "1.0" is an error, not higher.
    for (std::size_t i = 0; i < mine; ++i) a.push_back(ParseComponent(version, i));
    for (std::size_t i = 0; i < theirs; ++i) b.push_back(ParseComponent(other, i));
    for (std::size_t i = 0; i < std::min(mine, theirs); ++i) {
        if (a[i] != b[i]) return a[i] > b[i];
    }
    return false;
}

std::string Join(const ServerConnector::VersionList& versions, std::string_view separator)
{
    std::string text;
    if (!versions) return text;
    for (const std::string& version : *versions) text += (text.empty() ? "" : std::string(separator)) + version;
    return text;
}

} // namespace

void ServerConnector::Start() { StartRoutine(StartFlowAsync()); }

bool ServerConnector::IsNewVersion() const
{
    return _versionState == brindo::VersionState::RequireUpdate ||
           _versionState == brindo::VersionState::RequireForceUpdate;
}

std::string ServerConnector::ServerVersion() const
{
    return _serverVersions && !_serverVersions->empty() ? _serverVersions->back() : std::string();
}

std::string ServerConnector::BaseUrl() const
{
    // Trailing slashes are cut because the paths appended start with one; an address made only of
    // slashes becomes empty.
    const std::size_t end = serverUrl.find_last_not_of('/');
    return end == std::string::npos ? std::string() : serverUrl.substr(0, end + 1);
}

std::string ServerConnector::VersionCheckUrl() const { return BaseUrl() + "/api/v2/app/versioncheck"; }

std::string ServerConnector::CampaignUrl() const { return BaseUrl() + "/api/campaign/current"; }

bool ServerConnector::IsUsable() const
{
    return _campaignConnectFlowState == CampaignConnectFlowState::SuccessGetPromotionData;
}

bool ServerConnector::CanCallScrollPromotion() const
{
    const auto hasEntries = [](const CampaignAppList& list) { return list && !list->empty(); };
    return IsUsable() && (hasEntries(GetSkillzAppsData()) || hasEntries(GetStoreAppsData()));
}

bool ServerConnector::CanPlayVideoPromotion() const { return _checkPlayedSeconds >= secondsForVideoPromoPlay; }

// The member pointer selects one of the campaign lists, so the filter exists once. The result is a
// copy, and absent differs from empty: a received list that holds only this game comes back as an
// empty list.
CampaignAppList ServerConnector::OtherApps(const CampaignAppList CampaignData::*list) const
{
    if (!_campaignData || !((*_campaignData).*list)) return std::nullopt;
    std::vector<CampaignAppDescription> others;
    for (const CampaignAppDescription& app : *((*_campaignData).*list)) {
        if (!app.EqualThisApp()) others.push_back(app);
    }
    return others;
}

CampaignAppList ServerConnector::GetVideoAppsData() const { return OtherApps(&CampaignData::videoApps); }

CampaignAppList ServerConnector::GetMainAppsData() const { return OtherApps(&CampaignData::mainApps); }

CampaignAppList ServerConnector::GetStoreAppsData() const { return OtherApps(&CampaignData::storeApps); }

CampaignAppList ServerConnector::GetSkillzAppsData() const { return OtherApps(&CampaignData::skillzApps); }

brindo::VersionState ServerConnector::CheckVersionState(const std::string& appVersion,
                                                        const VersionList& serverVersions)
{
    using State = brindo::VersionState;
    if (!serverVersions || serverVersions->empty()) {
        Log::Warning(TAG, "서버 버전 리스트에 문제가 있음. " + Join(serverVersions, " / "));
        return State::Error;
    }
    try {
        const std::string latest = HighestVersion(*serverVersions);
        // Equality is tested as text, which settles the case before IsHigher parses anything. With
        // 1.2.0 and 1.3.0 in the list, 1.3.0 is Equal, 1.4.0 HigherThanServer, 1.2.0 RequireUpdate
        // and 1.1.0 RequireForceUpdate.
        if (latest == appVersion) return State::Equal;
        if (IsHigher(appVersion, latest)) return State::HigherThanServer;
    } catch (const VersionFormatError& error) {
        Log::Warning(TAG, error.text);
        return State::Error;
    }
    // A listed version may keep running, so its update is optional. The match is by exact text:
    // 1.2 does not match an entry 1.2.0.
    const bool listed = std::find(serverVersions->begin(), serverVersions->end(), appVersion) != serverVersions->end();
    return listed ? State::RequireUpdate : State::RequireForceUpdate;
}

Task<> ServerConnector::WaitForCheckVersion()
{
    // Offline, the check ends at once with Error and sends nothing; a version list received
    // earlier stays as it was.
    if (Application::InternetReachability() == NetworkReachability::NotReachable) {
        _versionState = brindo::VersionState::Error;
        co_return;
    }
    HttpRequest request = ServerRequest::Post(VersionCheckUrl());
    ServerHelper::FillHeaderWithEnv(request, isSandbox);
    const Handle<ServerConnector> self(this);
    Task<std::optional<ResponseVersions>> sending = ServerRequest::SendAsync<ResponseVersions>(std::move(request), TAG);
    std::optional<ResponseVersions> answer = co_await std::move(sending);
    // The component can be destroyed while the exchange runs, so the handle is tested before any
    // member is touched.
    if (!self) co_return;
    if (!answer) {
        _versionState = brindo::VersionState::Error;
    } else {
        _serverVersions = std::move(answer->data);
        Log::Debug(TAG, "Server Ver : " + Join(_serverVersions, " / ") + ", This App Ver : " + Application::Version());
        _versionState = CheckVersionState(Application::Version(), _serverVersions);
    }
    Log::Debug(TAG, ToString(_versionState));
    if (_versionState == brindo::VersionState::RequireUpdate ||
        _versionState == brindo::VersionState::RequireForceUpdate) {
        Log::Info(TAG, "the backend offers a newer version (" + Join(_serverVersions, " / ") + ") than this app's " +
                           Application::Version() +
                           (_versionState == brindo::VersionState::RequireUpdate ? "; updating is optional"
                                                                                 : "; it no longer supports this one"));
    }
}

Task<> ServerConnector::WaitForPromotionData()
{
    HttpRequest request = ServerRequest::Post(CampaignUrl(), Json::ToJson(RequestCampaignList{}));
    ServerHelper::FillHeaderWithEnv(request, isSandbox);
    // Set before the wait, so that during a repeated request WaitForGetPromotion waits for the new
    // result instead of passing on the old one.
    _campaignConnectFlowState = CampaignConnectFlowState::TryGetPromotionData;
    const Handle<ServerConnector> self(this);
    Task<std::optional<ResponseCampaignList>> sending =
        ServerRequest::SendAsync<ResponseCampaignList>(std::move(request), TAG);
    std::optional<ResponseCampaignList> answer = co_await std::move(sending);
    if (!self) co_return;
    if (!answer) {
        // Campaign data from an earlier request is kept, so the list getters can still return it
        // although IsUsable is now false.
        _campaignConnectFlowState = CampaignConnectFlowState::FailGetPromotionData;
        co_return;
    }
    _campaignData = std::move(answer->data);
    _campaignData->isResposed = true;
    _campaignConnectFlowState = _campaignData->GetDataSuccessfully() ? CampaignConnectFlowState::SuccessGetPromotionData
                                                                     : CampaignConnectFlowState::FailGetPromotionData;
}

Task<> ServerConnector::WaitForManuallyConnect()
{
    const Handle<ServerConnector> self(this);
    Task<> checking = WaitForCheckVersion();
    co_await std::move(checking);
    // The handle comes first because reading _versionState needs a living component. States up to
    // HigherThanServer end here without a campaign request, the same limit StartFlowAsync uses.
    if (!self || _versionState <= brindo::VersionState::HigherThanServer) co_return;
    Task<> requesting = WaitForPromotionData();
    co_await std::move(requesting);
}

Task<> ServerConnector::WaitForServerCheck()
{
    return WaitUntilState([](const ServerConnector& c) { return c._versionState > brindo::VersionState::Error; });
}

Task<> ServerConnector::WaitForGetPromotion()
{
    return WaitUntilState([](const ServerConnector& c) {
        return c._campaignConnectFlowState > CampaignConnectFlowState::TryGetPromotionData;
    });
}

Task<> ServerConnector::WaitForVideoCheckSeconds()
{
    return WaitUntilState([](const ServerConnector& c) { return c.CanPlayVideoPromotion(); });
}

// The polled lambda captures a handle, not this, so it can still be called after the component is
// destroyed. A gone component also ends the wait, so a caller cannot take the return as proof that
// the condition held.
Task<> ServerConnector::WaitUntilState(bool (*condition)(const ServerConnector&))
{
    const Handle<ServerConnector> self(this);
    // NOTE: a named wait: GCC 12 may destroy temporaries of a co_await expression twice.
    ConditionWait reached = WaitUntil([self, condition] { return !self || condition(*self); });
    co_await reached;
}

Task<> ServerConnector::StartFlowAsync()
{
    while (Application::InternetReachability() == NetworkReachability::NotReachable) co_await Delay(0.5f);
    if (isAutoVersionCheck) {
        Task<> checking = WaitForCheckVersion();
        co_await std::move(checking);
    }
    if (isAutoRequestCampaign && _versionState > brindo::VersionState::HigherThanServer) {
        Task<> requesting = WaitForPromotionData();
        co_await std::move(requesting);
    }
    // The counter makes its first check before the stored count is read (so
    // it always passes once), as the count has always been kept.
    StartRoutine(CountRunningSecondsAsync());
    // With 301 stored and a limit of 300, the counter has already passed its check with 0; it
    // waits a second, counts from the value read here to 302 and then stops.
    _checkPlayedSeconds = PlayerPrefs::GetFloat(CampaignDefine::VideoPlayerPrefsKey, 0);
}

Task<> ServerConnector::CountRunningSecondsAsync()
{
    // Counts one second past the limit: with a limit of 300, CanPlayVideoPromotion holds from 300,
    // but 300 still passes this check, so a count from 0 ends at 301.
    while (_checkPlayedSeconds <= secondsForVideoPromoPlay) {
        co_await Delay(1.0f);
        _checkPlayedSeconds += 1;
        PlayerPrefs::SetFloat(CampaignDefine::VideoPlayerPrefsKey, _checkPlayedSeconds);
        PlayerPrefs::Save();
    }
}

} // namespace brindo
