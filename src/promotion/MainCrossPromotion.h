// MainCrossPromotion: the fixed row of game buttons on the title page. It
// stays hidden until the campaign list has games for it; then it fills as
// many buttons as it has games, after spreading the list.
#pragma once

#include "promotion/CampaignDescriptionSpreadController.h"
#include "promotion/CrossPromotionBase.h"
#include "services/CampaignData.h"

#include <vector>

namespace brindo {

class CampaignAppElementBase;
class GameObject;

class MainCrossPromotion : public CrossPromotionBase {
public:
    static constexpr const char* TAG = "MainCrossPromotion";

    CampaignDescriptionSpreadController campaignDescriptionSpreadController;
    GameObject* rootObj = nullptr;
    std::vector<CampaignAppElementBase*> promotionAppButtons;

    void Awake() override;
    [[nodiscard]] bool ExistAppData() const { return _campaignAppDescs && !_campaignAppDescs->empty(); }

protected:
    bool GetAppList() override;
    Task<> ShowAppList() override;

private:
    CampaignAppList _campaignAppDescs;
};

} // namespace brindo
