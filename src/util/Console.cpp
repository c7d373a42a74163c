#include "util/Console.h"

#include "platform/engine/GameObject.h"
#include "util/ConsoleWindow.h"

namespace brindo {

void Console::HandleLog(const std::string& message, const std::string& stackTrace, LogType type)
{
    ConsoleLog::HandleLog(message, stackTrace, type);
    ++_revision;
}

void Console::Clear()
{
    ConsoleLog::Clear();
    ++_revision;
}

void Console::OnEnable()
{
    _capture = Debug::Listen([this](const std::string& message, const std::string& stackTrace, LogType type) {
        HandleLog(message, stackTrace, type);
    });
}

void Console::OnDisable() { _capture.Reset(); }

void Console::Update()
{
    if (Input::GetKeyDown(toggleKey)) show = !show;
    SyncWindow();
}

void Console::SyncWindow()
{
    ConsoleWindow* window = _window.Get();
    if (!show) {
        if (window != nullptr) window->gameObject().SetActive(false);
        return;
    }
    if (window == nullptr) window = &MakeWindow();
    window->gameObject().SetActive(true);
    window->Place(windowRect, titleBarRect);
    if (_shownRevision != _revision || _shownCollapse != collapse) {
        _shownRevision = _revision;
        _shownCollapse = collapse;
        window->SetCollapse(collapse);
        window->ShowRecords(ShownRecords(), logTypeColors);
    }
}

ConsoleWindow& Console::MakeWindow()
{
    const Handle<Console> self(this);
    // Each control's change shows in the window at once, not at the next frame.
    const auto then = [self](auto change) {
        return [self, change](auto... arguments) {
            if (Console* console = self.Get()) {
                change(*console, arguments...);
                console->SyncWindow();
            }
        };
    };
    ConsoleWindow::Actions actions{
        .clear = then([](Console& console) { console.Clear(); }),
        .collapse = then([](Console& console, bool on) { console.collapse = on; }),
        .close = then([](Console& console) { console.show = false; }),
        .drag = then([](Console& console, Vector2 delta) {
            console.windowRect.x += delta.x;
            console.windowRect.y += delta.y;
        }),
        .scroll =
            [self](Vector2 offset) {
                if (Console* console = self.Get()) console->scrollPosition = offset;
            },
    };
    ConsoleWindow& window = ConsoleWindow::Create(
        transform(), SORTING_ORDER, {clearLabel.text, collapseLabel.text, closeLabel.text}, std::move(actions));
    window.ScrollTo(scrollPosition);
    _window = &window;
    _shownRevision = -1;
    return window;
}

} // namespace brindo
