// LanguagePopupController: the list of the game's languages. Choosing one
// makes it the game's language at once (stored and applied); closing the
// popup, by any button, keeps it.
#pragma once

#include "navigation/PopupController.h"

#include <vector>

namespace brindo {

class Button;
class LanguageItem;

class LanguagePopupController : public PopupController {
public:
    Button* btnBlind = nullptr;
    Button* btnClose = nullptr;
    Button* btnApply = nullptr;
    // One per language, in the order of the language tables.
    std::vector<LanguageItem*> items;
    // The language marked in the list.
    int tempLanguageIndex = 0;

    // Marks, stores and applies the language at `index`.
    void SelectLanguage(int index);
    void OnClick_Close();

protected:
    void OnCreated() override;
    void OnPush(Parameters& parameters) override;
};

} // namespace brindo
