// AppReviewPanel: a star-rating prompt. Four stars or more offer the submit
// button, which sends the player to the store page; fewer offer only closing.
// The answer is remembered under "ShowReviewPopup" (2 submitted, 0 closed).
#pragma once

#include "services/IAppReviewPanelView.h"

#include <functional>
#include <string>

namespace brindo {

class AppReviewPanel {
public:
    static constexpr const char* SubmitCheckPrefsName = "ShowReviewPopup";

    // Wires the view's buttons; the view must outlive the panel.
    explicit AppReviewPanel(IAppReviewPanelView& view);
    // The view's buttons call back into this object, so it stays where it is.
    AppReviewPanel(const AppReviewPanel&) = delete;
    AppReviewPanel& operator=(const AppReviewPanel&) = delete;

    // closeButton is the caption of both close buttons.
    void SetPanelString(const std::string& title, const std::string& subTitle, const std::string& closeButton,
                        const std::string& submitButton);
    // The action run after submit or close.
    void SetReviewPanel(std::function<void()> closeAction);

    // Lights stars 0..amount.
    void ClickStarButton(int amount);
    void ClickSubmitButton();
    void ClickCloseButton();

private:
    using Button = IAppReviewPanelView::Button;

    void ShowSubmit(bool offered);
    void Close();

    IAppReviewPanelView& _view;
    std::function<void()> _closeAction;
};

} // namespace brindo
