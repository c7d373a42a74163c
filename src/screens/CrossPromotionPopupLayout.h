// CrossPromotionPopupLayout: the cross-promotion popup's template — a card with its
// title, the two tabbed lists of games and a close button.
#pragma once

namespace brindo {

class GameObject;
class Transform;

class CrossPromotionPopupLayout {
public:
    static GameObject& Build(Transform* parent);
};

} // namespace brindo
