// PopupParts: the shared building blocks of the popups' layouts.
#include "screens/PopupParts.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFactory.h"
#include "screens/LocalizedText.h"
#include "screens/SoundSettingsPopupController.h"

namespace brindo {
namespace {

// Builds the pieces of a popup in code, with sizes and offsets taken from the constants below. A
// layout starts with Root, which is inactive, fills it with a blocker, a card and controls, and
// ends with Finish, which activates it; components added in between wake with their fields already
// set. Larger pieces are made from smaller ones, so a change to TextButton, IconButton or Label
// reaches the builders on top of them. SoundSettings stacks three setting rows and hands their
// controls to the popup controller.
constexpr float BLIND_ALPHA = 0.55f;
constexpr Vector2 ROUND_BUTTON_SIZE = {120, 124};
constexpr Vector2 CLOSE_INSET = {36, 30};
constexpr float ROW_HEIGHT = 120;
// Distance between the tops of neighbouring rows: 130 against a height of 120 leaves a gap of 10.
// A value below ROW_HEIGHT would make rows overlap.
constexpr float ROW_STEP = 130;
constexpr float BOTTOM_MARGIN = 60;
constexpr Vector2 WIDE_BUTTON_SIZE = {780, 130};
constexpr float ROW_ICON = 84;
// Counts from the row's left edge and includes the icon and a gap of 20, so the caption itself
// gets 300 - 84 - 20 = 196.
constexpr float ROW_CAPTION_WIDTH = 300;
constexpr Vector2 SLIDER_SIZE = {380, 48};
constexpr Vector2 HANDLE_SIZE = {84, 88};
constexpr Vector2 SWITCH_SIZE = {176, 98};

// With an empty term no component is added, so the caller has to set the text itself.
void Localize(Text& text, const std::string& term)
{
    if (!term.empty()) text.gameObject().AddComponent<LocalizedText>().SetTerm(term);
}

// One line that shrinks to the box's width instead of wrapping.
void KeepOnOneLine(Text& text) { text.horizontalOverflow = HorizontalWrapMode::Overflow; }

// Shrinks the text to fit its box, down to half its size.
void FitText(Text& text, int fontSize)
{
    // Best fit picks a size between the two limits. The halving is an integer division: 50 gives
    // 25, and 45 would give 22.
    text.fontSize = fontSize;
    text.resizeTextForBestFit = true;
    text.resizeTextMaxSize = fontSize;
    text.resizeTextMinSize = fontSize / 2;
}

} // namespace

GameObject& PopupParts::Root(const std::string& name, Transform* parent)
{
    GameObject& root = GameObject::Create<RectTransform>(name, parent);
    root.SetActive(false);
    root.GetComponent<RectTransform>()->Stretch();
    return root;
}

GameObject& PopupParts::Finish(GameObject& root)
{
    root.SetActive(true);
    return root;
}

Button& PopupParts::Blind(GameObject& root)
{
    Image& dim = UIFactory::CreateImage("BtnBlind", root.transform(), nullptr, Color::Black().WithAlpha(BLIND_ALPHA));
    dim.rectTransform().Stretch();
    Button& button = dim.gameObject().AddComponent<Button>();
    // Without this the dim layer would change its tint when pressed.
    button.transition = Transition::None;
    return button;
}

RectTransform& PopupParts::Card(GameObject& root, Vector2 size)
{
    Image& card = UIFactory::CreateImage("Card", root.transform(), Sprites::Load("UI/panel"));
    // Slicing keeps the panel's corners undistorted whatever height the popup asks for.
    card.type = ImageType::Sliced;
    card.rectTransform().Place({0.5f, 0.5f}, size);
    return card.rectTransform();
}

Text& PopupParts::Title(RectTransform& card, const std::string& term)
{
    Text& title = Label(card, "Title", term, 64, Palette::TEAL);
    title.fontStyle = FontStyle::Bold;
    title.alignment = TextAnchor::MiddleCenter;
    // Label has already switched on best fit, which does the shrinking that a single line relies
    // on.
    KeepOnOneLine(title);
    // Clear of the close button on either side.
    const float width = card.sizeDelta().x - 2 * (CLOSE_INSET.x + ROUND_BUTTON_SIZE.x + 10);
    // On a card 920 wide the width is 920 - 2 * (36 + 120 + 10) = 588. The negative offset moves
    // the heading down from the top edge.
    title.rectTransform().Place({0.5f, 1}, {width, 100}, {0, -TITLE_TOP});
    return title;
}

Text& PopupParts::Label(Transform& parent, const std::string& name, const std::string& term, int fontSize, Color color)
{
    Text& text = UIFactory::CreateText(name, parent, "", fontSize);
    FitText(text, fontSize);
    text.color = color;
    // Taps pass through the label to the control behind it.
    text.raycastTarget = false;
    Localize(text, term);
    return text;
}

// The factory makes the button with its child text, and this restyles both. The sprite name must
// not be null, since it is also turned into a std::string to choose the caption's colour.
Button& PopupParts::TextButton(Transform& parent, const std::string& name, const std::string& term,
                               const char* sprite)
{
    Button& button = UIFactory::CreateButton(name, parent, "", Sprites::Load(sprite));
    auto* image = button.gameObject().GetComponent<Image>();
    // White is the neutral tint, so the sprite shows in its own colours.
    image->color = Color::White();
    image->rectTransform().SetSizeDelta(BUTTON_SIZE);
    // A popup is built under an inactive root, so the search is told to include inactive children.
    Text& caption = *button.gameObject().GetComponentInChildren<Text>(true);
    FitText(caption, 50);
    KeepOnOneLine(caption);
    caption.fontStyle = FontStyle::Bold;
    // Compares the characters, not the pointers. Any name other than this one gets the ivory
    // caption, so another pale sprite would have to be added here.
    const bool light = std::string(sprite) == "UI/btn_light";
    caption.color = light ? Palette::INK : Palette::IVORY;
    // The face is the sprite's upper part; its rim takes the lower eleventh.
    caption.rectTransform().Stretch({24, BUTTON_SIZE.y / 11}, {24, 0});
    Localize(caption, term);
    return button;
}

Button& PopupParts::BottomButton(RectTransform& card, const std::string& name, const std::string& term,
                                 const char* sprite, float x)
{
    Button& button = TextButton(card, name, term, sprite);
    // Buttons at x = -200 and 200 are 380 wide, so they cover 10 to 390 on either side of the
    // centre. That leaves 20 between them and 70 to the edge of a 920-wide card.
    button.rectTransform().Place({0.5f, 0}, BUTTON_SIZE, {x, BOTTOM_MARGIN});
    return button;
}

Button& PopupParts::WideButton(RectTransform& card, const std::string& name, const std::string& term, float bottom)
{
    Button& button = TextButton(card, name, term, "UI/btn_secondary");
    // Replaces the size TextButton set. The stretched caption widens with the button but keeps its
    // bottom inset of 140 / 11, about 12.7, from the standard height.
    button.rectTransform().Place({0.5f, 0}, WIDE_BUTTON_SIZE, {0, bottom});
    return button;
}

Button& PopupParts::IconButton(Transform& parent, const std::string& name, const char* sprite, const char* icon)
{
    Image& face = UIFactory::CreateImage(name, parent, Sprites::Load(sprite));
    face.rectTransform().SetSizeDelta(ROUND_BUTTON_SIZE);
    Button& button = face.gameObject().AddComponent<Button>();
    Image& symbol = UIFactory::CreateImage("Icon", face.transform(), Sprites::Load(icon));
    // The face behind the icon has to receive the tap, because it carries the button.
    symbol.raycastTarget = false;
    symbol.rectTransform().Place({0.5f, 0.5f}, {80, 80}, {0, 3});
    return button;
}

Button& PopupParts::CloseButton(RectTransform& card, const std::string& name)
{
    Button& button = IconButton(card, name, "UI/btn_round", "UI/icon_close");
    // The offsets are negative to move inwards from the corner: the button covers 36 to 156 from
    // the right edge and 30 to 154 from the top. Title reserves its room from the same constants.
    button.rectTransform().Place({1, 1}, ROUND_BUTTON_SIZE, {-CLOSE_INSET.x, -CLOSE_INSET.y});
    return button;
}

RectTransform& PopupParts::SettingRow(Transform& parent, const std::string& name, const char* icon,
                                      const std::string& term, float top)
{
    RectTransform& row = UIFactory::CreateRect(name, parent);
    // `top` is a positive distance down from the parent's top edge, hence the sign change. The row
    // is 920 - 120 = 800 wide.
    row.Place({0.5f, 1}, {CARD_WIDTH - 120, ROW_HEIGHT}, {0, -top});
    Image& symbol = UIFactory::CreateImage("Icon", row, Sprites::Load(icon), Palette::INK);
    symbol.raycastTarget = false;
    symbol.rectTransform().Place({0, 0.5f}, {ROW_ICON, ROW_ICON});
    Text& caption = Label(row, "Caption", term, 44);
    caption.alignment = TextAnchor::MiddleLeft;
    KeepOnOneLine(caption);
    caption.rectTransform().Place({0, 0.5f}, {ROW_CAPTION_WIDTH - ROW_ICON - 20, ROW_HEIGHT}, {ROW_ICON + 20, 0});
    return row;
}

Slider& PopupParts::VolumeSlider(RectTransform& row, const std::string& name)
{
    Slider& slider = UIFactory::CreateSlider(name, row, Sprites::Load("UI/slider_track"), Sprites::Load("UI/slider_handle"));
    // Half a handle, 42, is kept free on the right, so a handle centred on the track's end stays
    // inside the row. In an 800-wide row the track runs from 378 to 758; at its left end such a
    // handle reaches back to 336, clear of the caption that ends at 300.
    slider.rectTransform().Place({1, 0.5f}, SLIDER_SIZE, {-HANDLE_SIZE.x / 2, 0});
    // A slider without a fill, handle or background is accepted; the part is just left unstyled.
    if (RectTransform* fill = slider.fillRect.Get()) {
        auto* image = fill->gameObject().GetComponent<Image>();
        image->sprite = Sprites::Load("UI/slider_fill");
        image->type = ImageType::Sliced;
        image->color = Color::White();
    }
    if (RectTransform* handle = slider.handleRect.Get()) {
        handle->SetSizeDelta(HANDLE_SIZE);
        handle->gameObject().GetComponent<Image>()->color = Color::White();
    }
    if (auto* track = slider.transform().Find("Background")) track->gameObject().GetComponent<Image>()->color = Color::White();
    return slider;
}

Toggle& PopupParts::Switch(RectTransform& row, const std::string& name)
{
    Image& off = UIFactory::CreateImage(name, row, Sprites::Load("UI/toggle_off"));
    off.rectTransform().Place({1, 0.5f}, SWITCH_SIZE);
    Toggle& toggle = off.gameObject().AddComponent<Toggle>();
    Image& on = UIFactory::CreateImage("Checkmark", off.transform(), Sprites::Load("UI/toggle_on"));
    // The off picture underneath carries the toggle, so the on picture must not catch its taps.
    on.raycastTarget = false;
    on.rectTransform().Stretch();
    toggle.graphic = Handle<Graphic>(static_cast<Graphic*>(&on));
    toggle.toggleTransition = ToggleTransition::None;
    return toggle;
}

GameObject& PopupParts::VibrationOffMark(RectTransform& row)
{
    // A plain ivory square with the size and position of the row's icon. It hides the normal icon,
    // so the two symbols don't show through each other.
    Image& cover = UIFactory::CreateImage("ImageVibrateOff", row, nullptr, Palette::IVORY);
    cover.raycastTarget = false;
    cover.rectTransform().Place({0, 0.5f}, {ROW_ICON, ROW_ICON});
    Image& symbol = UIFactory::CreateImage("Icon", cover.transform(), Sprites::Load("UI/icon_vibration_off"), Palette::TERRACOTTA);
    symbol.raycastTarget = false;
    symbol.rectTransform().Stretch();
    cover.gameObject().SetActive(false);
    return cover.gameObject();
}

void PopupParts::SoundSettings(RectTransform& card, SoundSettingsPopupController& popup, float top)
{
    // The rows start at top, top + 130 and top + 260, so the block ends 380 below `top`. Call this
    // before Finish, so that the controller wakes with these fields set.
    popup.sfxSlider = &VolumeSlider(SettingRow(card, "SoundRow", "UI/icon_sound_on", "SETTINGS/SOUND", top), "SfxSlider");
    popup.musicSlider =
        &VolumeSlider(SettingRow(card, "MusicRow", "UI/icon_music_on", "SETTINGS/MUSIC", top + ROW_STEP), "MusicSlider");
    RectTransform& vibration =
        SettingRow(card, "VibrationRow", "UI/icon_vibration_on", "SETTINGS/VIBRATION", top + 2 * ROW_STEP);
    popup.vibrateToggle = &Switch(vibration, "VibrateToggle");
    // Must follow SettingRow, which makes the icon that this mark covers.
    popup.imageVibrateOff = &VibrationOffMark(vibration);
}

} // namespace brindo
