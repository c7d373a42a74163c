// ExitPopupLayout: the exit popup's template — a card asking whether to quit,
// with the cancel and quit buttons.
#pragma once

namespace brindo {

class GameObject;
class Transform;

class ExitPopupLayout {
public:
    static GameObject& Build(Transform* parent);
};

} // namespace brindo
