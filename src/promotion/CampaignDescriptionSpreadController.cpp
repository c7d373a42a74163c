// CampaignDescriptionSpreadController: Fisher–Yates on the shared random source.
#include "promotion/CampaignDescriptionSpreadController.h"

#include "promotion/CampaignHelper.h"
#include "util/Random.h"

#include <utility>

namespace brindo {

// Replaces the caller's list with the same campaigns in display order. Both ways begin with
// RandomSpread; SequenceSpread then sorts by weight, and that sort must be stable for the shuffle
// to last among equals.
void CampaignDescriptionSpreadController::SetCampaignListBySpreadMethod(std::vector<CampaignAppDescription>& list) const
{
    list = isRandomSpread ? RandomSpread(std::move(list)) : SequenceSpread(std::move(list));
}

std::vector<CampaignAppDescription> CampaignDescriptionSpreadController::RandomSpread(
    std::vector<CampaignAppDescription> list)
{
    // Fills places from the back: with three entries, i = 3 settles index 2, then i = 2 settles
    // index 1. The draw must stay below i. Empty and single lists skip the loop.
    for (std::size_t i = list.size(); i > 1; --i) {
        const auto drawn = static_cast<std::size_t>(Random::Range(0, static_cast<int>(i)));
        std::swap(list[i - 1], list[drawn]);
    }
    return list;
}

std::vector<CampaignAppDescription> CampaignDescriptionSpreadController::SequenceSpread(
    std::vector<CampaignAppDescription> list)
{
    return CampaignHelper::OrderByWeight(RandomSpread(std::move(list)));
}

} // namespace brindo
