#include "platform/device/Application.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#ifndef BRINDO_VERSION
#define BRINDO_VERSION "0.0.0"
#endif

namespace brindo {
namespace {

struct Folders {
    std::string data;
    std::string cache;
};

std::optional<Folders>& Override()
{
    static std::optional<Folders> folders;
    return folders;
}

std::string XdgFolder(const char* variable, const char* fallback)
{
    if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
        return (std::filesystem::path(value) / "brindo").string();
    }
    const char* home = std::getenv("HOME");
    const std::filesystem::path base = home != nullptr ? home : std::filesystem::temp_directory_path().string();
    return (base / fallback / "brindo").string();
}

const std::string& Ensure(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return folder;
}

} // namespace

const std::string& Application::Identifier()
{
    static const std::string identifier = "com.dworla.skillz.brindo";
    return identifier;
}

const std::string& Application::Version()
{
    static const std::string version = BRINDO_VERSION;
    return version;
}

const std::string& Application::PersistentDataPath()
{
    static const std::string standard = XdgFolder("XDG_DATA_HOME", ".local/share");
    return Ensure(Override() ? Override()->data : standard);
}

const std::string& Application::TemporaryCachePath()
{
    static const std::string standard = XdgFolder("XDG_CACHE_HOME", ".cache");
    return Ensure(Override() ? Override()->cache : standard);
}

void Application::SetDataDirectory(const std::string& directory)
{
    Override() = Folders{directory, (std::filesystem::path(directory) / "cache").string()};
}

} // namespace brindo
