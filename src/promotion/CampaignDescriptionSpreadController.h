// CampaignDescriptionSpreadController: how a view orders its campaign list
// before showing it — shuffled, or shuffled and then ordered by weight (so
// only equal weights come in random order).
#pragma once

#include "services/CampaignData.h"

#include <vector>

namespace brindo {

class CampaignDescriptionSpreadController {
public:
    bool isRandomSpread = false;

    void SetCampaignListBySpreadMethod(std::vector<CampaignAppDescription>& list) const;
    [[nodiscard]] static std::vector<CampaignAppDescription> RandomSpread(std::vector<CampaignAppDescription> list);
    [[nodiscard]] static std::vector<CampaignAppDescription> SequenceSpread(std::vector<CampaignAppDescription> list);
};

} // namespace brindo
