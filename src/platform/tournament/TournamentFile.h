// TournamentFile: the local platform's JSON files. Reading never throws: a
// data file that cannot be read is logged and moved aside as "<name>.bad",
// so nothing in it is lost when the file is written again. Writing goes
// through a temporary file renamed over the old one, so a crash keeps
// either the old contents or the new.
#pragma once

#include "platform/json/Json.h"

#include <filesystem>
#include <optional>
#include <string>

namespace brindo {

class TournamentFile {
public:
    // The record stored in a data file; none when there is no file yet, or
    // when it could not be read or holds no object (logged, and set aside).
    template <typename T>
    [[nodiscard]] static std::optional<T> ReadData(const std::filesystem::path& file)
    {
        const std::optional<std::string> text = ReadDataText(file);
        if (!text) return std::nullopt;
        JsonResult<T> read = Json::FromJsonObject<T>(*text);
        if (!read) SetAside(file, read.error);
        return std::move(read.value);
    }

    // Writes the record, creating the folder when needed; false (and logged) on failure.
    template <typename T>
    static bool WriteData(const std::filesystem::path& file, const T& record)
    {
        return WriteText(file, Json::ToJson(record, JsonFormat::Indented));
    }

private:
    static std::optional<std::string> ReadDataText(const std::filesystem::path& file);
    static void SetAside(const std::filesystem::path& file, const std::string& reason);
    static bool WriteText(const std::filesystem::path& file, const std::string& text);
};

} // namespace brindo
