/*
 * Resolves the assets folder anew on each call, treating an empty BRINDO_ASSETS as unset.
 */
#include "platform/core/AssetPaths.h"

#include <cstdlib>

namespace brindo {

std::filesystem::path AssetsRoot()
{
    if (const char* fromEnvironment = std::getenv("BRINDO_ASSETS"); fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    return BRINDO_DEFAULT_ASSETS;
}

} // namespace brindo
