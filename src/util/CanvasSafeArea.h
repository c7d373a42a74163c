// CanvasSafeArea: keeps an interface rectangle inside the screen's safe
// area (clear of notches and rounded corners). When it is created it sets
// its rectangle's anchors to the safe area as fractions of the screen; the
// rectangle's offsets are left as the template set them (zero to fill it).
#pragma once

#include "platform/ui/UIBehaviour.h"

namespace brindo {

class CanvasSafeArea final : public UIBehaviour {
public:
    void Awake() override;
};

} // namespace brindo
