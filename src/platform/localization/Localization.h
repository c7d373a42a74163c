// Localization: the translation tables of the game's languages, the current
// language and the translation of a term in it. Tables are the files
// <folder>/<code>.json (en.json, ko.json, ...). A term missing in the current
// language falls back to English (logged once per term and language); a
// term that no table has comes back as the term itself (logged once).
//
// Screens use the process-wide instance:
//   Localization::Main().SetCurrentLanguage("Korean");
//   label.text = Localization::Main().GetTranslation("POPUP/X_RemainS", 30);
// and refresh their labels on LanguageChanged().
#pragma once

#include "platform/localization/LocalizationTable.h"
#include "platform/localization/TextFormat.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brindo {

// A language as the tables know it: its name ("Chinese (Simplified)") and the code that names its file ("zh-Hans").
struct LocalizationLanguage {
    std::string name;
    std::string code;
};

class Localization {
public:
    // The game's eight languages in the order of the stored language index; English first.
    [[nodiscard]] static const std::vector<LocalizationLanguage>& GameLanguages();
    // $BRINDO_ASSETS when set, otherwise the repository's assets folder.
    [[nodiscard]] static std::filesystem::path AssetsRoot();
    // The process-wide tables, read from AssetsRoot()/localization on first use; current language English.
    // Its current language is the language of the game's texts (TextLanguage).
    [[nodiscard]] static Localization& Main();

    // Reads every language's table from the folder. The first language is the fallback and the start language.
    explicit Localization(std::filesystem::path folder, std::vector<LocalizationLanguage> languages = GameLanguages());
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    [[nodiscard]] const std::string& CurrentLanguage() const { return _languages[_current].language.name; }
    // The current language's code ("ja", "zh-Hans"): a BCP 47 tag.
    [[nodiscard]] const std::string& CurrentLanguageCode() const { return _languages[_current].language.code; }
    // Makes the named language current and tells LanguageChanged when it differs from
    // the current one. An unknown name is logged and changes nothing (false).
    bool SetCurrentLanguage(std::string_view languageName);
    [[nodiscard]] bool HasLanguage(std::string_view languageName) const;

    // The term's text in the current language (see the fallbacks above).
    [[nodiscard]] std::string GetTranslation(std::string_view term) const;
    // The same with its placeholders {0}, {1}... filled by the arguments in order.
    template <typename... Arguments>
        requires(sizeof...(Arguments) > 0)
    [[nodiscard]] std::string GetTranslation(std::string_view term, const Arguments&... arguments) const
    {
        const std::string filled[] = {FormatArgument(arguments)...};
        return FormatText(GetTranslation(term), filled);
    }

    // The new language's name after every change of the current language.
    [[nodiscard]] Observable<std::string> LanguageChanged() const { return _languageChanged.AsObservable(); }

    // The table of a language as it was read (null for an unknown name).
    [[nodiscard]] const LocalizationTable* Table(std::string_view languageName) const;
    [[nodiscard]] const std::filesystem::path& Folder() const { return _folder; }

private:
    struct LoadedLanguage {
        LocalizationLanguage language;
        LocalizationTable table;
    };

    [[nodiscard]] const LoadedLanguage* Find(std::string_view languageName) const;
    [[nodiscard]] std::string Fallback(std::string_view term) const;

    std::filesystem::path _folder;
    std::vector<LoadedLanguage> _languages;
    std::size_t _current = 0;
    Subject<std::string> _languageChanged;
    // Terms already reported, so each problem is logged once: (language, term) and term.
    mutable std::set<std::pair<std::string, std::string>, std::less<>> _reportedFallbacks;
    mutable std::set<std::string, std::less<>> _reportedMissing;
};

} // namespace brindo
