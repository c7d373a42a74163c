// The states of the connection flow: how the installed version compares with
// the backend's list, and how far the campaign request got. The order of the
// values matters: the flow compares them with "greater than".
#pragma once

#include <string_view>

namespace brindo {

enum class VersionState {
    None = 0,
    Error = 1,
    HigherThanServer = 2,
    Equal = 3,
    RequireUpdate = 4,
    RequireForceUpdate = 5,
};

enum class CampaignConnectFlowState {
    None = 0,
    TryGetPromotionData = 1,
    FailGetPromotionData = 2,
    SuccessGetPromotionData = 3,
};

[[nodiscard]] std::string_view ToString(VersionState state);
[[nodiscard]] std::string_view ToString(CampaignConnectFlowState state);

} // namespace brindo
