// Application: facts about this program and the folders it keeps data in.
// The data folder follows XDG ($XDG_DATA_HOME/brindo, else ~/.local/share/brindo)
// and the cache folder $XDG_CACHE_HOME/brindo (else ~/.cache/brindo); the
// command line's --data-dir replaces both (cache as DIR/cache).
#pragma once

#include <string>

namespace brindo {

class Application {
public:
    // "com.dworla.skillz.brindo"
    [[nodiscard]] static const std::string& Identifier();
    // The build's version text, for example "0.1.0".
    [[nodiscard]] static const std::string& Version();

    // Persistent data folder; created on first use.
    [[nodiscard]] static const std::string& PersistentDataPath();
    // Temporary cache folder; created on first use.
    [[nodiscard]] static const std::string& TemporaryCachePath();
    // Replaces both folders (used by --data-dir and by tests).
    static void SetDataDirectory(const std::string& directory);
};

} // namespace brindo
