#include "platform/prefs/StoredFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace brindo {

std::optional<std::string> StoredFile::ReadText(const std::filesystem::path& file, std::string& error)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        error = "cannot open it";
        return std::nullopt;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    if (stream.bad()) {
        error = "read failed";
        return std::nullopt;
    }
    return std::move(text).str();
}

std::string StoredFile::SetAside(const std::filesystem::path& file)
{
    const std::filesystem::path bad = file.string() + ".bad";
    std::error_code error;
    std::filesystem::rename(file, bad, error);
    if (error) return "it could not be moved aside: " + error.message();
    return "kept as " + bad.string();
}

} // namespace brindo
