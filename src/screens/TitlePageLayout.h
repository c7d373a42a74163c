// TitlePageLayout: the title page's template — the dice picture and the
// game's name, the start button, the settings button in the top corner, the
// cross-promotion button (hidden until the backend answers) and the hidden
// developer panel.
#pragma once

namespace brindo {

class GameObject;
class Transform;

class TitlePageLayout {
public:
    static GameObject& Build(Transform* parent);
};

} // namespace brindo
