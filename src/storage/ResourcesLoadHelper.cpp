/*
 * Installs the process-wide atlas request handler, which logs the requested name and loads
 * nothing.
 */
#include "storage/ResourcesLoadHelper.h"

#include "toolkit/Log.h"

namespace brindo {

void ResourcesLoadHelper::Initialize()
{
    Resources::SetAtlasRequestHandler(
        [](const std::string& atlasName) { Log::Verbose("ResourcesLoadHelper", atlasName); });
}

} // namespace brindo
