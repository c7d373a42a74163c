// LocalizeHelper: translations of the game's terms in the current language,
// by category: FromPopup("X_RemainS") is the term "POPUP/X_RemainS".
// Texts with placeholders ({0}) come back as written, for the caller to fill.
#pragma once

#include <string>
#include <string_view>

namespace brindo {

class LocalizeHelper {
public:
    // Score-sheet tooltips: the upper section's rows come first.
    static constexpr int UPPER_TOOLTIP_COUNT = 7;

    [[nodiscard]] static std::string FromCommon(std::string_view term);
    [[nodiscard]] static std::string FromSettings(std::string_view term);
    [[nodiscard]] static std::string FromPause(std::string_view term);
    [[nodiscard]] static std::string FromResult(std::string_view term);
    [[nodiscard]] static std::string FromTutorial(std::string_view term);
    [[nodiscard]] static std::string FromGame(std::string_view term);
    [[nodiscard]] static std::string FromPopup(std::string_view term);
    // "TOOLTIP/TOOLTIP_UPPER_<index>" below 7, else "TOOLTIP/TOOLTIP_LOW_<index - 7>".
    [[nodiscard]] static std::string FromTooltip(int index);

    // Makes the language with this name ("Korean") current; an unknown name is logged and changes nothing.
    static void SetCurrentLanguage(std::string_view language);

private:
    [[nodiscard]] static std::string Translate(std::string_view category, std::string_view term);
};

} // namespace brindo
