// Camera: an orthographic view of the world onto the whole screen. The
// world camera carries the tag "GameCamera" and the interface camera
// "UICamera". Screen points are pixels with the origin at the bottom left;
// viewport points run 0..1 over the screen. The camera looks along +z and
// ignores its rotation; z of a screen or viewport point is the distance
// along the view.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/Component.h"

#include <string>

namespace brindo {

class Camera : public Component {
public:
    static constexpr const char* GAME_CAMERA_TAG = "GameCamera";
    static constexpr const char* UI_CAMERA_TAG = "UICamera";

    // Half the height of the view in world units.
    float orthographicSize = 5;
    // What the screen shows where nothing is drawn (the world camera's only).
    Color backgroundColor = {0.19f, 0.3f, 0.47f, 1};

    [[nodiscard]] float aspect() const;
    [[nodiscard]] float pixelWidth() const;
    [[nodiscard]] float pixelHeight() const;

    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;

    // The camera on the active object with this tag, or null.
    [[nodiscard]] static Camera* FindWithTag(const std::string& tag);
};

} // namespace brindo
