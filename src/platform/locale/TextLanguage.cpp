/*
 * Keeps one language tag for the whole process in a function-local static, made on first use.
 */
#include "platform/locale/TextLanguage.h"

#include <utility>

namespace brindo {
namespace {

std::string& TheLanguage()
{
    static std::string language;
    return language;
}

} // namespace

const std::string& TextLanguage::Current() { return TheLanguage(); }

void TextLanguage::Set(std::string tag) { TheLanguage() = std::move(tag); }

} // namespace brindo
