// TutorialPopupLayout: the tutorial popup's template — a card with the
// page's title, five pages (a picture over an explanation), the page
// number, and the previous, next and exit buttons.
#pragma once

namespace brindo {

class GameObject;
class Transform;

class TutorialPopupLayout {
public:
    static constexpr int PAGE_COUNT = 5;

    static GameObject& Build(Transform* parent);
};

} // namespace brindo
