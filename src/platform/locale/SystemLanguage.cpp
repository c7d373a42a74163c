/*
 * Maps a locale name to a game language: the name is split into lower-case subtags and the first
 * one decides, the later ones being looked at only for Chinese.
 */
#include "platform/locale/SystemLanguage.h"

#include "platform/locale/ProcessLocale.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace brindo {
namespace {

// The subtags of a locale name, lower-cased: "zh_Hans_CN.UTF-8" → zh, hans, cn.
std::vector<std::string> Subtags(std::string_view localeName)
{
    // Starts with one empty subtag, so the list is never empty: front() and begin() + 1 below hold
    // even for "C", whose culture name is empty.
    std::vector<std::string> subtags(1);
    for (char c : ProcessLocale::CultureNameOf(localeName)) {
        if (c == '-') {
            subtags.emplace_back();
        } else {
            subtags.back().push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
    }
    return subtags;
}

bool IsSimplifiedChinese(const std::vector<std::string>& subtags)
{
    auto has = [&](const char* tag) { return std::find(subtags.begin() + 1, subtags.end(), tag) != subtags.end(); };
    // A traditional script outranks the region, so zh-Hant-SG is not simplified; a plain zh
    // matches nothing below and ends as Other.
    if (has("hant")) return false;
    return has("hans") || has("cn") || has("sg");
}

} // namespace

SystemLanguage LanguageOfLocale(std::string_view localeName)
{
    const std::vector<std::string> subtags = Subtags(localeName);
    const std::string& language = subtags.front();
    if (language == "en") return SystemLanguage::English;
    if (language == "ko") return SystemLanguage::Korean;
    if (language == "ja") return SystemLanguage::Japanese;
    if (language == "es") return SystemLanguage::Spanish;
    if (language == "pt") return SystemLanguage::Portuguese;
    if (language == "vi") return SystemLanguage::Vietnamese;
    // "in" is the old code of Indonesian, still seen in some locale names.
    if (language == "id" || language == "in") return SystemLanguage::Indonesian;
    if (language == "zh" && IsSimplifiedChinese(subtags)) return SystemLanguage::ChineseSimplified;
    return SystemLanguage::Other;
}

} // namespace brindo
