// RectMask2D: clips everything below it to its rectangle (the viewport of
// a scroll view); touches outside the rectangle miss what it clips.
#pragma once

#include "platform/ui/UIBehaviour.h"

namespace brindo {

class RectMask2D : public UIBehaviour {};

} // namespace brindo
