// PopupParts: the pieces the popups' layouts are made of, so every popup
// looks alike: a full-screen dimmed blocker, a centred card, a title, labels
// and buttons whose texts come from the localisation tables (and follow a
// language change), the close button at the card's corner, volume sliders
// and the vibration switch. Sizes are reference-canvas units (1080 × 1920).
//
//   auto [root, blind, card, title, controller] =
//       PopupParts::Frame<ExitPopupController>("ExitPopup", parent, 620, "POPUP/EXIT_TITLE");
//   ...
//   return PopupParts::Finish(root);
#pragma once

#include "apphelpers/Palette.h"
#include "platform/core/Math.h"
#include "platform/engine/GameObject.h"

#include <string>

namespace brindo {

class Button;
class Image;
class RectTransform;
class SoundSettingsPopupController;
class Slider;
class Text;
class Toggle;
class Transform;

// What every popup starts from: its root, blocker, card, title and controller.
template <typename Controller>
struct PopupFrame {
    GameObject& root;
    Button& blind;
    RectTransform& card;
    Text& title;
    Controller& controller;
};

class PopupParts {
public:
    static constexpr float CARD_WIDTH = 920;
    static constexpr Vector2 BUTTON_SIZE = {380, 140};
    static constexpr float TITLE_TOP = 70;
    static constexpr float SIDE_X = 200;

    // The popup's root: stretched over the parent and inactive until Finish,
    // so its controller wakes only once its fields are wired.
    static GameObject& Root(const std::string& name, Transform* parent);
    // The root with its blocker and a card of the common width and this height, its title and controller.
    template <typename Controller>
    static PopupFrame<Controller> Frame(const std::string& name, Transform* parent, float cardHeight,
                                        const std::string& titleTerm)
    {
        GameObject& root = Root(name, parent);
        Button& blind = Blind(root);
        RectTransform& card = Card(root, {CARD_WIDTH, cardHeight});
        Text& title = Title(card, titleTerm);
        return {root, blind, card, title, root.AddComponent<Controller>()};
    }
    // Activates the root (its components wake now, or when it reaches an active parent).
    static GameObject& Finish(GameObject& root);

    // The dimmed full-screen blocker behind the card, a button named "BtnBlind".
    static Button& Blind(GameObject& root);
    // The card, centred on the screen (named "Card").
    static RectTransform& Card(GameObject& root, Vector2 size);
    // The card's heading, centred at its top.
    static Text& Title(RectTransform& card, const std::string& term);

    // A label; an empty term leaves the text to the code.
    static Text& Label(Transform& parent, const std::string& name, const std::string& term, int fontSize,
                       Color color = Palette::INK);
    // A button with a sprite and a localised caption (child "Text").
    static Button& TextButton(Transform& parent, const std::string& name, const std::string& term,
                              const char* sprite = "UI/btn_primary");
    // A caption button on the card's bottom row, `x` from its centre (buttons side by side sit at ±SIDE_X).
    static Button& BottomButton(RectTransform& card, const std::string& name, const std::string& term,
                                const char* sprite, float x = 0);
    // A button across the card's width, its bottom `bottom` above the card's.
    static Button& WideButton(RectTransform& card, const std::string& name, const std::string& term, float bottom);
    // A round icon button at the card's top-right corner.
    static Button& CloseButton(RectTransform& card, const std::string& name);
    // A round button with an icon.
    static Button& IconButton(Transform& parent, const std::string& name, const char* sprite, const char* icon);

    // One settings row: an icon, a caption and a control area; returns the row.
    static RectTransform& SettingRow(Transform& parent, const std::string& name, const char* icon,
                                     const std::string& term, float top);
    static Slider& VolumeSlider(RectTransform& row, const std::string& name);
    // The switch: off picture, with the on picture as its graphic.
    static Toggle& Switch(RectTransform& row, const std::string& name);
    // The "vibration off" icon over a row's icon ("ImageVibrateOff"), hidden until the switch is off.
    static GameObject& VibrationOffMark(RectTransform& row);
    // The sound, music and vibration rows from `top` down, wired to the popup's fields.
    static void SoundSettings(RectTransform& card, SoundSettingsPopupController& popup, float top);
};

} // namespace brindo
