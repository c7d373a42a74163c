// AppReviewPanel: a star-rating prompt. Four stars or more offer the submit
// button, which opens the store page; fewer offer only closing. The answer
// is remembered in the plain preference "ShowReviewPopup" (2 submitted, 0
// closed), written to disk at once. The layout sets the parts before the
// panel starts.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace brindo {

class AppReviewPanel : public Component {
public:
    static constexpr const char* SubmitCheckPrefsName = "ShowReviewPopup";

    // Wires the buttons: star i lights stars 0..i; submit and both closes close.
    void Start() override;

    // closeButton is the caption of both close buttons.
    void SetPanelString(const std::string& title, const std::string& subTitle, const std::string& closeButton,
                        const std::string& submitButton);
    // The action run after submit or close.
    void SetReviewPanel(std::function<void()> closeAction);

    void ClickStarButton(int amount);
    void ClickSubmitButton();
    void ClickCloseButton();

    Handle<Text> titleText;
    Handle<Text> subTitleText;
    Handle<Text> closeButtonText;
    Handle<Text> onlyCloseButtonText;
    Handle<Text> submitButtonText;
    // One button and one lit-star image per star, in order.
    std::vector<Handle<Button>> starButton;
    std::vector<Handle<Image>> starOnImgs;
    Handle<Button> closeButton;
    Handle<Button> onlyCloseButton;
    Handle<Button> submitButton;

private:
    void OfferSubmit(bool offered);
    void Close();

    std::function<void()> _closeAction;
};

} // namespace brindo
