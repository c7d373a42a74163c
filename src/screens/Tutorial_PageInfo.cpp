// Tutorial_PageInfo: shows a tutorial page and plays its animation.
#include "screens/Tutorial_PageInfo.h"

#include "game/SpriteAnimator.h"
#include "platform/engine/GameObject.h"

#include <cstdio>

namespace brindo {

// Init stores the page number counted from one, which StateName formats for PlayAni, so it has to
// run first; index 0 gives "Tutorial_01".
void Tutorial_PageInfo::Init(int index)
{
    _index = index + 1;
    SetActive(false);
}

void Tutorial_PageInfo::PlayAni()
{
    SetActive(true);
    if (ani != nullptr) ani->Play(StateName());
}

void Tutorial_PageInfo::SetActive(bool active) { gameObject().SetActive(active); }

std::string Tutorial_PageInfo::StateName() const
{
    // Nine characters of prefix, at most eleven for an int and the terminator make 21, so the name
    // always fits.
    char name[24];
    std::snprintf(name, sizeof name, "Tutorial_%02d", _index);
    return name;
}

} // namespace brindo
