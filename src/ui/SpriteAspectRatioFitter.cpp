/*
 * Finds the uniform scale at which a sprite fits or covers the camera's view, comparing both of
 * its half-sizes in units of view height.
 */
#include "ui/SpriteAspectRatioFitter.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

namespace brindo {

void SpriteAspectRatioFitter::Start()
{
    if (!targetCamera) targetCamera = Camera::FindWithTag(targetCameraTag);
    if (setupOnStart) UpdateScaler();
}

void SpriteAspectRatioFitter::UpdateScaler()
{
    const SpriteRenderer* renderer = GetComponent<SpriteRenderer>();
    const Camera* camera = targetCamera.Get();
    if (renderer == nullptr || camera == nullptr) return;
    const Vector2 size = renderer->drawSize();
    const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    const float halfHeight = size.y * 0.5f;
    const float halfWidthInHeight = size.x * 0.5f / aspect;
    // The larger half decides the fit, the smaller the cover: 8 by 2 at aspect 2 gives halves 2
    // and 1, so with orthographicSize 5 the scale is 2.5 to fit and 5 to cover.
    const float half = aspectMode == AspectMode::FitInCamera ? std::max(halfHeight, halfWidthInHeight)
                                                             : std::min(halfHeight, halfWidthInHeight);
    // A sprite without size would divide by zero.
    if (half <= 0) return;
    const float scale = camera->orthographicSize / half;
    transform().SetLocalScale({scale, scale, scale});
}

} // namespace brindo
