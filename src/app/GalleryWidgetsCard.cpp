/*
 * Builds a separate canvas of widgets that stays inactive until a button on the Gallery's own
 * canvas opens it; its close button only deactivates it, so it can be opened again. The builder
 * functions mostly follow one pattern: create the objects, wire them into a controller component,
 * then set the starting state. The progress bars, score, rating and blur are also handed to one
 * GalleryWidgetsDemo component, which must exist before their builders run. Click listeners
 * outlive the builders, so they reach widgets through handles and keep their counters in shared
 * pointers.
 */
#include "app/GalleryWidgetsCard.h"

#include "app/GalleryParts.h"
#include "app/GalleryWidgetsDemo.h"
#include "apphelpers/Palette.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/Sprites.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIFactory.h"
#include "ui/AtlasImage.h"
#include "ui/BlurEffector.h"
#include "ui/ButtonMultiGraphicTarget.h"
#include "ui/ButtonScale.h"
#include "ui/ChangeColorByToggleValue.h"
#include "ui/EasyTabButton.h"
#include "ui/ProgressBarController.h"
#include "ui/QelButton.h"
#include "ui/QelToggle.h"
#include "ui/RatingBarController.h"
#include "ui/ToggleActiveObjects.h"
#include "ui/ToggleArray.h"
#include "ui/ToggleConvertLabelColor.h"
#include "ui/ToggleGroupConvertLabelColor.h"
#include "ui/ToggleSwitchType.h"
#include "ui/ToggleTwoButtonType.h"

#include <array>
#include <memory>
#include <string>

namespace brindo {
namespace {

using GalleryParts::Label;
using GalleryParts::Section;

// Left margin inside a section card; the x positions below are counted from it.
constexpr float LEFT = 40;

// Fills the parent with one centred text. It takes no raycasts, so a tap on the words reaches the
// button face beneath.
Text& Caption(Transform& parent, const std::string& text, int fontSize, Color color)
{
    Text& caption = UIFactory::CreateText("Text", parent, text, fontSize);
    caption.rectTransform().Stretch();
    caption.alignment = TextAnchor::MiddleCenter;
    caption.fontStyle = FontStyle::Bold;
    caption.color = color;
    caption.raycastTarget = false;
    return caption;
}

// A sliced face of `sprite` at the top-left `position` of its parent, with a button of type T on it.
template <typename T>
T& FaceButton(Transform& parent, const std::string& name, const std::string& sprite, Vector2 size, Vector2 position)
{
    Image& face = UIFactory::CreateImage(name, parent, Sprites::Load(sprite));
    face.type = ImageType::Sliced;
    // The anchor is fixed to the top left, so a caller that wants another corner calls Place
    // again, as the close and open buttons do.
    face.rectTransform().Place({0, 1}, size, position);
    return face.gameObject().template AddComponent<T>();
}

// Centres the icon in its parent; a caller that wants it elsewhere moves it afterwards. Like
// Caption, it lets taps through to the face below.
Image& Icon(Transform& parent, const std::string& name, std::shared_ptr<Sprite> sprite, Vector2 size)
{
    Image& icon = UIFactory::CreateImage(name, parent, std::move(sprite));
    icon.rectTransform().Place({0.5f, 0.5f}, size);
    icon.raycastTarget = false;
    return icon;
}

// Three buttons that differ in their cooldown point and look, all feeding one click count.
void BuildQelButtons(RectTransform& card)
{
    Text& clicks = Label(card, "ClickCount", "Clicks: 0", {0, 1}, {240, 60});
    // Stands where a fourth button would: 40 + 3 × 235 = 745.
    clicks.rectTransform().SetAnchoredPosition({LEFT + 3 * 235, -80});
    // One number for all three listeners that must also outlive this function, so each listener
    // holds a shared pointer to it.
    auto counter = std::make_shared<int>(0);
    struct Kind {
        const char* name;
        const char* caption;
        const char* sprite;
        CooldownPoint point;
        Color text;
    };
    const std::array<Kind, 3> kinds = {{{"QelButtonClick", "Click", "UI/btn_primary", CooldownPoint::Click, Palette::IVORY},
                                        {"QelButtonDown", "Down", "UI/btn_secondary", CooldownPoint::Down, Palette::IVORY},
                                        {"QelButtonUp", "Up", "UI/btn_light", CooldownPoint::Up, Palette::INK}}};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // Buttons 215 wide at a step of 235 leave 20 between them: x = 40, 275 and 510.
        auto& button = FaceButton<QelButton>(card, kinds[i].name, kinds[i].sprite, {215, 96},
                                             {LEFT + 235 * static_cast<float>(i), -80});
        button.cooldownPoint = kinds[i].point;
        Caption(button.transform(), kinds[i].caption, 38, kinds[i].text);
        button.onClick.AddListener([counter, label = Handle<Text>(clicks)] {
            // The count goes up inside the check, so it rises only while the label is there to
            // show it.
            if (Text* text = label.Get()) text->text = "Clicks: " + std::to_string(++*counter);
        });
    }
}

// Four independent samples in one row, placed by fixed offsets at x = 40, 340, 456 and 580;
// widening one means shifting those to its right.
void BuildBindingButtons(RectTransform& card)
{
    RectTransform& holder = UIFactory::CreateRect("MultiGraphicButton", card, {280, 96});
    holder.Place({0, 1}, {280, 96}, {LEFT, -196});
    // The face fills the holder, and the icon and label are its siblings, not its children. They
    // are created after it so that they draw on top, and take no raycasts so that the whole area
    // presses the face.
    auto& tinted = FaceButton<ButtonMultiGraphicTarget>(holder, "Face", "UI/btn_secondary", {280, 96}, {});
    tinted.colors.pressedColor = Palette::SLATE;
    Image& dice = Icon(holder, "Icon", Sprites::Load("UI/icon_dice"), {56, 56});
    dice.rectTransform().SetAnchoredPosition({-90, 0});
    Text& tintLabel = Label(holder, "Label", "Tint all", {0.5f, 0.5f}, {170, 60}, 34);
    tintLabel.rectTransform().SetAnchoredPosition({40, 0});
    tintLabel.color = Palette::IVORY;
    tintLabel.raycastTarget = false;

    auto& scaled = FaceButton<Button>(card, "ScaledButton", "UI/btn_round_teal", {96, 96}, {LEFT + 300, -196});
    scaled.gameObject().AddComponent<ButtonScale>();
    Icon(scaled.transform(), "Icon", Sprites::Load("UI/icon_play"), {52, 52});

    auto& atlasButton = FaceButton<Button>(card, "AtlasButton", "UI/btn_round_light", {96, 96}, {LEFT + 416, -196});
    auto& atlasImage = UIFactory::CreateRect("Icon", atlasButton.transform()).gameObject().AddComponent<AtlasImage>();
    atlasImage.rectTransform().Place({0.5f, 0.5f}, {56, 56});
    atlasImage.raycastTarget = false;
    atlasImage.color = Palette::INK;
    // The atlas is assigned before ChangeSprite names one of its sprites.
    atlasImage.m_Atlas = SpriteAtlas::Load("Widgets");
    atlasImage.ChangeSprite("sound_on");
    auto pair = std::make_shared<ButtonAtlasImagePair>(ButtonAtlasImagePair{&atlasButton, &atlasImage});
    // Captures are const inside a plain lambda, and copies of the listener must see the same
    // state, so the flag is shared. It starts true to match the "sound_on" set above; the first
    // click turns it false and shows "sound_off".
    auto soundOn = std::make_shared<bool>(true);
    atlasButton.onClick.AddListener([pair, soundOn] {
        *soundOn = !*soundOn;
        if (AtlasImage* image = pair->image.Get()) image->ChangeSprite(*soundOn ? "sound_on" : "sound_off");
    });

    auto& tabs = card.gameObject().AddComponent<EasyTabButton>();
    for (int i = 0; i < 3; ++i) {
        const Vector2 position{LEFT + 540 + 146 * static_cast<float>(i), -204};
        // Each tab is two buttons at one position, the plain one first and the highlighted one
        // over it. Every pass adds one entry to one of the two lists, so index i means the same
        // tab in both.
        for (const bool highlighted : {false, true}) {
            const std::string name = std::string(highlighted ? "TabOn " : "TabOff ") + std::to_string(i + 1);
            auto& tab = FaceButton<Button>(card, name, highlighted ? "UI/tab_on" : "UI/tab_off", {140, 80}, position);
            Caption(tab.transform(), "Tab " + std::to_string(i + 1), 28, highlighted ? Palette::CORAL : Palette::INK);
            // Both faces get this listener, so a tap asks for tab i whichever of them it lands on.
            tab.onClick.AddListener([tabs = Handle<EasyTabButton>(tabs), i] {
                if (EasyTabButton* strip = tabs.Get()) strip->SetActive(i);
            });
            (highlighted ? tabs._highlightButtonArray : tabs._normalButtonArray).emplace_back(&tab.gameObject());
        }
    }
    // Comes after the loop because the strip needs both lists filled before it can choose between
    // their entries.
    tabs.SetActive(0);
}

// A segment of a choice: a light face when off, a teal one that fades in when on, and a label (the toggle's target graphic).
QelToggle& SegmentToggle(Transform& parent, const std::string& name, const std::string& label, Vector2 position)
{
    RectTransform& root = UIFactory::CreateRect(name, parent, {200, 76});
    root.Place({0, 1}, {200, 76}, position);
    auto& toggle = root.gameObject().AddComponent<QelToggle>();
    // Off comes first so that the On face lies above it and can fade in over it. Each face has its
    // own CanvasGroup, which lets the toggle fade them separately.
    for (const bool on : {false, true}) {
        Image& face = UIFactory::CreateImage(on ? "On" : "Off", root, Sprites::Load(on ? "UI/btn_secondary" : "UI/btn_light"));
        face.type = ImageType::Sliced;
        face.rectTransform().Stretch();
        // Only the Off face takes taps; it is stretched over the whole segment, and the On face
        // and the label let taps through to it.
        face.raycastTarget = !on;
        auto& group = face.gameObject().AddComponent<CanvasGroup>();
        (on ? toggle.onGroup : toggle.offGroup) = &group;
    }
    Text& text = Caption(root, label, 30, Palette::INK);
    toggle.targetGraphic = &text;
    // Keeps the toggle's own tint off the label, whose colour is set from outside, as
    // BuildSegments does.
    toggle.transition = Transition::None;
    return toggle;
}

// The group and the colour component both sit on the card and serve the three level segments; the
// locked segment joins neither.
void BuildSegments(RectTransform& card)
{
    auto& group = card.gameObject().AddComponent<QelToggleGroup>();
    auto& colours = card.gameObject().AddComponent<ToggleGroupConvertLabelColor>();
    colours.onColor = Palette::IVORY;
    colours.offColor = Palette::INK;
    const std::array<const char*, 3> levels = {"Easy", "Normal", "Hard"};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        QelToggle& toggle = SegmentToggle(card, std::string("Segment ") + levels[i], levels[i],
                                          {LEFT + 206 * static_cast<float>(i), -78});
        // Chosen silently and before joining the group, so no listener runs while the list is
        // still being built. "Normal" (i = 1) starts as the choice.
        toggle.SetIsOnWithoutNotify(i == 1);
        toggle.SetGroup(&group);
        // Nothing was notified of the starting state, so the first label colours are set by hand;
        // they must match onColor and offColor above.
        toggle.targetGraphic->color = i == 1 ? Palette::IVORY : Palette::INK;
        colours.toggle.emplace_back(&toggle);
    }
    QelToggle& locked = SegmentToggle(card, "LockedToggle", "Locked", {LEFT + 690, -78});
    // Refuses each time it is asked whether the toggle may change.
    locked.onPredicateToggle = [] { return false; };
}

// The two images fill the same root and the two labels share one spot, so only one pair is meant
// to be seen at a time. The switcher holds all four, and its state says which pair that is.
void BuildSwitch(RectTransform& card)
{
    Label(card, "SwitchTitle", "Vibration", {0, 1}, {180, 60}).rectTransform().SetAnchoredPosition({LEFT, -192});
    RectTransform& root = UIFactory::CreateRect("VibrationSwitch", card, {130, 72});
    root.Place({0, 1}, {130, 72}, {LEFT + 170, -186});
    Toggle& toggle = root.gameObject().AddComponent<Toggle>();
    auto& switcher = root.gameObject().AddComponent<ToggleSwitchType>();
    switcher._toggle = &toggle;
    for (const bool on : {true, false}) {
        Image& face = UIFactory::CreateImage(on ? "OnImage" : "OffImage", root,
                                             Sprites::Load(on ? "UI/toggle_on" : "UI/toggle_off"));
        face.rectTransform().Stretch();
        Text& state = Label(root, on ? "OnLabel" : "OffLabel", on ? "ON" : "OFF", {1, 0.5f}, {80, 50}, 28);
        state.rectTransform().SetAnchoredPosition({56, 0});
        state.color = on ? Palette::TEAL : Palette::SLATE;
        (on ? switcher._onImage : switcher._offImage) = &face;
        (on ? switcher._onLabel : switcher._offLabel) = &state;
    }
    // Needs the toggle, both images and both labels in place, so it follows the loop.
    switcher.SetState(true);
}

void BuildTwoWay(RectTransform& card)
{
    auto& choice = card.gameObject().AddComponent<ToggleTwoButtonType>();
    // The card already carries the segments' group, so these two toggles get theirs on a separate
    // object and the two choices stay independent.
    auto& hands = UIFactory::CreateRect("Hands", card).gameObject().AddComponent<ToggleGroup>();
    choice._selectTextColor = Palette::CORAL;
    choice._deselectTextColor = Palette::SLATE;
    for (const bool left : {true, false}) {
        Toggle& toggle = UIFactory::CreateToggle(left ? "LeftHand" : "RightHand", card, left ? "Left" : "Right",
                                                 Sprites::Load("UI/radio_off"), Sprites::Load("UI/radio_on"));
        toggle.rectTransform().Place({0, 1}, {190, 56}, {LEFT + (left ? 420.0f : 620.0f), -194});
        toggle.SetGroup(&hands);
        // Relies on the toggle having a child named "Label" that carries a Text. The result of
        // Find is used at once, so renaming that child breaks this line and the same lookups in
        // the builders below.
        Text* label = toggle.transform().Find("Label")->gameObject().GetComponent<Text>();
        (left ? choice._leftToggle : choice._rightToggle) = &toggle;
        (left ? choice._leftToggleLabel : choice._rightToggleLabel) = label;
    }
    // Starts on the right hand, once both sides have their toggle and label.
    choice.SetState(ToggleSide::right);
}

// Array and group share the "Periods" object, while the toggles themselves are children of the
// card and are placed in its coordinates.
void BuildToggleArray(RectTransform& card)
{
    auto& array = UIFactory::CreateRect("Periods", card).gameObject().AddComponent<ToggleArray>();
    auto& periods = array.gameObject().AddComponent<ToggleGroup>();
    array._selectTextColor = Palette::TEAL;
    array._deselectTextColor = Palette::SLATE;
    for (int i = 0; i < 3; ++i) {
        // Created with an empty caption, which SetContentText fills in later.
        Toggle& toggle = UIFactory::CreateToggle("Period " + std::to_string(i + 1), card, "",
                                                 Sprites::Load("UI/radio_off"), Sprites::Load("UI/radio_on"));
        toggle.rectTransform().Place({0, 1}, {176, 56}, {LEFT + 180 * static_cast<float>(i), -300});
        toggle.SetGroup(&periods);
        Text* label = toggle.transform().Find("Label")->gameObject().GetComponent<Text>();
        label->fontSize = 34;
        // Toggle and label go in together, so the same index refers to one period in both lists.
        array._toggleArr.emplace_back(&toggle);
        array._toggleTextArr.emplace_back(label);
    }
    // The texts are given in the order of the toggles, so there must be one for each: "Day" goes
    // to index 0, which SetState then selects.
    array.SetContentText({"Day", "Week", "All"});
    array.SetState(0);
}

// One toggle with three followers: its label colour, a pair of icons and a lamp. The first two
// components sit on the toggle's own object; the lamp's sits on the lamp and has to be pointed at
// the toggle.
void BuildMusicToggle(RectTransform& card)
{
    Toggle& toggle = UIFactory::CreateToggle("MusicToggle", card, "Music", Sprites::Load("UI/panel_inset"),
                                             Sprites::Load("UI/icon_check"));
    toggle.rectTransform().Place({0, 1}, {230, 56}, {LEFT + 560, -300});
    // The box is a panel sprite, so sliced drawing keeps its border from stretching. This relies
    // on a child named "Background" with an Image.
    toggle.transform().Find("Background")->gameObject().GetComponent<Image>()->type = ImageType::Sliced;
    auto& label = toggle.gameObject().AddComponent<ToggleConvertLabelColor>();
    label.targetGraphic = toggle.transform().Find("Label")->gameObject().GetComponent<Text>();
    label.isOnColor = Palette::TEAL;
    label.isOffColor = Palette::SLATE;
    auto& shown = toggle.gameObject().AddComponent<ToggleActiveObjects>();
    for (const bool on : {true, false}) {
        Image& icon = UIFactory::CreateImage(on ? "MusicOn" : "MusicOff", card,
                                             Sprites::Load(on ? "UI/icon_music_on" : "UI/icon_music_off"));
        // Both icons take the same spot and go into opposite lists, so that one replaces the other
        // when the toggle changes.
        icon.rectTransform().Place({0, 1}, {56, 56}, {LEFT + 800, -300});
        icon.color = on ? Palette::TEAL : Palette::SLATE;
        icon.raycastTarget = false;
        (on ? shown.activeObjAtIsOn : shown.activeObjAtIsOff).emplace_back(&icon.gameObject());
    }
    Image& lamp = UIFactory::CreateImage("MusicLamp", card, Sprites::Load("UI/lamp"));
    lamp.rectTransform().Place({0, 1}, {48, 48}, {LEFT + 880, -304});
    auto& colour = lamp.gameObject().AddComponent<ChangeColorByToggleValue>();
    colour.targetToggle = &toggle;
    colour.isOnColor = Palette::MUSTARD;
    colour.isOffColor = Palette::MIST;
}

// Builds one row: title, bar and value text. The controller is added to the slider's object and
// given the slider and label before SetInitializedValue, which needs both to show anything.
ProgressBarController& ProgressBar(RectTransform& card, int row, const char* title, FormatterType type,
                                   float maximum, const char* format)
{
    const float y = -84 - 58 * static_cast<float>(row);
    Label(card, std::string("BarTitle ") + title, title, {0, 1}, {220, 50}, 28).rectTransform().SetAnchoredPosition({LEFT, y});
    Slider& slider = UIFactory::CreateSlider(std::string("Bar ") + title, card, Sprites::Load("UI/slider_track"));
    // The bar is 30 high against the title's 50, so moving it down by 10 centres it on the row.
    slider.rectTransform().Place({0, 1}, {500, 30}, {LEFT + 230, y - 10});
    // The slider serves as a display only: it takes no input, has no disabled tint, and its handle
    // area is switched off by name.
    slider.interactable = false;
    slider.transition = Transition::None;
    slider.transform().Find("Handle Slide Area")->gameObject().SetActive(false);
    Text& value = Label(card, std::string("BarValue ") + title, "", {0, 1}, {240, 50}, 28);
    value.rectTransform().SetAnchoredPosition({LEFT + 750, y});
    auto& bar = slider.gameObject().AddComponent<ProgressBarController>();
    bar._slider = &slider;
    bar._valueLabel = &value;
    bar._formatterType = type;
    // Starting values step through 30, 60 and 90 percent of the maximum by row: row 1 (Ratio, 50)
    // starts at 30, row 2 (Custom, 5000) at 4500, and row 3 (CustomRatio, 8) is back at 30 percent
    // with 2.4.
    bar.SetInitializedValue(type, maximum, maximum * 0.3f * static_cast<float>(row % 3 + 1), format);
    return bar;
}

// Adds the five bars to the demo component in row order and gives it the score text, so both must
// outlast its use of them.
void BuildProgress(RectTransform& card, GalleryWidgetsDemo& demo)
{
    struct Kind {
        const char* title;
        FormatterType type;
        float maximum;
        const char* format;
    };
    const std::array<Kind, 5> kinds = {{{"Percent", FormatterType::Percent, 100, "{0}%"},
                                        {"Ratio", FormatterType::Ratio, 50, "{0}%"},
                                        {"Custom", FormatterType::Custom, 5000, "{0} pts"},
                                        {"CustomRatio", FormatterType::CustomRatio, 8, "{0} of {1}"},
                                        {"None", FormatterType::None, 100, "{0}%"}}};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const Kind& kind = kinds[i];
        demo.bars.emplace_back(&ProgressBar(card, static_cast<int>(i), kind.title, kind.type, kind.maximum, kind.format));
    }
    // The count stands in row 5, just after the bars: -84 - 58 × 5 = -374. A sixth kind of bar
    // would need this row moved down.
    Label(card, "ScoreTitle", "Count", {0, 1}, {220, 50}, 28).rectTransform().SetAnchoredPosition({LEFT, -84 - 58 * 5});
    Text& score = Label(card, "Score", "0", {0, 1}, {400, 56}, 40);
    // The score box is 56 high against the title's 50, so it starts 4 higher to keep the two about
    // level.
    score.rectTransform().SetAnchoredPosition({LEFT + 230, -80 - 58 * 5});
    score.color = Palette::CORAL;
    score.fontStyle = FontStyle::Bold;
    demo.score = &score;
}

// Makes one star for the rating bar's template. The parent comes as a pointer but is dereferenced
// at once, so it must not be null.
GameObject& StarCell(Transform* parent)
{
    Image& star = UIFactory::CreateImage("Star", *parent, Sprites::Load("UI/star_empty"));
    star.gameObject().AddComponent<LayoutElement>();
    star.raycastTarget = false;
    // The full star lies over the empty one. Its name is the link to the rating bar and must equal
    // _checkMarkName in BuildRating.
    Image& check = UIFactory::CreateImage("Check", star.transform(), Sprites::Load("UI/star_full"));
    check.rectTransform().Stretch();
    check.raycastTarget = false;
    return star.gameObject();
}

void BuildRating(RectTransform& card, GalleryWidgetsDemo& demo)
{
    Label(card, "RatingTitle", "Rating", {0, 1}, {200, 50}, 28).rectTransform().SetAnchoredPosition({LEFT, -84});
    RectTransform& row = UIFactory::CreateRect("RatingBar", card, {440, 90});
    row.Place({0, 1}, {440, 90}, {LEFT, -140});
    auto& layout = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    layout.spacing = 6;
    layout.childAlignment = TextAnchor::MiddleLeft;
    auto& rating = row.gameObject().AddComponent<RatingBarController>();
    // The controller gets a template built by StarCell, so it can make its own cells. Template,
    // mark name and cell size are all set before SetValue asks for three stars.
    rating._cellPrefab = Template("Gallery/StarCell", std::make_shared<TemplateBuilder>(StarCell));
    rating._checkMarkName = "Check";
    // With a spacing of 6, five such cells take 5 × 80 + 4 × 6 = 424 of the row's 440.
    rating.cellSize = {80, 80};
    rating.SetValue(3);
    demo.rating = &rating;
}

void BuildBlur(RectTransform& card, GalleryWidgetsDemo& demo)
{
    Image& picture = UIFactory::CreateImage("Picture", card, Sprites::Load("Dice/tray"));
    picture.rectTransform().Place({1, 1}, {480, 230}, {-40, -70});
    picture.raycastTarget = false;
    const std::array<const char*, 4> faces = {"Dice/dice_2", "Dice/dice_5", "Dice/dice_6", "Dice/dice_3"};
    for (std::size_t i = 0; i < faces.size(); ++i) {
        Image& die = Icon(picture.transform(), std::string("Die ") + std::to_string(i + 1), Sprites::Load(faces[i]),
                          {84, 84});
        // Spreads the dice evenly about the centre at x = -165, -55, 55 and 165, with even ones
        // raised and turned one way and odd ones lowered and turned the other.
        die.rectTransform().SetAnchoredPosition({-165 + 110 * static_cast<float>(i), i % 2 == 0 ? 22.0f : -22.0f});
        die.transform().SetLocalRotation(i % 2 == 0 ? 12.0f : -9.0f);
    }
    // Created after the dice so that it lies over them. It has no sprite; the blur material below
    // gives it its look.
    Image& pane = UIFactory::CreateImage("BlurPane", picture.transform(), nullptr, Color::White().WithAlpha(0.96f));
    // Anchors from the middle to the right edge with zero offsets make the pane cover exactly the
    // right half, 240 of 480. The dice at 55 and 165 lie behind it and the other two stay sharp
    // for comparison.
    pane.rectTransform().SetAnchors({0.5f, 0}, {1, 1});
    pane.rectTransform().SetOffsetMin({});
    pane.rectTransform().SetOffsetMax({});
    pane.raycastTarget = false;
    pane.material = Material::Blur();
    auto& blur = pane.gameObject().AddComponent<BlurEffector>();
    blur.blurImage = &pane;
    blur.blurMax = 14;
    blur.duration = 0.6f;
    // Called after the image, the maximum and the duration are set, as it works from them.
    blur.Show();
    demo.blur = &blur;
}

void BuildHeading(Transform& overlay, GameObject& card)
{
    Text& heading = UIFactory::CreateText("Heading", overlay, "Widgets", 56);
    heading.color = Palette::CORAL;
    heading.fontStyle = FontStyle::Bold;
    heading.alignment = TextAnchor::MiddleCenter;
    heading.rectTransform().Place({0.5f, 1}, {700, 100}, {0, -6});
    auto& close = FaceButton<QelButton>(overlay, "CloseWidgetsButton", "UI/btn_round_light", {88, 88}, {});
    // Replaces the top-left placement from FaceButton with the top-right corner.
    close.rectTransform().Place({1, 1}, {88, 88}, {-40, -12});
    Icon(close.transform(), "Icon", Sprites::Load("UI/icon_close"), {44, 44});
    // Deactivates the card and keeps it, so the opener can show the same object again.
    close.onClick.AddListener([handle = Handle<GameObject>(card)] {
        if (GameObject* object = handle.Get()) object->SetActive(false);
    });
}

} // namespace

// Returns the card still inactive; the only thing it adds to the Gallery's canvas is the button
// that opens it.
GameObject& GalleryWidgetsCard::Build(Transform& galleryCanvas)
{
    GameObject& card = UIFactory::CreateCanvas(NAME, SORTING_ORDER);
    // Switched off before anything is added, so the widgets are put together out of sight and the
    // card first appears when opened.
    card.SetActive(false);
    // The first child, so it draws behind the rest and hides the Gallery under a plain colour.
    Image& backdrop = UIFactory::CreateImage("Backdrop", card.transform(), nullptr, Palette::CREAM);
    backdrop.rectTransform().Stretch();
    // Has to exist before BuildProgress, BuildRating and BuildBlur, which store their widgets in
    // it.
    auto& demo = card.AddComponent<GalleryWidgetsDemo>();
    demo.step = DEMO_STEP;
    BuildHeading(card.transform(), card);

    // Sections are stacked with 10 pixels between them: this one ends at 110 + 300 = 410 and
    // Toggles starts at 420.
    RectTransform& buttons = Section(card.transform(), "Buttons", 110, 300);
    BuildQelButtons(buttons);
    BuildBindingButtons(buttons);
    RectTransform& toggles = Section(card.transform(), "Toggles", 420, 380);
    BuildSegments(toggles);
    BuildSwitch(toggles);
    BuildTwoWay(toggles);
    BuildToggleArray(toggles);
    BuildMusicToggle(toggles);
    RectTransform& progress = Section(card.transform(), "Progress", 810, 450);
    BuildProgress(progress, demo);
    RectTransform& display = Section(card.transform(), "Rating and blur", 1270, 320);
    BuildRating(display, demo);
    BuildBlur(display, demo);

    // Sits on the Gallery's canvas because a button on the inactive card could not be pressed to
    // open it.
    auto& open = FaceButton<QelButton>(galleryCanvas, "WidgetsCardButton", "UI/btn_light", {210, 84}, {});
    open.rectTransform().Place({1, 1}, {210, 84}, {-24, -14});
    Caption(open.transform(), "Widgets", 34, Palette::INK);
    open.onClick.AddListener([handle = Handle<GameObject>(card)] {
        if (GameObject* object = handle.Get()) object->SetActive(true);
    });
    return card;
}

} // namespace brindo
