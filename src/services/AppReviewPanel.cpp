// The review panel's logic.
#include "services/AppReviewPanel.h"

#include "platform/device/Application.h"
#include "platform/prefs/PlayerPrefs.h"

namespace brindo {

AppReviewPanel::AppReviewPanel(IAppReviewPanelView& view) : _view(view)
{
    for (int i = 0; i < _view.StarCount(); ++i) _view.OnStarClick(i, [this, i] { ClickStarButton(i); });
    _view.OnButtonClick(Button::Submit, [this] { ClickSubmitButton(); });
    _view.OnButtonClick(Button::Close, [this] { ClickCloseButton(); });
    _view.OnButtonClick(Button::OnlyClose, [this] { ClickCloseButton(); });
    ShowSubmit(false);
}

void AppReviewPanel::SetPanelString(const std::string& title, const std::string& subTitle,
                                    const std::string& closeButton, const std::string& submitButton)
{
    using Text = IAppReviewPanelView::Text;
    _view.SetText(Text::Title, title);
    _view.SetText(Text::SubTitle, subTitle);
    _view.SetText(Text::Close, closeButton);
    _view.SetText(Text::OnlyClose, closeButton);
    _view.SetText(Text::Submit, submitButton);
}

void AppReviewPanel::SetReviewPanel(std::function<void()> closeAction) { _closeAction = std::move(closeAction); }

void AppReviewPanel::ClickStarButton(int amount)
{
    for (int i = 0; i < _view.StarCount(); ++i) _view.SetStarLit(i, false);
    for (int i = 0; i <= amount && i < _view.StarCount(); ++i) _view.SetStarLit(i, true);
    // Index 3 is the fourth star.
    ShowSubmit(amount > 2);
}

void AppReviewPanel::ClickSubmitButton()
{
    PlayerPrefs::SetInt(SubmitCheckPrefsName, 2);
    Application::OpenURL("market://details?id=" + Application::Identifier());
    Close();
}

void AppReviewPanel::ClickCloseButton()
{
    PlayerPrefs::SetInt(SubmitCheckPrefsName, 0);
    Close();
}

void AppReviewPanel::ShowSubmit(bool offered)
{
    _view.SetButtonVisible(Button::Submit, offered);
    _view.SetButtonVisible(Button::Close, offered);
    _view.SetButtonVisible(Button::OnlyClose, !offered);
}

void AppReviewPanel::Close()
{
    if (_closeAction) _closeAction();
}

} // namespace brindo
