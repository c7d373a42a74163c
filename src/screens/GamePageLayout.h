// GamePageLayout: the game page's template. Over the dice tray (which the
// scene's world shows through the page) it lays out, from the back: the
// status bar in the top band, the score sheet below it, the roll button at
// the bottom (taken over from the scene's dice tray), the remaining-time
// banner, the six overlays with their big words and the hidden developer
// panel, and wires the page's and the status bar's fields.
#pragma once

namespace brindo {

class GameObject;
class Transform;

class GamePageLayout {
public:
    // Reference-canvas height of the band at the top that the sheet leaves to the status bar.
    static constexpr float STATUS_BAR_HEIGHT = 300;

    // The page's root (stretched over the parent). The scene's roll button,
    // if there is one, moves into the page.
    static GameObject& Build(Transform* parent);
};

} // namespace brindo
