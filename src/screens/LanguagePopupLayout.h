// LanguagePopupLayout: the language popup's template — a card with one row per
// language (its name and a mark on the current one) and the apply button.
#pragma once

namespace brindo {

class GameObject;
class Transform;

class LanguagePopupLayout {
public:
    static GameObject& Build(Transform* parent);
};

} // namespace brindo
