/*
 * Marks the object as persistent in Start, not in Awake.
 */
#include "toolkit/DontDestroyOnLoad.h"

#include "platform/engine/GameObject.h"

namespace brindo {

void DontDestroyOnLoad::Start() { GameObject::DontDestroyOnLoad(gameObject()); }

} // namespace brindo
