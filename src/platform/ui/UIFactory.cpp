/*
 * Builds small trees of interface objects with their components wired and their rectangles set.
 * The larger builders stack on the smaller ones: CreateRect makes the object, CreateImage and
 * CreateText add a graphic to it, and the button, toggle, slider and scroll view combine these.
 * Each returns a reference to the main component, so the caller can adjust it afterwards. Parts
 * that only decorate have raycastTarget off, which leaves pointer hits to the graphic behind them.
 */
#include "platform/ui/UIFactory.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace brindo {
namespace {

// Sizes are in canvas units, not screen pixels.
constexpr Vector2 BUTTON_SIZE{320, 110};
constexpr Vector2 TOGGLE_SIZE{400, 70};
constexpr Vector2 SLIDER_SIZE{480, 40};
constexpr Vector2 HANDLE_SIZE{70, 70};
constexpr Color CONTROL_COLOR{0.93f, 0.93f, 0.95f, 1};
constexpr Color FILL_COLOR{0.27f, 0.6f, 0.96f, 1};
constexpr Color MARK_COLOR{0.2f, 0.2f, 0.25f, 1};

// Slices only a sprite that has a border; a null sprite or one with a zero border is drawn Simple.
ImageType TypeFor(const std::shared_ptr<Sprite>& sprite)
{
    return sprite && !sprite->border().IsZero() ? ImageType::Sliced : ImageType::Simple;
}

} // namespace

GameObject& UIFactory::CreateCanvas(std::string name, int sortingOrder)
{
    GameObject& object = GameObject::Create<RectTransform>(std::move(name));
    object.AddComponent<CanvasScaler>();
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    // Lays the canvas out once here, after its scaler and sorting order are in place, so children
    // can be added to a canvas that has had its layout.
    canvas.UpdateLayout();
    return object;
}

RectTransform& UIFactory::CreateRect(std::string name, Transform& parent, Vector2 size)
{
    // The cast holds because Create<RectTransform> gives the object that kind of transform.
    auto& rect = static_cast<RectTransform&>(GameObject::Create<RectTransform>(std::move(name), &parent).transform());
    rect.SetSizeDelta(size);
    return rect;
}

Image& UIFactory::CreateImage(std::string name, Transform& parent, std::shared_ptr<Sprite> sprite, Color color)
{
    RectTransform& rect = CreateRect(std::move(name), parent);
    Image& image = rect.gameObject().AddComponent<Image>();
    // Has to come before the next line, which moves the sprite away and would leave TypeFor a null
    // pointer.
    image.type = TypeFor(sprite);
    image.sprite = std::move(sprite);
    image.color = color;
    return image;
}

Text& UIFactory::CreateText(std::string name, Transform& parent, std::string text, int fontSize)
{
    // One line needs about 1.45 × the font size and gets 1.5: size 40 needs 58 and has 60. A box
    // lower than the line would lose it, since Text truncates by default.
    RectTransform& rect = CreateRect(std::move(name), parent, {400, static_cast<float>(fontSize) * 1.5f});
    Text& label = rect.gameObject().AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    return label;
}

Button& UIFactory::CreateButton(std::string name, Transform& parent, std::string label, std::shared_ptr<Sprite> sprite)
{
    Image& image = CreateImage(std::move(name), parent, std::move(sprite), CONTROL_COLOR);
    image.rectTransform().SetSizeDelta(BUTTON_SIZE);
    Button& button = image.gameObject().AddComponent<Button>();
    Text& text = CreateText("Text", image.transform(), std::move(label));
    // Replaces the size CreateText chose, so the label follows the button when the caller resizes
    // it.
    text.rectTransform().Stretch();
    text.alignment = TextAnchor::MiddleCenter;
    text.raycastTarget = false;
    return button;
}

Toggle& UIFactory::CreateToggle(std::string name, Transform& parent, std::string label, std::shared_ptr<Sprite> box,
                                std::shared_ptr<Sprite> checkmark)
{
    RectTransform& root = CreateRect(std::move(name), parent, TOGGLE_SIZE);
    Toggle& toggle = root.gameObject().AddComponent<Toggle>();
    // The box is a square as high as the row, 70 by 70.
    const float side = TOGGLE_SIZE.y;
    Image& background = CreateImage("Background", root, std::move(box), CONTROL_COLOR);
    background.rectTransform().Place({0, 0.5f}, {side, side});
    Image& mark = CreateImage("Checkmark", background.transform(), std::move(checkmark), MARK_COLOR);
    // Inset by 8 on each side, the mark is 54 by 54 inside the 70 box.
    mark.rectTransform().Stretch({8, 8}, {8, 8});
    mark.raycastTarget = false;
    Text& text = CreateText("Label", root, std::move(label));
    // The label begins 90 from the left, the box's 70 plus a gap of 20, which leaves it 310 of the
    // row's 400.
    text.rectTransform().Stretch({side + 20, 0}, {0, 0});
    text.alignment = TextAnchor::MiddleLeft;
    text.raycastTarget = false;
    toggle.targetGraphic = &background;
    toggle.graphic = &mark;
    // Comes after graphic is set, because Set fades that graphic. The toggle starts off, so this
    // is a real change and gets past Set's early return.
    toggle.SetIsOnWithoutNotify(true);
    return toggle;
}

Slider& UIFactory::CreateSlider(std::string name, Transform& parent, std::shared_ptr<Sprite> bar,
                                std::shared_ptr<Sprite> handle)
{
    RectTransform& root = CreateRect(std::move(name), parent, SLIDER_SIZE);
    Slider& slider = root.gameObject().AddComponent<Slider>();
    // Passes a copy of bar, as the fill below still needs the sprite and takes the original.
    Image& background = CreateImage("Background", root, bar, CONTROL_COLOR);
    background.rectTransform().Stretch();
    RectTransform& fillArea = CreateRect("Fill Area", root);
    fillArea.Stretch();
    Image& fill = CreateImage("Fill", fillArea, std::move(bar), FILL_COLOR);
    fill.rectTransform().Stretch();
    fill.raycastTarget = false;
    RectTransform& handleArea = CreateRect("Handle Slide Area", root);
    // Insets the handle's track by half a handle, 35 at each end. On the 480 bar the track is 410
    // long, and the handle's centre runs from 35 to 445, so its edges stop at the bar's ends.
    handleArea.Stretch({HANDLE_SIZE.x / 2, 0}, {HANDLE_SIZE.x / 2, 0});
    Image& knob = CreateImage("Handle", handleArea, std::move(handle), Color::White());
    knob.rectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
    knob.rectTransform().SetSizeDelta(HANDLE_SIZE);
    slider.fillRect = &fill.rectTransform();
    slider.handleRect = &knob.rectTransform();
    slider.targetGraphic = &knob;
    // Runs last, once both rectangles are assigned, so the fill and handle match the slider's
    // value from the start.
    slider.UpdateVisuals();
    return slider;
}

ScrollRect& UIFactory::CreateScrollView(std::string name, Transform& parent, Vector2 size, float contentHeight)
{
    RectTransform& root = CreateRect(std::move(name), parent, size);
    ScrollRect& scroll = root.gameObject().AddComponent<ScrollRect>();
    Image& view = CreateImage("Viewport", root, nullptr, Color::White().WithAlpha(0.08f));
    view.rectTransform().Stretch();
    view.gameObject().AddComponent<RectMask2D>();
    RectTransform& content = CreateRect("Content", view.transform());
    // Anchored to both top corners, the content takes its width from the view, and the 0 in the
    // size below adds nothing to it. Its height is then contentHeight itself.
    content.SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge, a change of height moves the bottom edge and the top stays
    // put.
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, contentHeight});
    content.SetAnchoredPosition({});
    scroll.viewport = &view.rectTransform();
    scroll.content = &content;
    scroll.horizontal = false;
    return scroll;
}

} // namespace brindo
