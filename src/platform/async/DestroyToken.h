// Cancellation tied to a scene object's lifetime.
#pragma once

#include "platform/engine/GameObject.h"

namespace brindo {

// Cancelled when the object is destroyed.
inline CancellationToken GetCancellationTokenOnDestroy(GameObject& object)
{
    return object.transform().GetCancellationTokenOnDestroy();
}

inline CancellationToken GetCancellationTokenOnDestroy(Component& component)
{
    return component.GetCancellationTokenOnDestroy();
}

} // namespace brindo
