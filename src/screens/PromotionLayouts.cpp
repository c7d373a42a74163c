// PromotionLayouts: sizes are reference-canvas units (1080 × 1920).
#include "screens/PromotionLayouts.h"

#include "apphelpers/Palette.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/video/VideoPlayer.h"
#include "promotion/CampaignAppElementBase.h"
#include "promotion/MainCrossPromotion.h"
#include "promotion/ScrollAppElement.h"
#include "promotion/ScrollCrossPromotion.h"
#include "promotion/ScrollCrossPromotionPanel.h"
#include "promotion/VideoCrossPromotion.h"
#include "screens/PopupParts.h"

#include <string>

namespace brindo {
namespace {

// Builds the cross-promotion views in code: a banner row of app buttons, a small looping video,
// and a tabbed pair of scrolling lists. The three public builders follow one order: create a root,
// deactivate it, add children and components, wire the component's fields, then activate the root.
// That order matters, because components wake on activation and should find their parts in place.
// App names, descriptions and the video title are created empty, while headings and tab labels get
// localisation terms through PopupParts.
constexpr int BANNER_BUTTONS = 4;
constexpr Vector2 BANNER_BUTTON_SIZE = {190, 230};
constexpr float BANNER_ICON = 160;
constexpr float ROW_HEIGHT = 180;
constexpr float ROW_ICON = 150;
constexpr float TAB_TOP = 190;
constexpr Vector2 TAB_SIZE = {400, 96};
constexpr float LIST_TOP = 300;
constexpr float LIST_BOTTOM = 40;
constexpr float LIST_WIDTH = 840;
constexpr float HEADING_HEIGHT = 64;
constexpr Vector2 VIDEO_SIZE = {180, 240};
constexpr float VIDEO_TITLE_HEIGHT = 44;
constexpr Vector2 VIDEO_INSET = {30, 30};

// The icon ignores taps, so they reach the button around it. Callers place it afterwards, which
// sets its final position.
Image& Icon(Transform& parent, float size)
{
    Image& icon = UIFactory::CreateImage("Icon", parent, Sprites::Load("UI/app_icon_placeholder"));
    icon.rectTransform().SetSizeDelta({size, size});
    icon.raycastTarget = false;
    return icon;
}

// Unlike PopupParts::Label, this adds no localisation and no best fit: the text starts empty,
// keeps its font size and wraps at the box's width.
Text& Caption(Transform& parent, const std::string& name, int size, Color color, TextAnchor alignment)
{
    Text& text = UIFactory::CreateText(name, parent, "", size);
    text.color = color;
    text.alignment = alignment;
    text.raycastTarget = false;
    text.horizontalOverflow = HorizontalWrapMode::Wrap;
    return text;
}

CampaignAppElementBase& BannerButton(Transform& row, int index)
{
    RectTransform& root = UIFactory::CreateRect("App" + std::to_string(index), row, BANNER_BUTTON_SIZE);
    Image& hit = root.gameObject().AddComponent<Image>();
    // Fully transparent, yet it gives the button a tap area of the whole 190 × 230 cell, including
    // the strip of 230 - 160 - 64 = 6 between icon and name.
    hit.color = Color::White().WithAlpha(0);
    Button& button = root.gameObject().AddComponent<Button>();
    button.targetGraphic = &hit;
    Image& icon = Icon(root, BANNER_ICON);
    icon.rectTransform().Place({0.5f, 1}, {BANNER_ICON, BANNER_ICON});
    Text& name = Caption(root, "Name", 30, Palette::INK, TextAnchor::UpperCenter);
    name.rectTransform().Place({0.5f, 0}, {BANNER_BUTTON_SIZE.x, 64});
    // Added while BannerRow's root is still inactive, so the fields below are set before the
    // element wakes.
    auto& element = root.gameObject().AddComponent<CampaignAppElementBase>();
    element.iconImage = &icon;
    element.appNameLabel = &name;
    element.button = &button;
    return element;
}

// The entry starts inactive, so its element wakes with its parts wired; the panel shows it.
ScrollAppElement& ListEntry(Transform& content)
{
    Image& background = UIFactory::CreateImage("App", content, Sprites::Load("UI/list_item"));
    // Has to come before the components are added; on an active object the element would wake
    // before its fields are set.
    background.gameObject().SetActive(false);
    background.type = ImageType::Sliced;
    background.rectTransform().SetSizeDelta({LIST_WIDTH, ROW_HEIGHT});
    // Gives the list's vertical layout the row height to use.
    background.gameObject().AddComponent<LayoutElement>().preferredHeight = ROW_HEIGHT;
    Button& button = background.gameObject().AddComponent<Button>();
    button.targetGraphic = &background;
    Image& icon = Icon(background.transform(), ROW_ICON);
    icon.rectTransform().Place({0, 0.5f}, {ROW_ICON, ROW_ICON}, {16, 0});
    Text& name = Caption(background.transform(), "Name", 44, Palette::INK, TextAnchor::LowerLeft);
    name.fontStyle = FontStyle::Bold;
    // The text starts at 190, past the icon that ends at 16 + 150 = 166, and is 840 - 150 - 60 =
    // 630 wide, which leaves 20 at the right. The box is centred 30 above the middle and aligned
    // to its bottom, so the name sits just over the description.
    name.rectTransform().Place({0, 0.5f}, {LIST_WIDTH - ROW_ICON - 60, 64}, {ROW_ICON + 40, 30});
    Text& desc = Caption(background.transform(), "Desc", 30, Palette::SLATE, TextAnchor::UpperLeft);
    // Centred 45 below the middle with a height of 90, the box fills the lower half of the
    // 180-high row.
    desc.rectTransform().Place({0, 0.5f}, {LIST_WIDTH - ROW_ICON - 60, 90}, {ROW_ICON + 40, -45});
    auto& element = background.gameObject().AddComponent<ScrollAppElement>();
    element.iconImage = &icon;
    element.appNameLabel = &name;
    element.descText = &desc;
    element.button = &button;
    return element;
}

Text& Heading(Transform& parent, const std::string& name, const std::string& term)
{
    Text& heading = PopupParts::Label(parent, name, term, 40, Palette::TERRACOTTA);
    heading.alignment = TextAnchor::MiddleLeft;
    return heading;
}

// Index 0 is the left tab; any other index gives the right one. The group lets one of its toggles
// be on at a time.
Toggle& Tab(RectTransform& card, ToggleGroup& group, int index, const std::string& term)
{
    Image& off = UIFactory::CreateImage(index == 0 ? "TabHeadToHead" : "TabStore", card, Sprites::Load("UI/tab_off"));
    off.type = ImageType::Sliced;
    // Half a tab's width to either side, -200 or 200, makes the two 400-wide tabs meet at the
    // card's centre line.
    off.rectTransform().Place({0.5f, 1}, TAB_SIZE, {(index == 0 ? -1.0f : 1.0f) * TAB_SIZE.x / 2, -TAB_TOP});
    // Created before the label, so the selected picture covers the off picture but not the text.
    Image& on = UIFactory::CreateImage("Selected", off.transform(), Sprites::Load("UI/tab_on"));
    on.type = ImageType::Sliced;
    on.rectTransform().Stretch();
    // The off picture below is what takes the taps for the toggle.
    on.raycastTarget = false;
    Text& label = PopupParts::Label(off.transform(), "Label", term, 38);
    label.alignment = TextAnchor::MiddleCenter;
    label.rectTransform().Stretch();
    Toggle& toggle = off.gameObject().AddComponent<Toggle>();
    toggle.targetGraphic = &off;
    toggle.graphic = &on;
    toggle.SetGroup(&group);
    return toggle;
}

ScrollCrossPromotionPanel& Panel(RectTransform& card, int index)
{
    RectTransform& root = UIFactory::CreateRect(index == 0 ? "HeadToHeadPanel" : "StorePanel", card);
    // The insets are left and bottom, then right and top. The tabs end at 190 + 96 = 286, so a
    // list starting at 300 leaves 14 below them, and on a 920-wide card the panel is 920 - 80 =
    // 840 wide, equal to LIST_WIDTH.
    root.Stretch({40, LIST_BOTTOM}, {40, LIST_TOP});
    CanvasGroup& group = root.gameObject().AddComponent<CanvasGroup>();
    // Both panels start invisible and without interaction, and nothing in this builder reveals
    // them.
    group.alpha = 0;
    group.interactable = false;
    ScrollRect& scroll = UIFactory::CreateScrollView("List", root, {}, 0);
    scroll.rectTransform().Stretch();
    RectTransform& content = *scroll.content;
    auto& column = content.gameObject().AddComponent<VerticalLayoutGroup>();
    column.padding = {10, 10, 10, 10};
    column.spacing = 16;

    Text& newHeading = Heading(content, "NewGames", "POPUP/PROMOTION_NEW");
    newHeading.gameObject().AddComponent<LayoutElement>().preferredHeight = HEADING_HEIGHT;
    RectTransform& separator = UIFactory::CreateRect("More", content);
    // No height is set here; the panel receives this layout element as moreLayout and can size the
    // separator through it.
    auto& separatorLayout = separator.gameObject().AddComponent<LayoutElement>();
    Text& bestHeading = Heading(separator, "PopularGames", "POPUP/PROMOTION_BEST");
    // Pins the heading to the separator's bottom edge at full width, so extra height opens up
    // above it. In a separator 200 high, the heading takes the lowest 64 and 136 stay empty.
    bestHeading.rectTransform().SetAnchors({0, 0}, {1, 0});
    bestHeading.rectTransform().SetPivot({0.5f, 0});
    bestHeading.rectTransform().SetSizeDelta({0, HEADING_HEIGHT});
    bestHeading.rectTransform().SetAnchoredPosition({});

    auto& panel = root.gameObject().AddComponent<ScrollCrossPromotionPanel>();
    panel.canvasGroup = &group;
    panel.scrollRect = &scroll;
    // This is the builder function, not a finished entry. Each call makes a new entry, which is
    // inactive until it is shown.
    panel.templateElement = ListEntry;
    panel.newObject = &newHeading.gameObject();
    panel.bestObject = &bestHeading.gameObject();
    panel.moreLayout = &separatorLayout;
    panel.moreTransform = &separator.transform();
    return panel;
}

} // namespace

MainCrossPromotion& PromotionLayouts::BannerRow(Transform& parent, float bottom)
{
    RectTransform& root = UIFactory::CreateRect("CrossPromotion", parent);
    // Inactive while it is built, so its components wake with their parts wired.
    root.gameObject().SetActive(false);
    // Four buttons of 190 make 760, and the extra 60 holds the three gaps of 20 set on the layout
    // below. Change the button count or the spacing and this number must follow.
    root.Place({0.5f, 0}, {BANNER_BUTTON_SIZE.x * BANNER_BUTTONS + 60, BANNER_BUTTON_SIZE.y}, {0, bottom});
    RectTransform& row = UIFactory::CreateRect("Row", root);
    row.Stretch();
    auto& layout = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    layout.spacing = 20;
    layout.childAlignment = TextAnchor::MiddleCenter;
    auto& promotion = root.gameObject().AddComponent<MainCrossPromotion>();
    // The inner row, not the object carrying the component, so switching the row off leaves the
    // component's own object active.
    promotion.rootObj = &row.gameObject();
    for (int i = 0; i < BANNER_BUTTONS; ++i) promotion.promotionAppButtons.push_back(&BannerButton(row, i));
    root.gameObject().SetActive(true);
    return promotion;
}

VideoCrossPromotion& PromotionLayouts::Video(Transform& parent)
{
    // The title strip is added below the picture, which makes the whole view 180 × 284.
    const Vector2 size{VIDEO_SIZE.x, VIDEO_SIZE.y + VIDEO_TITLE_HEIGHT};
    RectTransform& root = UIFactory::CreateRect("VideoCrossPromotion", parent);
    root.gameObject().SetActive(false);
    root.Place({0, 1}, size, {VIDEO_INSET.x, -VIDEO_INSET.y});
    RectTransform& view = UIFactory::CreateRect("Root", root);
    view.Stretch();
    CanvasGroup& group = view.gameObject().AddComponent<CanvasGroup>();
    Image& frame = UIFactory::CreateImage("Frame", view, Sprites::Load("UI/panel"));
    frame.type = ImageType::Sliced;
    // The frame is 12 larger than the picture both ways and raised by 6, so it stands out by 6 on
    // each side. The picture's insets of 6 bring it back to exactly 180 × 240.
    frame.rectTransform().Place({0.5f, 1}, VIDEO_SIZE + Vector2{12, 12}, {0, 6});
    Button& button = frame.gameObject().AddComponent<Button>();
    button.targetGraphic = &frame;
    RectTransform& picture = UIFactory::CreateRect("Video", frame.transform());
    picture.Stretch({6, 6}, {6, 6});
    RawImage& image = picture.gameObject().AddComponent<RawImage>();
    // The button sits on the frame behind the picture, so the picture must let taps through.
    image.raycastTarget = false;
    VideoPlayer& player = picture.gameObject().AddComponent<VideoPlayer>();
    player.isLooping = true;
    Text& title = Caption(view, "Title", 28, Palette::INK, TextAnchor::MiddleCenter);
    // At 220 wide the title sticks out 20 beyond the view on either side, giving longer names more
    // room.
    title.rectTransform().Place({0.5f, 0}, {size.x + 40, VIDEO_TITLE_HEIGHT});

    auto& video = root.gameObject().AddComponent<VideoCrossPromotion>();
    video.isAutoConnect = false;
    video.rootObj = &view.gameObject();
    video.videoImage = &image;
    video.videoPlayer = &player;
    video.button = &button;
    video.titleText = &title;
    video.canvasGroup = &group;
    // Wakes the component now that its fields are set, or later if the parent is still inactive.
    root.gameObject().SetActive(true);
    return video;
}

ScrollCrossPromotion& PromotionLayouts::ScrollLists(RectTransform& card)
{
    RectTransform& root = UIFactory::CreateRect("ScrollCrossPromotion", card);
    root.gameObject().SetActive(false);
    // Fills the card, so the tab and list offsets below count from the card's own edges.
    root.Stretch();
    auto& group = root.gameObject().AddComponent<ToggleGroup>();
    auto& lists = root.gameObject().AddComponent<ScrollCrossPromotion>();
    lists.toggles = {&Tab(root, group, 0, "POPUP/TAB_HEAD_TO_HEAD"), &Tab(root, group, 1, "POPUP/TAB_STORE")};
    // Built with the same indices as the toggles, so position i in both lists belongs to the same
    // tab. Keep the two orders in step.
    lists.scrollCpPanels = {&Panel(root, 0), &Panel(root, 1)};
    root.gameObject().SetActive(true);
    return lists;
}

} // namespace brindo
