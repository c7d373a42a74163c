// PausePopupLayout: the pause popup's template — a card with the time left
// and the score, the sound and vibration settings, the tutorial button, and
// the resume and finish buttons.
#pragma once

namespace brindo {

class GameObject;
class Transform;

class PausePopupLayout {
public:
    static GameObject& Build(Transform* parent);
};

} // namespace brindo
