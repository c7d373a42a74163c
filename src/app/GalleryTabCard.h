// GalleryTabCard: the Gallery's tab view — three tabs over three sheets,
// opened on the third through "tab_index" 2; tapping a tab shows its sheet.
#pragma once

namespace brindo {

class Transform;

class GalleryTabCard {
public:
    // Its band of the 1080 × 1920 canvas, beside the dice tray.
    static constexpr float LEFT = 620;
    static constexpr float TOP = 1516;

    static void Build(Transform& canvas);
};

} // namespace brindo
