// The Gallery's widgets card: every button and toggle of the widget
// library, a progress bar in each label format, a counting score, a rating
// bar and a blur over a picture. It opens over the Gallery from the
// "WidgetsCardButton" in the heading and closes with its
// "CloseWidgetsButton"; while open, a demo keeps the bars, the count, the
// stars and the blur moving. The band below its last section is left free
// for more demos.
#pragma once

namespace brindo {

class Transform;
class GameObject;

class GalleryWidgetsCard {
public:
    static constexpr const char* NAME = "WidgetsCard";
    static constexpr int SORTING_ORDER = 20;
    // Seconds between the demo's steps.
    static constexpr float DEMO_STEP = 1.2f;

    // Builds the card (inactive) and its opening button on the Gallery's canvas; returns the card's canvas.
    static GameObject& Build(Transform& galleryCanvas);
};

} // namespace brindo
