// CrossPromotionBase: waiting for the campaign list, then presenting.
#include "promotion/CrossPromotionBase.h"

#include "services/ServerConnector.h"

namespace brindo {

void CrossPromotionBase::OnEnable()
{
    if (isAutoConnect) StartRoutine(Show());
}

Task<> CrossPromotionBase::Show()
{
    // ResponsePromotionData means an earlier run already found data, so Show goes straight to
    // presenting. In the other states it waits and asks GetAppList again; a false answer leaves
    // the state at RequestPromotionApps for the next Show.
    if (_promotionState != PromotionState::ResponsePromotionData) {
        Task<> waiting = ServerConnector::Instance().WaitForGetPromotion();
        co_await std::move(waiting);
        _promotionState = PromotionState::RequestPromotionApps;
        if (GetAppList()) _promotionState = PromotionState::ResponsePromotionData;
    }
    Task<> showing = ShowAppList();
    co_await std::move(showing);
}

} // namespace brindo
