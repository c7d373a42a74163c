#include "util/ConsoleWindow.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFactory.h"

#include <algorithm>

namespace brindo {
namespace {

constexpr Color WINDOW_COLOR{0.08f, 0.09f, 0.11f, 0.96f};
constexpr Color TITLE_BAR_COLOR{0.22f, 0.24f, 0.29f, 1};
constexpr Color CONTROL_COLOR{0.3f, 0.32f, 0.38f, 1};
constexpr Color LIGHT_TEXT{0.92f, 0.93f, 0.95f, 1};
constexpr Vector2 TOP_LEFT{0, 1};

void StyleLabel(Text& label, TextAnchor alignment)
{
    label.fontSize = ConsoleWindow::FONT_SIZE;
    label.color = LIGHT_TEXT;
    label.alignment = alignment;
    label.raycastTarget = false;
}

// A control's label: the text child the factory gave it, restyled.
Text* StyleControlLabel(Component& control, TextAnchor alignment)
{
    auto* label = control.gameObject().GetComponentInChildren<Text>();
    if (label != nullptr) StyleLabel(*label, alignment);
    return label;
}

// Places a control in a footer row: between the fractions `span` of the
// window's width, inset by `insets` (left, right), `bottom` pixels up.
void PlaceInRow(RectTransform& rect, Vector2 span, Vector2 insets, float bottom)
{
    rect.SetAnchors({span.x, 0}, {span.y, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({-(insets.x + insets.y), ConsoleWindow::ROW_HEIGHT});
    rect.SetAnchoredPosition({insets.x, bottom});
}

Button& AddButton(RectTransform& window, const std::string& name, const std::string& label,
                  std::function<void()> onClick)
{
    Button& button = UIFactory::CreateButton(name, window, label);
    button.GetComponent<Image>()->color = CONTROL_COLOR;
    StyleControlLabel(button, TextAnchor::MiddleCenter);
    button.onClick.AddListener(std::move(onClick));
    return button;
}

void Raise(const std::function<void()>& action)
{
    if (action) action();
}

// Places a rectangle given from the top left of its parent (y downwards).
void PlaceFromTopLeft(RectTransform& rect, Rect area)
{
    rect.Place(TOP_LEFT, {area.width, area.height}, {area.x, -area.y});
}

} // namespace

ConsoleWindow& ConsoleWindow::Create(Transform& parent, int sortingOrder, const Labels& labels, Actions actions)
{
    GameObject& root = GameObject::Create<RectTransform>("ConsoleCanvas", &parent);
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = sortingOrder;
    ConsoleWindow& window = root.AddComponent<ConsoleWindow>();
    window._actions = std::move(actions);
    window.Build(labels);
    canvas.UpdateLayout();
    return window;
}

void ConsoleWindow::Build(const Labels& labels)
{
    Image& window = UIFactory::CreateImage("Window", transform(), nullptr, WINDOW_COLOR);
    _window = &window.rectTransform();

    Image& titleBar = UIFactory::CreateImage("TitleBar", window.transform(), nullptr, TITLE_BAR_COLOR);
    _titleBar = &titleBar.rectTransform();
    Text& title = UIFactory::CreateText("Title", titleBar.transform(), "Console");
    title.rectTransform().Stretch({PADDING, 0}, {PADDING, 0});
    StyleLabel(title, TextAnchor::MiddleLeft);
    auto& drag = titleBar.gameObject().AddComponent<EventTrigger>();
    // The window follows the pointer from its first movement, not after the drag threshold.
    drag.Get(EventTriggerType::InitializePotentialDrag).AddListener([](PointerEventData& pointer) {
        pointer.useDragThreshold = false;
    });
    drag.Get(EventTriggerType::Drag).AddListener([this](PointerEventData& pointer) {
        if (_actions.drag) _actions.drag({pointer.delta.x, -pointer.delta.y});
    });

    ScrollRect& list = UIFactory::CreateScrollView("Records", window.transform(), {}, 0);
    list.movementType = MovementType::Clamped;
    list.onValueChanged.AddListener([this](Vector2) {
        const RectTransform* content = _list ? _list->content.Get() : nullptr;
        if (content != nullptr && _actions.scroll) {
            _actions.scroll({-content->anchoredPosition().x, content->anchoredPosition().y});
        }
    });
    _list = &list;
    BuildFooter(window.rectTransform(), labels);
}

void ConsoleWindow::BuildFooter(RectTransform& window, const Labels& labels)
{
    const float lowerRow = PADDING;
    const float upperRow = lowerRow + ROW_HEIGHT + PADDING;
    PlaceInRow(AddButton(window, "Clear", labels.clear, [this] { Raise(_actions.clear); }).rectTransform(),
               {0, 0.5f}, {PADDING, PADDING / 2}, upperRow);

    Toggle& collapse = UIFactory::CreateToggle("Collapse", window, labels.collapse);
    PlaceInRow(collapse.rectTransform(), {0.5f, 1}, {PADDING / 2, PADDING}, upperRow);
    const float box = ROW_HEIGHT - 6;
    static_cast<RectTransform&>(*collapse.transform().Find("Background")).Place({0, 0.5f}, {box, box});
    static_cast<RectTransform&>(*collapse.transform().Find("Checkmark")).Stretch({4, 4}, {4, 4});
    static_cast<RectTransform&>(*collapse.transform().Find("Label")).Stretch({box + 8, 0}, {0, 0});
    // The label toggles too, not only the box.
    if (Text* label = StyleControlLabel(collapse, TextAnchor::MiddleLeft)) label->raycastTarget = true;
    collapse.SetIsOnWithoutNotify(false);
    collapse.onValueChanged.AddListener([this](bool on) {
        if (_actions.collapse) _actions.collapse(on);
    });
    _collapse = &collapse;

    PlaceInRow(AddButton(window, "Close", labels.close, [this] { Raise(_actions.close); }).rectTransform(), {0, 1},
               {PADDING, PADDING}, lowerRow);
}

void ConsoleWindow::Place(Rect windowRect, Rect titleBarRect)
{
    RectTransform* window = _window.Get();
    RectTransform* titleBar = _titleBar.Get();
    if (window == nullptr || titleBar == nullptr || !_list) return;
    PlaceFromTopLeft(*window, windowRect);
    // The bar may be given wider than the window (the whole width, whatever it is).
    titleBarRect.width = std::min(titleBarRect.width, windowRect.width - titleBarRect.x);
    PlaceFromTopLeft(*titleBar, titleBarRect);
    const float footer = 2 * ROW_HEIGHT + 3 * PADDING;
    _list->rectTransform().Stretch({PADDING, footer}, {PADDING, titleBarRect.YMax() + PADDING});
}

void ConsoleWindow::SetCollapse(bool collapse)
{
    if (Toggle* toggle = _collapse.Get(); toggle != nullptr && toggle->isOn() != collapse) {
        toggle->SetIsOnWithoutNotify(collapse);
    }
}

void ConsoleWindow::ScrollTo(Vector2 scrollPosition)
{
    if (RectTransform* content = _list ? _list->content.Get() : nullptr) {
        content->SetAnchoredPosition({-scrollPosition.x, scrollPosition.y});
    }
}

void ConsoleWindow::ShowRecords(const std::vector<const ConsoleRecord*>& records,
                                const std::map<LogType, Color>& colors)
{
    RectTransform* content = _list ? _list->content.Get() : nullptr;
    if (content == nullptr) return;
    std::size_t lines = 0;
    float top = PADDING;
    for (const ConsoleRecord* record : records) {
        const auto found = colors.find(record->type);
        const Color color = found != colors.end() ? found->second : LIGHT_TEXT;
        AddLine(lines++, record->message, color, top);
        const bool failure = record->type == LogType::Error || record->type == LogType::Exception;
        if (failure && !record->stackTrace.empty()) {
            AddLine(lines++, record->stackTrace, color.WithAlpha(0.7f), top);
        }
    }
    for (std::size_t i = lines; i < static_cast<std::size_t>(content->childCount()); ++i) {
        content->GetChild(static_cast<int>(i)).gameObject().SetActive(false);
    }
    content->SetSizeDelta({0, top});
}

void ConsoleWindow::AddLine(std::size_t index, const std::string& text, Color color, float& top)
{
    RectTransform& content = *_list->content;
    Text* line = nullptr;
    if (index < static_cast<std::size_t>(content.childCount())) {
        GameObject& reused = content.GetChild(static_cast<int>(index)).gameObject();
        reused.SetActive(true);
        line = reused.GetComponent<Text>();
    } else {
        line = &UIFactory::CreateText("Record", content, {}, FONT_SIZE);
        StyleLabel(*line, TextAnchor::UpperLeft);
        line->supportRichText = false;
        line->rectTransform().SetAnchors(TOP_LEFT, {1, 1});
        line->rectTransform().SetPivot({0.5f, 1});
    }
    line->text = text;
    line->color = color;
    RectTransform& rect = line->rectTransform();
    rect.SetSizeDelta({-2 * PADDING, 0});
    rect.SetAnchoredPosition({0, -top});
    const float height = std::max(line->preferredHeight(), static_cast<float>(FONT_SIZE));
    rect.SetSizeDelta({-2 * PADDING, height});
    top += height + 2;
}

} // namespace brindo
