/*
 * Converts points between world, viewport and screen space. The two viewport methods hold the
 * projection, and the screen methods only scale by the pixel size before or after them. Sizes are
 * read from Screen on each call, so a resize needs no update here, but width, height and
 * orthographicSize must not be zero.
 */
#include "platform/render/Camera.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Screen.h"

namespace brindo {

float Camera::aspect() const { return pixelWidth() / pixelHeight(); }
float Camera::pixelWidth() const { return static_cast<float>(Screen::width()); }
float Camera::pixelHeight() const { return static_cast<float>(Screen::height()); }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    const Vector3 eye = transform().position();
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspect();
    // With orthographicSize 5 and aspect 0.5 the half width is 2.5, so a point 2.5 to the right of
    // the eye gets x = 2.5 / 5 + 0.5 = 1, the right edge.
    return {(world.x - eye.x) / (2 * halfWidth) + 0.5f, (world.y - eye.y) / (2 * halfHeight) + 0.5f, world.z - eye.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const
{
    const Vector3 eye = transform().position();
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspect();
    return {eye.x + (viewport.x - 0.5f) * 2 * halfWidth, eye.y + (viewport.y - 0.5f) * 2 * halfHeight,
            eye.z + viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    const Vector3 viewport = WorldToViewportPoint(world);
    return {viewport.x * pixelWidth(), viewport.y * pixelHeight(), viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    return ViewportToWorldPoint({screen.x / pixelWidth(), screen.y / pixelHeight(), screen.z});
}

Camera* Camera::FindWithTag(const std::string& tag)
{
    GameObject* object = GameObject::FindWithTag(tag);
    return object != nullptr ? object->GetComponent<Camera>() : nullptr;
}

} // namespace brindo
