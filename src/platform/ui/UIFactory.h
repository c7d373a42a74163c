// UIFactory: ready-made interface objects, built the way screens usually
// want them, so a screen in code is a few calls:
//
//   GameObject& canvas = UIFactory::CreateCanvas("Title", 10);
//   Button& start = UIFactory::CreateButton("StartButton", canvas.transform(), "Start", Sprites::Load("UI/button"));
//   start.rectTransform().Place({0.5f, 0.2f}, {480, 140});
//   start.onClick.AddListener([] { ... });
//
// Every object gets a RectTransform centred in its parent; move and size
// it with RectTransform's setters. Sprites are optional (plain colour boxes without).
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/render/Sprite.h"

#include <memory>
#include <string>

namespace brindo {

class Button;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;

class UIFactory {
public:
    // A root canvas with a scaler for the 1080 × 1920 portrait reference ("expand").
    static GameObject& CreateCanvas(std::string name, int sortingOrder = 0);
    // An empty element (a container).
    static RectTransform& CreateRect(std::string name, Transform& parent, Vector2 size = {100, 100});
    static Image& CreateImage(std::string name, Transform& parent, std::shared_ptr<Sprite> sprite = nullptr,
                              Color color = Color::White());
    static Text& CreateText(std::string name, Transform& parent, std::string text, int fontSize = 40);
    // A sliced image with a centred label child named "Text".
    static Button& CreateButton(std::string name, Transform& parent, std::string label,
                                std::shared_ptr<Sprite> sprite = nullptr);
    // A box ("Background") with a check mark ("Checkmark") and a label ("Label") to its right.
    static Toggle& CreateToggle(std::string name, Transform& parent, std::string label,
                                std::shared_ptr<Sprite> box = nullptr, std::shared_ptr<Sprite> checkmark = nullptr);
    // A horizontal bar ("Background"), its fill ("Fill Area/Fill") and a round handle ("Handle Slide Area/Handle").
    static Slider& CreateSlider(std::string name, Transform& parent, std::shared_ptr<Sprite> bar = nullptr,
                                std::shared_ptr<Sprite> handle = nullptr);
    // A view ("Viewport", clipped) with a "Content" rectangle as wide as the view and anchored at its top.
    static ScrollRect& CreateScrollView(std::string name, Transform& parent, Vector2 size,
                                        float contentHeight);
};

} // namespace brindo
