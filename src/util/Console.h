// Console: the development console. While its object is active it records
// every platform log message (the newest logMax of them); the toggle key
// (back quote) shows and hides its window, which lists the records over
// everything else, can be dragged by its title bar, and offers Clear, the
// Collapse toggle (hide a message equal to the one before it) and Close.
//
// Put it on an object of its own outside the interface canvases:
//
//   GameObject::Create("Console").AddComponent<Console>();
#pragma once

#include "platform/core/Debug.h"
#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/render/Screen.h"
#include "toolkit/ConsoleLog.h"

#include <map>
#include <string>

namespace brindo {

class ConsoleWindow;

// A control's text with the tooltip that explains it.
struct GUIContent {
    std::string text;
    std::string tooltip;
};

class Console final : public Component, private ConsoleLog {
public:
    // Distance of the window from the screen's edges.
    static constexpr int margin = 20;
    // Draws over every screen and popup.
    static constexpr int SORTING_ORDER = 30000;

    KeyCode toggleKey = KeyCode::BackQuote;
    using ConsoleLog::logMax;
    using ConsoleLog::logs;
    // The list's scroll offset from its top left, in pixels.
    Vector2 scrollPosition;
    // Whether the window is meant to be visible.
    bool show = false;
    using ConsoleLog::collapse;
    // The text colour of each kind of message, shared by all consoles.
    static inline std::map<LogType, Color> logTypeColors = {
        {LogType::Error, {1, 0, 0, 1}},   {LogType::Assert, Color::White()}, {LogType::Warning, {1, 0.92f, 0.016f, 1}},
        {LogType::Log, Color::White()}, {LogType::Exception, {1, 0, 0, 1}},
    };
    // In screen pixels from the top left, y downwards; the title bar inside the window.
    Rect windowRect{margin, margin, static_cast<float>(Screen::width() - margin * 2),
                    static_cast<float>(Screen::height() - margin * 2)};
    Rect titleBarRect{0, 0, 10000, 20};
    GUIContent clearLabel{"Clear", "Clear the contents of the console."};
    GUIContent closeLabel{"Close", "Close to the console."};
    GUIContent collapseLabel{"Collapse", "Hide repeated messages."};

    // Appends a record, then drops the oldest until at most logMax remain.
    void HandleLog(const std::string& message, const std::string& stackTrace, LogType type);
    // Empties the records.
    void Clear();
    using ConsoleLog::ShownRecords;

    void OnEnable() override;
    void OnDisable() override;
    // Toggles show on the key, then shows, hides or refreshes the window.
    void Update() override;

private:
    // Brings the window in line with show, the records and the rectangles.
    void SyncWindow();
    ConsoleWindow& MakeWindow();

    DebugListener _capture;
    Handle<ConsoleWindow> _window;
    // Changes with every new record and every clear, so the window knows when to list them again.
    long _revision = 0;
    long _shownRevision = -1;
    bool _shownCollapse = false;
};

} // namespace brindo
