// AtomicFile: replaces a file's contents all at once. The new contents go to
// "<name>.tmp" beside it, are flushed to disk and then renamed over the file,
// so a reader (or a crash) sees either the old contents or the new, never a
// half-written file. A leftover temporary file is simply overwritten later.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace brindo {

class AtomicFile {
public:
    // False when any step failed; error then says which and why, the
    // temporary file is removed and the old file is untouched.
    static bool Write(const std::filesystem::path& path, std::string_view contents, std::string& error);

    [[nodiscard]] static std::filesystem::path TemporaryPath(const std::filesystem::path& path);
};

} // namespace brindo
