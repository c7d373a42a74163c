// Tutorial_PageInfo: an animated tutorial page. Init gives it its number
// and hides it; PlayAni shows it and plays its animator's state
// "Tutorial_01", "Tutorial_02"... for that number.
#pragma once

#include "platform/engine/Component.h"

#include <string>

namespace brindo {

class SpriteAnimator;

class Tutorial_PageInfo : public Component {
public:
    // May be absent: the page is then shown without animation.
    SpriteAnimator* ani = nullptr;

    // Page `index` (0-based); hides the page.
    void Init(int index);
    void PlayAni();
    void SetActive(bool active);
    // "Tutorial_" and the page number in two digits.
    [[nodiscard]] std::string StateName() const;

private:
    int _index = 0;
};

} // namespace brindo
