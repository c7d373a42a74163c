// TutorialPopupController: the how-to-play pages, one at a time, with the
// page number, previous and next buttons, and the exit button on the last
// page. The first match of an install shows it once; the preference store
// remembers that it has been shown.
#pragma once

#include "navigation/PopupController.h"

#include <string>
#include <vector>

namespace brindo {

class Button;
class GameObject;
class LocalizedText;
class Text;

class TutorialPopupController : public PopupController {
public:
    static constexpr const char* TUTORIAL_REVIEW_KEY = "TUTORIAL_REVIEW_KEY";

    Button* btnClose = nullptr;
    Button* prevButton = nullptr;
    Button* nextButton = nullptr;
    Button* exitButton = nullptr;
    Text* pageNumberText = nullptr;
    // The page's title; its term follows the page.
    LocalizedText* titleLocalize = nullptr;
    std::vector<GameObject*> pageInfoObjs;

    // Whether the tutorial has been shown on this install.
    [[nodiscard]] static bool CheckTutorialReview();
    // Remembers that it has been shown, and flushes the store.
    static void SaveTutorialReview();

    // Shows page `index` (0-based) and the buttons that fit it.
    void ChangePage(int index);
    [[nodiscard]] int NowPageIndex() const { return _nowPageIndex; }

    void OnClick_Prev();
    void OnClick_Next();
    void OnClick_Exit();

protected:
    void OnCreated() override;
    void OnPush(Parameters& parameters) override;

private:
    [[nodiscard]] int LastPageIndex() const { return static_cast<int>(pageInfoObjs.size()) - 1; }

    int _nowPageIndex = 0;
};

} // namespace brindo
