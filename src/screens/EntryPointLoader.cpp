// EntryPointLoader: boot → entry point.
#include "screens/EntryPointLoader.h"

namespace brindo {

void EntryPointLoader::Start() { NavigationHelper::ChangeScene(entryPointScene); }

} // namespace brindo
