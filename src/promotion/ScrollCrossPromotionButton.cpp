/*
 * Locks the button at Start, waits for the campaign request to settle, and then enables or keeps
 * locked both the button and its picture according to the connector's answer.
 */
#include "promotion/ScrollCrossPromotionButton.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "services/ServerConnector.h"

namespace brindo {

void ScrollCrossPromotionButton::Start()
{
    SetUsable(false);
    StartRoutine(FollowPromotionAsync());
}

Task<> ScrollCrossPromotionButton::FollowPromotionAsync()
{
    Task<> waiting = ServerConnector::Instance().WaitForGetPromotion();
    co_await std::move(waiting);
    SetUsable(ServerConnector::Instance().CanCallScrollPromotion());
}

void ScrollCrossPromotionButton::SetUsable(bool usable)
{
    if (auto* button = GetComponent<Button>()) {
        button->interactable = usable;
        // Only the graphic is switched off, not the game object, so the routine begun in Start
        // keeps running while the button is invisible.
        if (Graphic* graphic = button->targetGraphic.Get()) graphic->SetEnabled(usable);
    }
}

} // namespace brindo
