/*
 * Keeps one process-wide record of the render target's pixel size, density and optional safe area,
 * created on first use and shared by the getters and setters.
 */
#include "platform/render/Screen.h"

#include <cassert>
#include <optional>

namespace brindo {
namespace {

struct ScreenState {
    int width = Screen::DEFAULT_WIDTH;
    int height = Screen::DEFAULT_HEIGHT;
    float dpi = Screen::DEFAULT_DPI;
    std::optional<Rect> safeArea;
};

ScreenState& State()
{
    static ScreenState state;
    return state;
}

} // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
Vector2 Screen::size() { return {static_cast<float>(State().width), static_cast<float>(State().height)}; }
float Screen::dpi() { return State().dpi; }
// Until an area is set it is worked out from the current size: 0, 0, 540, 960 at the defaults.
Rect Screen::safeArea() { return State().safeArea.value_or(Rect{0, 0, size().x, size().y}); }

void Screen::SetSize(int width, int height)
{
    assert(width > 0 && height > 0 && "the screen needs a positive size");
    State().width = width;
    State().height = height;
    // SetSafeArea therefore has to come after SetSize to have a lasting effect.
    State().safeArea.reset();
}

void Screen::SetSafeArea(Rect area) { State().safeArea = area; }

void Screen::SetDpi(float dpi)
{
    assert(dpi > 0 && "dpi must be positive");
    State().dpi = dpi;
}

} // namespace brindo
