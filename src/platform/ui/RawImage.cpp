/*
 * Adds one quad with the render texture as a stream source, placed by ScreenCorners and coloured
 * by DrawColor, using default UVs.
 */
#include "platform/ui/RawImage.h"

#include "platform/render/DrawList.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/RectTransform.h"

namespace brindo {

void RawImage::AppendTo(const GraphicContext& context)
{
    if (!texture) return;
    context.list.AddQuad(DrawSource::Stream(*texture), ScreenCorners(rectTransform().rect()), {},
                         DrawColor(color, context.alpha), context.clip);
}

} // namespace brindo
