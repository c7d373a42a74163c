// TournamentScreenParts: the look shared by the local platform's screens —
// their colours, the full-screen ground inside the safe area, headings,
// labels that shrink to fit in every language, cards, buttons and the
// player's flag badge. Texts come from the "PLATFORM/" terms of the
// localisation tables.
#pragma once

#include "platform/core/Math.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>

namespace brindo {

class Button;
class GameObject;
class RectTransform;
class TournamentPlatform;
class Transform;

class TournamentScreenParts {
public:
    // The platform's own colours: a dark ground under light cards, so it
    // reads as a place apart from the game.
    static constexpr Color GROUND{0.106f, 0.165f, 0.251f, 1};
    static constexpr Color GROUND_TOP{0.118f, 0.482f, 0.471f, 1};
    static constexpr Color CARD{1.0f, 0.984f, 0.949f, 1};
    static constexpr Color INK{0.141f, 0.227f, 0.341f, 1};
    static constexpr Color MUTED{0.431f, 0.486f, 0.529f, 1};
    static constexpr Color LIGHT{1.0f, 0.984f, 0.949f, 1};
    static constexpr Color ACCENT{0.933f, 0.424f, 0.302f, 1};
    static constexpr Color GOLD{0.929f, 0.702f, 0.235f, 1};

    // The translation of "PLATFORM/<key>".
    [[nodiscard]] static std::string Term(std::string_view key);
    template <typename Argument>
    [[nodiscard]] static std::string Term(std::string_view key, const Argument& argument);

    // A screen's root: stretched over the canvas, the ground, and a
    // "SafeArea" rectangle inside the screen's safe area that is returned.
    static RectTransform& Screen(Transform& canvas, const std::string& name);
    // A one-line label that shrinks (down to half its size) to fit its box.
    static Text& Label(Transform& parent, const std::string& name, std::string text, int size, Color color,
                       TextAnchor alignment);
    // The screen's title at the top of the safe area.
    static Text& Title(RectTransform& safeArea, std::string text);
    // A light card, pinned at the top of its parent.
    static RectTransform& Card(Transform& parent, const std::string& name, Vector2 size, float top);
    // A button with a fitting caption; Primary is coral, Secondary light.
    enum class ButtonStyle { Primary, Secondary };
    static Button& ActionButton(Transform& parent, const std::string& name, std::string caption, ButtonStyle style,
                                Vector2 size);
    // "ExitButton" at the bottom of the safe area: the player leaves the platform.
    static Button& ExitButton(RectTransform& safeArea, TournamentPlatform& platform);
    // A round badge with the country code of a flag image ("US.png" → "US").
    static GameObject& FlagBadge(Transform& parent, std::string_view flagImage, float side);
};

template <typename Argument>
std::string TournamentScreenParts::Term(std::string_view key, const Argument& argument)
{
    return Localization::Main().GetTranslation("PLATFORM/" + std::string(key), argument);
}

} // namespace brindo
