// ButtonMultiGraphicTarget: a button whose colour tint reaches every
// graphic under the parent of its target graphic (found on first use unless
// m_graphics is set), so a face, its icon and its label darken together.
// With a transition other than the colour tint it is a plain button.
#pragma once

#include "platform/ui/Button.h"

#include <vector>

namespace brindo {

class ButtonMultiGraphicTarget : public Button {
public:
    std::vector<Handle<Graphic>> m_graphics;

    [[nodiscard]] const std::vector<Handle<Graphic>>& Graphics();

protected:
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    bool _graphicsCollected = false;
};

} // namespace brindo
