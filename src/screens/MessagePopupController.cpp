// MessagePopupController: a dialog shaped by its parameters, answered by its buttons or the back key.
#include "screens/MessagePopupController.h"

#include "apphelpers/AudioHelper.h"
#include "navigation/NavigationHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace brindo {
namespace {

// A null button means the layout has none of that kind, and the request is ignored.
void Show(Button* button, bool shown)
{
    if (button != nullptr) button->gameObject().SetActive(shown);
}

} // namespace

// Listeners are attached here and not in OnPush, so that showing the popup again does not make a
// button answer twice.
void MessagePopupController::OnCreated()
{
    PopupController::OnCreated();
    if (cancelButton != nullptr) cancelButton->onClick.AddListener([this] { OnClick_Cancel(); });
    if (okButton != nullptr) okButton->onClick.AddListener([this] { OnClick_Ok(); });
    if (other1Button != nullptr) other1Button->onClick.AddListener([this] { OnClick_Other1(); });
}

// The order matters: ArrangeButtons counts the buttons that ReadParameters has just shown or
// hidden.
void MessagePopupController::OnPush(Parameters& parameters)
{
    PopupController::OnPush(parameters);
    ReadParameters(parameters);
    ArrangeButtons();
}

void MessagePopupController::ReadParameters(Parameters& parameters)
{
    SetActiveBackKey(parameters.GetValueOrDefault(ACTIVE_BACK_KEY, true, false));
    const std::string title = parameters.GetValueOrDefault<std::string>(NavigationHelper::TITLE_KEY, "", false);
    if (titleObj != nullptr) titleObj->SetActive(!title.empty());
    if (titleLabel != nullptr) titleLabel->text = title;
    // Read without a default, unlike the title and the button switches, so a push is expected to
    // carry it.
    const std::string explain = parameters.GetValue<std::string>(NavigationHelper::EXPLAIN_KEY);
    if (explainLabel != nullptr) explainLabel->text = explain;
    if (_closeButton != nullptr) _closeButton->gameObject().SetActive(parameters.GetValueOrDefault(CLOSE_KEY, false, false));
    Show(okButton, parameters.GetValueOrDefault(NavigationHelper::OK_KEY, true, false));
    Show(cancelButton, parameters.GetValueOrDefault(NavigationHelper::CANCEL_KEY, false, false));
    // The presence of the key shows the button and its value is the caption, so no separate switch
    // is needed.
    const bool other1 = parameters.ContainsKey(OTHER1_KEY);
    Show(other1Button, other1);
    if (other1 && other1Button != nullptr) {
        if (auto* caption = other1Button->gameObject().GetComponentInChildren<Text>(true)) {
            caption->text = parameters.GetValue<std::string>(OTHER1_KEY);
        }
    }
    _activeLastView = parameters.GetValueOrDefault(NavigationHelper::ACTIVE_LAST_VIEW_KEY, true, false);
}

// Lays out the shown buttons as one row centred on their anchor. Two buttons of width 260 span 2 *
// 260 + 30 = 550, so their centres are at -275 + 130 = -145 and at 145; three have theirs at -290,
// 0 and 290. With none shown nothing is moved.
void MessagePopupController::ArrangeButtons()
{
    std::vector<Button*> shown;
    // This order is the order on screen, from left to right: cancel, the third button, OK.
    for (Button* button : {cancelButton, other1Button, okButton}) {
        if (IsShown(button)) shown.push_back(button);
    }
    const float width = shown.size() < 2 ? singleButtonSize : multiButtonSize;
    for (Button* button : {cancelButton, other1Button, okButton}) {
        if (button != nullptr) button->rectTransform().SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
    }
    const float count = static_cast<float>(shown.size());
    float x = -(count * width + (count - 1) * BUTTON_SPACING) / 2 + width / 2;
    for (Button* button : shown) {
        RectTransform& rect = button->rectTransform();
        // Only x changes; the height set by the layout is kept.
        rect.SetAnchoredPosition({x, rect.anchoredPosition().y});
        x += width + BUTTON_SPACING;
    }
}

// Reads the button's own flag, not that of its parents, so the answer holds even while the popup
// itself is inactive.
bool MessagePopupController::IsShown(const Button* button)
{
    return button != nullptr && button->gameObject().activeSelf();
}

void MessagePopupController::OnClick_Ok()
{
    AudioHelper::Play_Button_Click();
    Answer(DialogResult::Ok, _activeLastView);
}

void MessagePopupController::OnClick_Cancel()
{
    AudioHelper::Play_Button_Click();
    // Cancelling restores the view below whatever the parameters say; only OK and the third button
    // follow `_activeLastView`.
    Answer(DialogResult::Cancel, true);
}

void MessagePopupController::OnClick_Other1()
{
    AudioHelper::Play_Button_Click();
    Answer(DialogResult::Other1, _activeLastView);
}

// The result is set before the pop begins, so that the popup closes with its answer in place. The
// pop is not awaited.
void MessagePopupController::Answer(DialogResult result, bool restoreLastView)
{
    SetResult(result);
    Navigation->PopAsync(restoreLastView, TransitionType::None).Forget();
}

// The third button is not chosen by the back key. If none of the other three shows, the key does
// nothing and the dialog stays open.
void MessagePopupController::OnBackKey()
{
    if (_closeButton != nullptr && _closeButton->gameObject().activeSelf()) {
        OnClickClose();
    } else if (IsShown(cancelButton)) {
        OnClick_Cancel();
    } else if (IsShown(okButton)) {
        OnClick_Ok();
    }
}

} // namespace brindo
