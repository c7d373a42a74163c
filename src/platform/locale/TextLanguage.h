// TextLanguage: the language the game's texts are shown in, as a BCP 47 tag
// ("ja", "zh-Hans"), which decides where their lines may break (see
// LineBreaking.h). The localisation tables keep it to their current
// language; it is empty, the rules every language shares, until they do.
#pragma once

#include <string>

namespace brindo {

class TextLanguage {
public:
    [[nodiscard]] static const std::string& Current();
    static void Set(std::string tag);
};

} // namespace brindo
