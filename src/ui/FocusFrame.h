// FocusFrame: shows where the keyboard's focus is. A ring, on a canvas of
// its own above every view, follows the event system's selected control
// while the selection came from the keyboard (Tab or an arrow), and hides
// while there is none, a touch has pressed since, or the control cannot be
// reached. It survives scene changes.
//
//   FocusFrame::Create(Sprites::Load("UI/focus_frame"));
#pragma once

#include "platform/engine/Component.h"

#include <memory>

namespace brindo {

class Image;
class Sprite;

class FocusFrame : public Component {
public:
    // Drawn above the views' layers and the tournament platform's screens, under the console.
    static constexpr int SORTING_ORDER = 20000;
    // Canvas units the ring reaches beyond the control on each side.
    static constexpr float MARGIN = 10;

    // The ring is a nine-slice of `sprite`.
    static FocusFrame& Create(std::shared_ptr<Sprite> sprite);

    void LateUpdate() override;

    [[nodiscard]] Image& ring() const { return *_ring; }

private:
    Image* _ring = nullptr;
};

} // namespace brindo
