// The Gallery: a development scene that shows the toolkit as a whole —
// every widget, a line in each of the eight languages, a die tumbling on a
// physics tray, a tween of each easing curve and a button per sound; its
// Widgets button opens the widget library's card (GalleryWidgetsCard).
#pragma once

namespace brindo {

class GalleryScene {
public:
    static constexpr const char* NAME = "Gallery";
    // Builds the scene's objects (a scene builder for SceneManager::Register).
    static void Build();
};

} // namespace brindo
