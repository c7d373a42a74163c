// InputTouch: a copy of one touch as InputHelper::GetTouches hands it out.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/Input.h"

namespace brindo {

struct InputTouch {
    int pointerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;

    friend bool operator==(const InputTouch&, const InputTouch&) = default;
};

} // namespace brindo
