// CrossPromotionPopupLayout: the cross-promotion popup's template — for now a card with
// its title and a close button.
#pragma once

namespace brindo {

class GameObject;
class Transform;

class CrossPromotionPopupLayout {
public:
    static GameObject& Build(Transform* parent);
};

} // namespace brindo
