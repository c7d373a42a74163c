// The local platform's shared look.
#include "platform/tournament/TournamentScreenParts.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprites.h"
#include "platform/tournament/TournamentPlatform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

#include <algorithm>
#include <cctype>

namespace brindo {
namespace {

constexpr float TITLE_HEIGHT = 150;
// Measured from the top of the screen, not of the safe area. The title ends 190 below the safe
// area's top, so the band still lies behind it with a top inset of up to 230.
constexpr float HEADER_BAND = 420;
constexpr Vector2 EXIT_SIZE = {560, 130};

} // namespace

std::string TournamentScreenParts::Term(std::string_view key)
{
    return Localization::Main().GetTranslation("PLATFORM/" + std::string(key));
}

RectTransform& TournamentScreenParts::Screen(Transform& canvas, const std::string& name)
{
    RectTransform& root = UIFactory::CreateRect(name, canvas);
    root.Stretch();
    UIFactory::CreateImage("Ground", root, nullptr, GROUND).rectTransform().Stretch();
    Image& band = UIFactory::CreateImage("Band", root, nullptr, GROUND_TOP);
    // Anchored to both upper corners with a width delta of 0, the band follows the canvas width
    // and hangs down from the top edge. As a child of the root it also covers the strip outside
    // the safe area.
    band.rectTransform().SetAnchors({0, 1}, {1, 1});
    band.rectTransform().SetPivot({0.5f, 1});
    band.rectTransform().SetSizeDelta({0, HEADER_BAND});
    band.rectTransform().SetAnchoredPosition({});
    RectTransform& safe = UIFactory::CreateRect("SafeArea", root);
    const Rect area = Screen::safeArea();
    const Vector2 screen = Screen::size();
    // Pixels become fractions of the screen, so the canvas scale doesn't matter: on a screen 2000
    // high, a safe area from 100 to 1900 gives anchors 0.05 and 0.95. The zero delta and position
    // below keep the rectangle exactly on those anchors. The area is read once, when the screen is
    // built.
    safe.SetAnchors({area.x / screen.x, area.y / screen.y}, {area.XMax() / screen.x, area.YMax() / screen.y});
    safe.SetSizeDelta({});
    safe.SetAnchoredPosition({});
    return safe;
}

Text& TournamentScreenParts::Label(Transform& parent, const std::string& name, std::string text, int size, Color color,
                                   TextAnchor alignment)
{
    Text& label = UIFactory::CreateText(name, parent, std::move(text), size);
    label.color = color;
    label.alignment = alignment;
    // Labels take no pointer hits, so they don't block a control they lie over.
    label.raycastTarget = false;
    label.resizeTextForBestFit = true;
    label.resizeTextMaxSize = size;
    // Half the size, but not under 16: a label of 180 may shrink to 90, one of 30 to 16 rather
    // than 15.
    label.resizeTextMinSize = std::max(size / 2, 16);
    return label;
}

Text& TournamentScreenParts::Title(RectTransform& safeArea, std::string text)
{
    Text& title = Label(safeArea, "Title", std::move(text), 88, LIGHT, TextAnchor::MiddleLeft);
    title.fontStyle = FontStyle::Bold;
    title.rectTransform().Place({0, 1}, {1000, TITLE_HEIGHT}, {40, -40});
    return title;
}

RectTransform& TournamentScreenParts::Card(Transform& parent, const std::string& name, Vector2 size, float top)
{
    Image& card = UIFactory::CreateImage(name, parent, Sprites::Load("UI/panel"), CARD);
    // Slicing keeps the panel's corners undistorted, so one sprite serves cards of different
    // heights.
    card.type = ImageType::Sliced;
    card.raycastTarget = false;
    // The caller gives top as a positive distance downwards; y grows upwards here, hence the minus
    // sign.
    card.rectTransform().Place({0.5f, 1}, size, {0, -top});
    return card.rectTransform();
}

// Sets the size but no position, so callers place the button themselves.
Button& TournamentScreenParts::ActionButton(Transform& parent, const std::string& name, std::string caption,
                                            ButtonStyle style, Vector2 size)
{
    const bool primary = style == ButtonStyle::Primary;
    Button& button = UIFactory::CreateButton(name, parent, "", Sprites::Load(primary ? "UI/btn_primary" : "UI/btn_light"));
    // The image colour tints the sprite; white leaves the sprite's own colours as they are.
    button.gameObject().GetComponent<Image>()->color = Color::White();
    button.rectTransform().SetSizeDelta(size);
    // The caption is the Text child that CreateButton makes; it is dereferenced unchecked, so that
    // child must exist.
    Text& text = *button.gameObject().GetComponentInChildren<Text>(true);
    // The font follows the button's height: 140 gives 56, which may shrink to 28.
    const int fontSize = static_cast<int>(size.y * 0.4f);
    text.text = std::move(caption);
    text.color = primary ? LIGHT : INK;
    text.fontStyle = FontStyle::Bold;
    text.fontSize = fontSize;
    text.resizeTextForBestFit = true;
    text.resizeTextMaxSize = fontSize;
    text.resizeTextMinSize = std::max(fontSize / 2, 16);
    text.rectTransform().Stretch({24, 8}, {24, 8});
    return button;
}

Button& TournamentScreenParts::ExitButton(RectTransform& safeArea, TournamentPlatform& platform)
{
    Button& exit = ActionButton(safeArea, "ExitButton", Term("EXIT"), ButtonStyle::Secondary, EXIT_SIZE);
    // A default place at the bottom centre; a screen with two bottom buttons places the returned
    // button again.
    exit.rectTransform().Place({0.5f, 0}, EXIT_SIZE, {0, 50});
    // The platform is held by reference and has to outlive the button.
    exit.onClick.AddListener([&platform] { platform.LeavePlatform(); });
    return exit;
}

GameObject& TournamentScreenParts::FlagBadge(Transform& parent, std::string_view flagImage, float side)
{
    // Cuts the code out of the path: "flags/us.png" becomes "us.png", then "us", then "US".
    // Without a slash the whole text is used, and without a dot nothing is cut from the end.
    const std::size_t slash = flagImage.find_last_of('/');
    std::string code(slash == std::string_view::npos ? flagImage : flagImage.substr(slash + 1));
    code = code.substr(0, code.find('.'));
    // Taking unsigned char matters: toupper is undefined for negative values, which a plain char
    // can hold.
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::toupper(c); });
    Image& badge = UIFactory::CreateImage("Flag", parent, Sprites::Load("UI/btn_round_teal"));
    badge.raycastTarget = false;
    badge.rectTransform().SetSizeDelta({side, side});
    // The text scales with the badge: a side of 100 gives size 36 in a box 80 wide, after the
    // inset of 10 on each side.
    Label(badge.transform(), "Country", code, static_cast<int>(side * 0.36f), LIGHT, TextAnchor::MiddleCenter)
        .rectTransform()
        .Stretch({10, 10}, {10, 10});
    return badge.gameObject();
}

} // namespace brindo
