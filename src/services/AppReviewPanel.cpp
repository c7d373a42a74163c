// The review prompt.
#include "services/AppReviewPanel.h"

#include "platform/device/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"

namespace brindo {
namespace {

// Wires the panel's buttons in Start and switches its parts on and off as stars are clicked. A
// star click redraws the row and decides which buttons OfferSubmit shows. Submit and close each
// save a number under SubmitCheckPrefsName and end in Close, which runs the action given to
// SetReviewPanel. The helpers pass over parts whose handle is empty.
template <typename Part>
void Show(const Handle<Part>& part, bool shown)
{
    if (part) part->gameObject().SetActive(shown);
}

void SetText(const Handle<Text>& text, const std::string& value)
{
    if (text) text->text = value;
}

// Calls the panel's operation while the panel lives.
template <typename Operation>
void OnClick(const Handle<Button>& button, Handle<AppReviewPanel> panel, Operation operation)
{
    if (!button) return;
    button->onClick.AddListener([panel, operation] {
        if (panel) operation(*panel);
    });
}

} // namespace

void AppReviewPanel::Start()
{
    const Handle<AppReviewPanel> self(this);
    for (std::size_t i = 0; i < starButton.size(); ++i) {
        // Each listener captures its own copy of the star's index, counted from zero.
        const int amount = static_cast<int>(i);
        OnClick(starButton[i], self, [amount](AppReviewPanel& panel) { panel.ClickStarButton(amount); });
    }
    OnClick(submitButton, self, [](AppReviewPanel& panel) { panel.ClickSubmitButton(); });
    OnClick(closeButton, self, [](AppReviewPanel& panel) { panel.ClickCloseButton(); });
    OnClick(onlyCloseButton, self, [](AppReviewPanel& panel) { panel.ClickCloseButton(); });
    // No star has been chosen yet, so the panel opens with the lone close button.
    OfferSubmit(false);
}

void AppReviewPanel::SetPanelString(const std::string& title, const std::string& subTitle,
                                    const std::string& closeButton, const std::string& submitButton)
{
    SetText(titleText, title);
    SetText(subTitleText, subTitle);
    SetText(closeButtonText, closeButton);
    // Both close buttons get the same text, since either may be the visible one. The parameters
    // hide the button members of the same name here.
    SetText(onlyCloseButtonText, closeButton);
    SetText(submitButtonText, submitButton);
}

void AppReviewPanel::SetReviewPanel(std::function<void()> closeAction) { _closeAction = std::move(closeAction); }

void AppReviewPanel::ClickStarButton(int amount)
{
    // All stars go dark first so that a lower choice takes back a higher one: after index 3, a
    // click on index 1 leaves only stars 0 and 1 lit.
    for (const Handle<Image>& star : starOnImgs) Show(star, false);
    for (int i = 0; i <= amount && i < static_cast<int>(starOnImgs.size()); ++i) {
        Show(starOnImgs[static_cast<std::size_t>(i)], true);
    }
    // Index 3 is the fourth star.
    OfferSubmit(amount > 2);
}

void AppReviewPanel::ClickSubmitButton()
{
    // Stored and saved before the store page opens, as that may put the game in the background.
    PlayerPrefs::SetInt(SubmitCheckPrefsName, 2);
    PlayerPrefs::Save();
    Application::OpenURL("market://details?id=" + Application::Identifier());
    Close();
}

void AppReviewPanel::ClickCloseButton()
{
    PlayerPrefs::SetInt(SubmitCheckPrefsName, 0);
    PlayerPrefs::Save();
    Close();
}

void AppReviewPanel::OfferSubmit(bool offered)
{
    // Submit and close appear together, and the lone close button takes their place otherwise, so
    // there is a way to close in both cases.
    Show(submitButton, offered);
    Show(closeButton, offered);
    Show(onlyCloseButton, !offered);
}

void AppReviewPanel::Close()
{
    // The panel does not hide itself; without a close action it stays as it is.
    if (_closeAction) _closeAction();
}

} // namespace brindo
