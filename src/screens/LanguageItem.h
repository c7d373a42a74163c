// LanguageItem: one row of the language popup — the language's own name,
// and a mark while it is the chosen one. Tapping it chooses that language.
#pragma once

#include "platform/engine/Component.h"

namespace brindo {

class Button;
class GameObject;
class LanguagePopupController;
class Text;

class LanguageItem : public Component {
public:
    Button* btnSelect = nullptr;
    // Shown on the chosen language.
    GameObject* nowObj = nullptr;
    Text* textLanguage = nullptr;

    // Row `index` of the language tables, marked when it is the popup's chosen language.
    void Init(LanguagePopupController& popup, int index);
    void RefreshMark(int chosenIndex);
    void OnClick_Select();

    void Awake() override;

private:
    LanguagePopupController* _languagePopupController = nullptr;
    int _index = 0;
};

} // namespace brindo
