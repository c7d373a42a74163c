// StoredFile: reading and writing the files the game keeps in its data
// folder, and setting aside one that cannot be used, so that the next save
// does not overwrite what is left in it. When the data folder itself cannot
// be used the game keeps its records in memory: writes then do nothing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brindo {

class StoredFile {
public:
    // Nothing at all is at the path (a broken or looping link is something).
    [[nodiscard]] static bool IsAbsent(const std::filesystem::path& file);

    // The whole content of a regular file, or none with the reason in `error`.
    [[nodiscard]] static std::optional<std::string> ReadText(const std::filesystem::path& file, std::string& error);

    // Renames the file to "<name>.bad" (replacing an older one). Returns what
    // became of it, to end the caller's log line: "kept as <name>.bad", or
    // "it could not be moved aside: <why>".
    static std::string SetAside(const std::filesystem::path& file);

    // Replaces the file's contents atomically (AtomicFile), creating its
    // folder when needed; false with the reason in `error` when that failed.
    // Succeeds without writing while records are kept in memory.
    static bool Write(const std::filesystem::path& file, std::string_view contents, std::string& error);

    // Whether writes keep records in memory only (a data folder that cannot be used).
    static void SetKeptInMemory(bool inMemory);
    // True for the first caller after records began to be kept in memory:
    // the one screen that tells the player so.
    [[nodiscard]] static bool TakeInMemoryNotice();
};

} // namespace brindo
