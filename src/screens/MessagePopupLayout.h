// MessagePopupLayout: the message popup's template — a card with an optional title,
// the message, the OK, cancel and third buttons, and a close button.
#pragma once

namespace brindo {

class GameObject;
class Transform;

class MessagePopupLayout {
public:
    static GameObject& Build(Transform* parent);
};

} // namespace brindo
