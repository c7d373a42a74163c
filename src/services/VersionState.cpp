// Names of the connection-flow states, as log lines show them.
#include "services/VersionState.h"

namespace brindo {

std::string_view ToString(VersionState state)
{
    switch (state) {
    case VersionState::None: return "None";
    case VersionState::Error: return "Error";
    case VersionState::HigherThanServer: return "HigherThanServer";
    case VersionState::Equal: return "Equal";
    case VersionState::RequireUpdate: return "RequireUpdate";
    case VersionState::RequireForceUpdate: return "RequireForceUpdate";
    }
    return "Unknown";
}

std::string_view ToString(CampaignConnectFlowState state)
{
    switch (state) {
    case CampaignConnectFlowState::None: return "None";
    case CampaignConnectFlowState::TryGetPromotionData: return "TryGetPromotionData";
    case CampaignConnectFlowState::FailGetPromotionData: return "FailGetPromotionData";
    case CampaignConnectFlowState::SuccessGetPromotionData: return "SuccessGetPromotionData";
    }
    return "Unknown";
}

} // namespace brindo
