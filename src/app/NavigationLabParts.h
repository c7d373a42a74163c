// NavigationLabParts: what the navigation labs are made of — captions, the
// lab's wide buttons, a dialog frame (a dimmed screen with a card holding a
// title and a text) and the scene's camera.
#pragma once

#include "platform/core/Math.h"

#include <functional>
#include <string>

namespace brindo {

class Button;
class GameObject;
class Text;
class Transform;

class NavigationLabParts {
public:
    static constexpr Vector2 BUTTON_SIZE = {560, 120};

    static Text& Caption(Transform& parent, const std::string& name, const std::string& text, int size, Color color);
    static Button& LabButton(Transform& parent, const std::string& name, const std::string& label, Vector2 position,
                             std::function<void()> click, const char* sprite = "UI/btn_primary");
    // A stretched root named `name` with "Dim" and a "Card" holding the empty "Title" and "Explain" captions.
    static GameObject& DialogFrame(Transform* parent, const std::string& name);
    // The world camera the lab scenes draw their background with.
    static void CreateCamera();
};

} // namespace brindo
