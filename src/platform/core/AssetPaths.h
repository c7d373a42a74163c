// Where the game's text assets (sprites, localisation tables, tuning data)
// are read from: $BRINDO_ASSETS when set, else the repository's assets folder.
#pragma once

#include <filesystem>

namespace brindo {

[[nodiscard]] std::filesystem::path AssetsRoot();

} // namespace brindo
