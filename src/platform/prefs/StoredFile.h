// StoredFile: reading the files the game keeps in its data folder, and
// setting aside one that cannot be used, so that the next save does not
// overwrite what is left in it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace brindo {

class StoredFile {
public:
    // The whole content of the file, or none with the reason in `error`.
    [[nodiscard]] static std::optional<std::string> ReadText(const std::filesystem::path& file, std::string& error);

    // Renames the file to "<name>.bad" (replacing an older one). Returns what
    // became of it, to end the caller's log line: "kept as <name>.bad", or
    // "it could not be moved aside: <why>".
    static std::string SetAside(const std::filesystem::path& file);
};

} // namespace brindo
