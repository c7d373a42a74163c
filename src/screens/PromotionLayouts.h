// PromotionLayouts: the cross-promotion views' objects — the title page's
// banner row of games and promotional video, and the "more games" popup's
// two tabbed lists.
#pragma once

namespace brindo {

class MainCrossPromotion;
class RectTransform;
class ScrollCrossPromotion;
class Transform;
class VideoCrossPromotion;

class PromotionLayouts {
public:
    // The banner row, centred `bottom` above the parent's bottom edge; hidden until it has games.
    static MainCrossPromotion& BannerRow(Transform& parent, float bottom);
    // The promotional video at the parent's top-left corner; hidden until it plays. Shown by the page (no auto-connect).
    static VideoCrossPromotion& Video(Transform& parent);
    // The tabs and their lists, filling the card below its title.
    static ScrollCrossPromotion& ScrollLists(RectTransform& card);
};

} // namespace brindo
