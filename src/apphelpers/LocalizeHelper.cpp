// LocalizeHelper: category prefixes over the localisation tables.
#include "apphelpers/LocalizeHelper.h"

#include "platform/localization/Localization.h"

namespace brindo {

// Builds a full term as category, slash, term and looks it up in the main localisation tables.
// Each From method fixes one category, so callers pass only the part after the slash, and the
// categories must match the tables' spelling exactly. The lookup runs anew on each call, so a text
// fetched before a language change has to be fetched again.
std::string LocalizeHelper::Translate(std::string_view category, std::string_view term)
{
    std::string fullTerm(category);
    fullTerm += '/';
    fullTerm += term;
    return Localization::Main().GetTranslation(fullTerm);
}

std::string LocalizeHelper::FromCommon(std::string_view term) { return Translate("COMMON", term); }

std::string LocalizeHelper::FromSettings(std::string_view term) { return Translate("SETTINGS", term); }

std::string LocalizeHelper::FromPause(std::string_view term) { return Translate("PAUSE", term); }

std::string LocalizeHelper::FromResult(std::string_view term) { return Translate("RESULT", term); }

std::string LocalizeHelper::FromTutorial(std::string_view term) { return Translate("TUTORIAL", term); }

std::string LocalizeHelper::FromGame(std::string_view term) { return Translate("GAME", term); }

std::string LocalizeHelper::FromPopup(std::string_view term) { return Translate("POPUP", term); }

std::string LocalizeHelper::FromTooltip(int index)
{
    // Lower rows count from 0 again: index 6 gives "TOOLTIP_UPPER_6", 7 gives "TOOLTIP_LOW_0" and
    // 9 gives "TOOLTIP_LOW_2".
    const std::string term = index < UPPER_TOOLTIP_COUNT
                                 ? "TOOLTIP_UPPER_" + std::to_string(index)
                                 : "TOOLTIP_LOW_" + std::to_string(index - UPPER_TOOLTIP_COUNT);
    return Translate("TOOLTIP", term);
}

void LocalizeHelper::SetCurrentLanguage(std::string_view language) { Localization::Main().SetCurrentLanguage(language); }

} // namespace brindo
