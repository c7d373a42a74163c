// Test support for the interface: an engine with an event system and one
// root canvas on a 1080 × 1920 screen (one canvas unit is one pixel), boxes
// placed by their centre, and touches fed through the engine's input.
#pragma once

#include "TestEngine.h"

#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

namespace brindo::testing {

class UiTest : public EngineTest {
protected:
    UiTest() : screen(SetScreen(1080, 1920)), canvas(UIFactory::CreateCanvas("Canvas")) {}

    static Vector2 SetScreen(int width, int height)
    {
        Screen::SetSize(width, height);
        return {static_cast<float>(width), static_cast<float>(height)};
    }

    // A white box centred at `center` (screen pixels) with this size.
    Image& Box(const std::string& name, Transform& parent, Vector2 center, Vector2 size)
    {
        Image& image = UIFactory::CreateImage(name, parent);
        image.rectTransform().SetSizeDelta(size);
        image.rectTransform().SetPosition(Vector3(center));
        return image;
    }
    Image& Box(const std::string& name, Vector2 center, Vector2 size = {200, 200})
    {
        return Box(name, canvas.transform(), center, size);
    }

    void Press(Vector2 at, int finger = 0)
    {
        engine.input().Press(finger, at);
        Frames(1);
    }
    void MoveTo(Vector2 at, int finger = 0)
    {
        engine.input().Move(finger, at);
        Frames(1);
    }
    void Release(int finger = 0)
    {
        const auto& touches = engine.input().touches();
        for (const Touch& touch : touches) {
            if (touch.fingerId == finger) engine.input().Release(finger, touch.position);
        }
        Frames(1);
    }
    void Tap(Vector2 at)
    {
        Press(at);
        Release();
    }
    // Presses at `from`, moves to `to` in `steps` frames, and releases there.
    void Drag(Vector2 from, Vector2 to, int steps = 5)
    {
        Press(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
        Release();
    }

    Vector2 screen;
    EventSystem events;
    GameObject& canvas;
};

} // namespace brindo::testing
