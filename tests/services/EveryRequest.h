// EveryRequest: sends each kind of backend request once to one server and
// says what each made of the answer (for tables of failing answers).
#pragma once

#include "platform/core/Task.h"
#include "services/ServerConnector.h"
#include "services/VersionState.h"

#include <ostream>
#include <string>

namespace brindo::testing {

struct RequestResults {
    bool serverTimeUpdated = false;
    bool remoteConfigReceived = false;
    VersionState version = VersionState::None;
    CampaignConnectFlowState campaign = CampaignConnectFlowState::None;

    friend bool operator==(const RequestResults&, const RequestResults&) = default;
    friend std::ostream& operator<<(std::ostream& out, const RequestResults& r)
    {
        return out << "{time " << r.serverTimeUpdated << ", config " << r.remoteConfigReceived << ", "
                   << ToString(r.version) << ", " << ToString(r.campaign) << "}";
    }
};

// Server time, remote configuration, a match-begin report, then the
// connector's version check and campaign request, one after the other.
Task<RequestResults> RequestEverythingAsync(ServerConnector& connector, std::string baseUrl);

} // namespace brindo::testing
