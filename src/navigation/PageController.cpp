// PageController: a page with an optional background shown while it is.
#include "navigation/PageController.h"
#include "platform/engine/GameObject.h"

namespace brindo {

// Finds the page's background once at creation and keeps it off until the page shows; hiding turns
// it off again. Both hooks return an already completed task, and a page without a background
// simply skips the switching.
void PageController::OnCreated()
{
    ViewController::OnCreated();
    for (const auto& child : gameObject().children()) {
        if (child->name() == "Background") {
            // The first match wins, and the pointer does not own the child.
            _pageBackground = child.get();
            break;
        }
    }
    if (_pageBackground != nullptr) _pageBackground->SetActive(false);
}

Task<> PageController::OnShowAsync()
{
    if (_pageBackground != nullptr) _pageBackground->SetActive(true);
    return CompletedTask();
}

Task<> PageController::OnHideAsync()
{
    if (_pageBackground != nullptr) _pageBackground->SetActive(false);
    return CompletedTask();
}

} // namespace brindo
