// ScrollCrossPromotionButton: the button that opens the scrolling lists. It
// starts unusable and without its picture, and once the campaign list has
// come (or failed) it is usable and shown exactly when there are games to list.
#pragma once

#include "platform/core/Task.h"
#include "platform/engine/Component.h"

namespace brindo {

class ScrollCrossPromotionButton : public Component {
public:
    void Start() override;

private:
    Task<> FollowPromotionAsync();
    void SetUsable(bool usable);
};

} // namespace brindo
