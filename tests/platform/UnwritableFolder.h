// Test support: a folder in which no file can be created, even by root.
// Ordinary users get one by taking away the write permission; root ignores
// permissions, so for root the folder is made immutable (chattr +i, where
// the file system and the capabilities allow it). Usable() says whether it
// worked; the folder is made writable again when this is destroyed.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace brindo::testing {

class UnwritableFolder {
public:
    explicit UnwritableFolder(std::filesystem::path folder) : _folder(std::move(folder))
    {
        std::filesystem::create_directories(_folder);
        if (::geteuid() == 0) {
            _immutable = std::system(("chattr +i '" + _folder.string() + "' 2>/dev/null").c_str()) == 0;
        } else {
            std::filesystem::permissions(_folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        }
        const std::filesystem::path probe = _folder / "probe";
        _usable = !std::ofstream(probe).is_open();
        std::filesystem::remove(probe, _ignored);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;
    ~UnwritableFolder()
    {
        if (_immutable) [[maybe_unused]] const int undone = std::system(("chattr -i '" + _folder.string() + "'").c_str());
        std::filesystem::permissions(_folder, std::filesystem::perms::owner_all, _ignored);
    }

    [[nodiscard]] bool Usable() const { return _usable; }
    [[nodiscard]] const std::filesystem::path& path() const { return _folder; }

private:
    std::filesystem::path _folder;
    bool _immutable = false;
    bool _usable = false;
    std::error_code _ignored;
};

} // namespace brindo::testing
