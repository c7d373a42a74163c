// ConsoleWindow: the development console's window, drawn over everything
// on a canvas of its own: a title bar that drags the window, a scroll view
// of the records (coloured by kind, with the stack traces of errors and
// exceptions), a row with Clear and the Collapse toggle, and Close. It
// only shows what it is given; the Console decides what and when.
//
// Rectangles are in screen pixels from the top-left corner, y downwards
// (the window's place and its title bar's place inside it).
#pragma once

#include "platform/core/Debug.h"
#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "toolkit/ConsoleLog.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace brindo {

class RectTransform;
class ScrollRect;
class Toggle;

class ConsoleWindow final : public Component {
public:
    static constexpr int FONT_SIZE = 14;
    static constexpr float ROW_HEIGHT = 26;
    static constexpr float PADDING = 6;

    // What the window's controls ask of the console.
    struct Actions {
        std::function<void()> clear;
        std::function<void(bool)> collapse;
        std::function<void()> close;
        // The pointer dragged the title bar by this many pixels (x right, y down).
        std::function<void(Vector2)> drag;
        // The list was scrolled: its offset from the top left, in pixels.
        std::function<void(Vector2)> scroll;
    };

    struct Labels {
        std::string clear;
        std::string collapse;
        std::string close;
    };

    // Builds the window on a canvas under `parent`, drawn at this sorting order.
    static ConsoleWindow& Create(Transform& parent, int sortingOrder, const Labels& labels, Actions actions);

    void Place(Rect windowRect, Rect titleBarRect);
    void SetCollapse(bool collapse);
    void ScrollTo(Vector2 scrollPosition);
    // Lists the records, oldest first, each message in its kind's colour.
    void ShowRecords(const std::vector<const ConsoleRecord*>& records, const std::map<LogType, Color>& colors);

private:
    void Build(const Labels& labels);
    void BuildFooter(RectTransform& window, const Labels& labels);
    // A label of the list, reused from earlier lists where there is one.
    void AddLine(std::size_t index, const std::string& text, Color color, float& top);

    Actions _actions;
    Handle<RectTransform> _window;
    Handle<RectTransform> _titleBar;
    Handle<ScrollRect> _list;
    Handle<Toggle> _collapse;
    Rect _titleBarRect;
};

} // namespace brindo
