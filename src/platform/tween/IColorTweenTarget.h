// IColorTweenTarget: implemented by components whose colour or opacity a
// tween animation can drive (images, texts, opacity groups). A component
// with opacity only reports white with its opacity as alpha and reads
// only the alpha of what it is given.
#pragma once

#include "platform/core/Math.h"

namespace brindo {

class IColorTweenTarget {
public:
    virtual ~IColorTweenTarget() = default;
    [[nodiscard]] virtual Color GetTweenColor() const = 0;
    virtual void SetTweenColor(Color color) = 0;
};

} // namespace brindo
