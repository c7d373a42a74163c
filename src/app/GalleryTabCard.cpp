// GalleryTabCard: a tab view driven by its card as a page would drive it.
#include "app/GalleryTabCard.h"

#include "apphelpers/Palette.h"
#include "navigation/ParametersPool.h"
#include "navigation/TabViewController.h"
#include "navigation/ViewControllerEffector.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprites.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

#include <array>
#include <string>

namespace brindo {
namespace {

constexpr Vector2 CARD_SIZE = {440, 276};
// Three tabs make a strip of 372; the sheets are 24 wider, 396, which leaves 22 on either side of
// the 440 card.
constexpr float TAB_WIDTH = 124;
constexpr float TAB_HEIGHT = 64;
constexpr std::array<const char*, 3> TAB_NAMES = {"Dice", "Score", "Clock"};
// Read with the same index as TAB_NAMES. The widths below and the loop in Build count on three
// entries too.
constexpr std::array<Color, 3> SHEET_COLORS = {Palette::TEAL, Palette::CORAL, Palette::AMBER};

// A sheet that counts how often its tab was chosen.
class GallerySheet : public TabSheetController {
public:
    // Must be set before the first OnChangedTab; Sheet() does so while the tab view is still
    // asleep.
    Text* caption = nullptr;
    std::string title;

protected:
    // Ignores the index it is given, since each sheet counts only the calls made to itself; the
    // first call shows 1×.
    void OnChangedTab(int) override
    {
        ++_chosen;
        caption->text = title + " sheet · chosen " + std::to_string(_chosen) + "×";
    }

private:
    int _chosen = 0;
};

// The Off image is the tab itself: it carries the Toggle and takes the taps, while the On image
// and the label lie over it and let them through.
Toggle& Tab(Transform& strip, int index, ToggleGroup& group)
{
    const std::string name = TAB_NAMES[static_cast<std::size_t>(index)];
    Image& off = UIFactory::CreateImage("Tab" + name, strip, Sprites::Load("UI/tab_off"));
    off.type = ImageType::Sliced;
    off.rectTransform().Place({0, 1}, {TAB_WIDTH, TAB_HEIGHT}, {TAB_WIDTH * static_cast<float>(index), 0});
    Image& on = UIFactory::CreateImage("Selected", off.transform(), Sprites::Load("UI/tab_on"));
    on.type = ImageType::Sliced;
    on.rectTransform().Stretch();
    on.raycastTarget = false;
    Text& label = UIFactory::CreateText("Label", off.transform(), name, 28);
    label.color = Palette::INK;
    label.alignment = TextAnchor::MiddleCenter;
    label.rectTransform().Stretch();
    label.raycastTarget = false;
    Toggle& toggle = off.gameObject().AddComponent<Toggle>();
    toggle.targetGraphic = &off;
    // Shown only while the toggle is on, so the On face then covers the Off face.
    toggle.graphic = &on;
    toggle.SetGroup(&group);
    return toggle;
}

GallerySheet& Sheet(Transform& parent, int index)
{
    Image& page = UIFactory::CreateImage("Sheet" + std::to_string(index), parent, Sprites::Load("UI/panel_inset"));
    page.type = ImageType::Sliced;
    // Starts at -60, four pixels above the bottom edge of the 64-high tabs, so that tabs and sheet
    // overlap and leave no gap.
    page.rectTransform().Place({0, 1}, {TAB_WIDTH * 3 + 24, 100}, {0, -TAB_HEIGHT + 4});
    const std::string title = TAB_NAMES[static_cast<std::size_t>(index)];
    Text& caption = UIFactory::CreateText("Caption", page.transform(), title + " sheet", 32);
    caption.color = SHEET_COLORS[static_cast<std::size_t>(index)];
    caption.alignment = TextAnchor::MiddleCenter;
    caption.rectTransform().Stretch();
    page.gameObject().AddComponent<CanvasGroup>();
    auto& effector = page.gameObject().AddComponent<ViewControllerEffector>();
    effector.style = ViewControllerEffector::Style::None;
    auto& sheet = page.gameObject().AddComponent<GallerySheet>();
    sheet.caption = &caption;
    sheet.title = title;
    sheet.effector = &effector;
    return sheet;
}

} // namespace

void GalleryTabCard::Build(Transform& canvas)
{
    Image& card = UIFactory::CreateImage("Tab view", canvas, Sprites::Load("UI/panel"));
    card.type = ImageType::Sliced;
    card.rectTransform().Place({0, 1}, CARD_SIZE, {LEFT, -TOP});
    Text& title = UIFactory::CreateText("Title", card.transform(), "Tab view", 34);
    title.color = Palette::TEAL;
    title.fontStyle = FontStyle::Bold;
    title.rectTransform().Place({0, 1}, {360, 50}, {28, -14});

    // Built asleep so that the tab view wakes with its tabs and sheets in place.
    GameObject& root = GameObject::Create<RectTransform>("Tabs", &card.transform());
    root.SetActive(false);
    root.GetComponent<RectTransform>()->Place({0, 1}, {TAB_WIDTH * 3 + 24, 180}, {22, -64});
    auto& tabs = root.AddComponent<TabViewController>();
    GameObject& strip = GameObject::Create<RectTransform>("Strip", &root.transform());
    strip.GetComponent<RectTransform>()->Place({0, 1}, {TAB_WIDTH * 3, TAB_HEIGHT}, {12, 0});
    auto& group = strip.AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
        // Both lists are filled in the same pass, so one index means the same tab and sheet in
        // each.
        tabs.sheetControllers.push_back(&Sheet(root.transform(), i));
        tabs.tabToggles.push_back(&Tab(strip.transform(), i, group));
    }
    // The sheets were added after the strip and would draw over it; as last sibling the strip
    // covers the four-pixel overlap.
    strip.transform().SetAsLastSibling();
    Text& footer = UIFactory::CreateText("Opened", card.transform(), "opened at \"tab_index\" 2", 26);
    footer.color = Palette::SLATE;
    footer.rectTransform().Place({0, 0}, {400, 40}, {28, 16});
    // The footer belongs to the card and not to the tab view, so the listener reaches it through a
    // handle and skips the update once it is gone.
    Handle<Text> footerText(footer);
    (void)tabs.OnChangedSheet.AddListener([footerText](int index, TabSheetController*) {
        if (Text* text = footerText.Get()) text->text = "\"tab_index\" " + std::to_string(index) + " chosen";
    });
    root.SetActive(true);

    Parameters& parameters = ParametersPool::Get();
    // Counted from 0, so 2 opens "Clock"; it has to stay below the number of tabs.
    parameters.Set(TabViewController::TAB_INDEX_KEY, 2);
    tabs.Push(parameters);
    // Goes back to the pool right after Push, so the reference must not be used from here on.
    ParametersPool::Release(&parameters);
    // Started but not awaited: Build may return before the view has finished showing.
    tabs.ShowAsync().Forget();
}

} // namespace brindo
