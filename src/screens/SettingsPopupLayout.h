// SettingsPopupLayout: the settings popup's template — a card with the sound and vibration
// settings, the language button with the current language, the tutorial
// button and the version line.
#pragma once

namespace brindo {

class GameObject;
class Transform;

class SettingsPopupLayout {
public:
    static GameObject& Build(Transform* parent);
};

} // namespace brindo
