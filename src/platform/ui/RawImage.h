// RawImage: shows a render texture's current pixels stretched over its
// rectangle (a video's frames, for example); shows nothing without one.
#pragma once

#include "platform/ui/Graphic.h"

#include <memory>

namespace brindo {

class RenderTexture;

class RawImage : public Graphic {
public:
    std::shared_ptr<RenderTexture> texture;

    void AppendTo(const GraphicContext& context) override;
};

} // namespace brindo
