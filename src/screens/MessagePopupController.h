// MessagePopupController: the general dialog. Its parameters give the
// title (hidden when empty), the message, which buttons show (OK unless
// "ok" is false; cancel when "cancel" is true; a third button when "other1"
// holds its caption; the close button when "close" is true), whether the
// back key acts on it and whether OK restores the view below. The answer
// is the popup's result: Ok, Cancel, Other1, or Close from the close button.
#pragma once

#include "navigation/PopupController.h"

#include <vector>

namespace brindo {

class Button;
class GameObject;
class Text;

class MessagePopupController : public PopupController {
public:
    static constexpr const char* ACTIVE_BACK_KEY = "active_back";
    static constexpr const char* CLOSE_KEY = "close";
    static constexpr const char* OTHER1_KEY = "other1";
    // The gap between two buttons side by side.
    static constexpr float BUTTON_SPACING = 30;

    GameObject* titleObj = nullptr;
    Text* titleLabel = nullptr;
    Text* explainLabel = nullptr;
    Button* cancelButton = nullptr;
    Button* okButton = nullptr;
    Button* other1Button = nullptr;
    // Button width when one button shows, and when two or three show.
    float singleButtonSize = 280;
    float multiButtonSize = 200;

    void OnClick_Ok();
    void OnClick_Cancel();
    void OnClick_Other1();

protected:
    void OnCreated() override;
    void OnPush(Parameters& parameters) override;
    // Close when the close button shows, else Cancel when it shows, else OK.
    void OnBackKey() override;

private:
    void ReadParameters(Parameters& parameters);
    // Sizes the shown buttons and sets them side by side, centred.
    void ArrangeButtons();
    void Answer(DialogResult result, bool restoreLastView);
    [[nodiscard]] static bool IsShown(const Button* button);

    bool _activeLastView = true;
};

} // namespace brindo
