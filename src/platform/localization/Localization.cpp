// The game's translation tables and its current language.
#include "platform/localization/Localization.h"

#include "platform/core/AssetPaths.h"
#include "platform/core/Debug.h"
#include "platform/locale/TextLanguage.h"
#include "platform/rx/Subscription.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace brindo {

const std::vector<LocalizationLanguage>& Localization::GameLanguages()
{
    static const std::vector<LocalizationLanguage> languages = {
        {"English", "en"},    {"Korean", "ko"},     {"Chinese (Simplified)", "zh-Hans"}, {"Japanese", "ja"},
        {"Spanish", "es"},    {"Portuguese", "pt"}, {"Vietnamese", "vi"},            {"Indonesian", "id"},
    };
    return languages;
}

std::filesystem::path Localization::AssetsRoot() { return brindo::AssetsRoot(); }

Localization& Localization::Main()
{
    // The subscription below is finished after this object, so at exit it is destroyed first,
    // while the tables still exist.
    static Localization main(AssetsRoot() / "localization");
    // The game's texts are in this language, so their lines break by its rules.
    static const Subscription textLanguage = [] {
        // LanguageChanged tells only of later changes, so the start language is passed on by hand
        // once.
        TextLanguage::Set(main.CurrentLanguageCode());
        return main.LanguageChanged().Subscribe(
            [](const std::string&) { TextLanguage::Set(main.CurrentLanguageCode()); });
    }();
    return main;
}

Localization::Localization(std::filesystem::path folder, std::vector<LocalizationLanguage> languages)
    : _folder(std::move(folder))
{
    // The getters and Fallback read _languages[_current] and front() without a check, so the list
    // must hold an entry.
    assert(!languages.empty() && "Localization needs at least its fallback language");
    for (LocalizationLanguage& language : languages) {
        // Loaded before the next line moves the language, and its code, away. An unreadable file
        // gives an empty table: the language can still be chosen and its terms fall back.
        LocalizationTable table = LocalizationTable::Load(_folder / (language.code + ".json"));
        _languages.push_back({std::move(language), std::move(table)});
    }
}

bool Localization::SetCurrentLanguage(std::string_view languageName)
{
    const LoadedLanguage* language = Find(languageName);
    if (!language) {
        Debug::LogWarning("Localization: unknown language \"" + std::string(languageName) + "\"; staying with " +
                          CurrentLanguage());
        return false;
    }
    // Find points into the vector, so the distance from its start is the index: the third language
    // gives 2.
    const auto index = static_cast<std::size_t>(language - _languages.data());
    if (index == _current) return true;
    // Changed before the notification, so a subscriber that asks for a text or the language code
    // gets the new language.
    _current = index;
    _languageChanged.OnNext(CurrentLanguage());
    return true;
}

bool Localization::HasLanguage(std::string_view languageName) const { return Find(languageName) != nullptr; }

std::string Localization::GetTranslation(std::string_view term) const
{
    // An entry with an empty text is not found either, so it falls back like a missing one.
    if (const std::string* text = _languages[_current].table.Find(term)) return *text;
    return Fallback(term);
}

const LocalizationTable* Localization::Table(std::string_view languageName) const
{
    const LoadedLanguage* language = Find(languageName);
    return language ? &language->table : nullptr;
}

const Localization::LoadedLanguage* Localization::Find(std::string_view languageName) const
{
    // Names are compared exactly, and codes not at all: "Korean" is found, "korean" and "ko" are
    // not.
    const auto found = std::find_if(_languages.begin(), _languages.end(),
                                    [&](const LoadedLanguage& loaded) { return loaded.language.name == languageName; });
    return found != _languages.end() ? &*found : nullptr;
}

// The text of a term that the current language lacks: English, or else the term itself.
std::string Localization::Fallback(std::string_view term) const
{
    // When the fallback language is itself current, this repeats the failed look-up and goes on to
    // the missing-term report.
    const LoadedLanguage& fallback = _languages.front();
    if (const std::string* text = fallback.table.Find(term)) {
        // emplace reports true only for a new pair, so a term missing in Korean and in Japanese is
        // logged once for each.
        if (_reportedFallbacks.emplace(CurrentLanguage(), std::string(term)).second) {
            Debug::LogWarning("Localization: \"" + std::string(term) + "\" has no " + CurrentLanguage() +
                              " text; showing " + fallback.language.name);
        }
        return *text;
    }
    if (_reportedMissing.emplace(term).second) {
        Debug::LogWarning("Localization: no language has the term \"" + std::string(term) + "\"");
    }
    return std::string(term);
}

} // namespace brindo
