// MainCrossPromotion: the banner row's list and its buttons.
#include "promotion/MainCrossPromotion.h"

#include "platform/engine/GameObject.h"
#include "promotion/CampaignAppElementBase.h"
#include "services/ServerConnector.h"
#include "toolkit/Log.h"

#include <algorithm>

namespace brindo {

void MainCrossPromotion::Awake()
{
    if (rootObj != nullptr) rootObj->SetActive(false);
}

bool MainCrossPromotion::GetAppList()
{
    _campaignAppDescs = ServerConnector::Instance().GetMainAppsData();
    if (ExistAppData()) return true;
    Log::Debug(TAG, NO_APP_DATA);
    return false;
}

Task<> MainCrossPromotion::ShowAppList()
{
    if (!ExistAppData()) {
        Log::Debug(TAG, NO_APP_DATA);
        co_return;
    }
    if (rootObj != nullptr) rootObj->SetActive(true);
    campaignDescriptionSpreadController.SetCampaignListBySpreadMethod(*_campaignAppDescs);
    const std::size_t shown = std::min(promotionAppButtons.size(), _campaignAppDescs->size());
    for (std::size_t i = 0; i < promotionAppButtons.size(); ++i) {
        // A button without a game would show an empty icon: it is hidden instead.
        CampaignAppElementBase& button = *promotionAppButtons[i];
        button.gameObject().SetActive(i < shown);
        if (i < shown) button.StartRoutine(button.SetUp((*_campaignAppDescs)[i]));
    }
}

} // namespace brindo
