// The two questions the game asks of a campaign list and its entries.
#include "services/CampaignData.h"

#include "platform/device/Application.h"

namespace brindo {

bool CampaignAppDescription::EqualThisApp() const { return bundleID == Application::Identifier(); }

bool CampaignData::GetDataSuccessfully() const
{
    return isResposed && (videoApps || mainApps || skillzApps || storeApps);
}

} // namespace brindo
