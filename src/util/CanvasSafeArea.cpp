#include "util/CanvasSafeArea.h"

#include "platform/render/Screen.h"

namespace brindo {

void CanvasSafeArea::Awake()
{
    const Rect safe = Screen::safeArea();
    const Vector2 screen = Screen::size();
    rectTransform().SetAnchors({safe.x / screen.x, safe.y / screen.y},
                               {safe.XMax() / screen.x, safe.YMax() / screen.y});
}

} // namespace brindo
