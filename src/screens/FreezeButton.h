// FreezeButton: the result popup's button: a QelButton (presses ignored for
// a while after it fired, in unscaled time, so a paused game does not
// lengthen the freeze; the point of the press that fires) that does not
// grow unless asked, and whose colour tint reaches the target graphic and
// every graphic below it.
#pragma once

#include "ui/QelButton.h"

#include <vector>

namespace brindo {

class FreezeButton : public QelButton {
public:
    using PointOfCall = CooldownPoint;

    FreezeButton() { scaleEnable = false; }

    // The target graphic and every graphic below it, collected on first use.
    [[nodiscard]] const std::vector<Handle<Graphic>>& Graphics();

protected:
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    bool _graphicsCollected = false;
    std::vector<Handle<Graphic>> m_graphics;
};

} // namespace brindo
