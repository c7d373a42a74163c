/*
 * Reads whole files into strings, renames unusable ones and writes new contents, handing back the
 * reason for a failure as text. Two file-level flags are shared by all callers: one makes Write
 * succeed without touching the disk, the other holds the notice until it is taken once.
 */
#include "platform/prefs/StoredFile.h"

#include "platform/prefs/AtomicFile.h"

#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

namespace brindo {
namespace {

bool keptInMemory = false;
bool inMemoryNoticePending = false;

} // namespace

bool StoredFile::IsAbsent(const std::filesystem::path& file)
{
    std::error_code error;
    // symlink_status does not follow links, so a dangling link has a type of its own and counts as
    // present.
    return std::filesystem::symlink_status(file, error).type() == std::filesystem::file_type::not_found;
}

std::optional<std::string> StoredFile::ReadText(const std::filesystem::path& file, std::string& error)
{
    // NOTE: a pipe or device in the file's place would block the read or never end.
    std::error_code kindError;
    // An absent file passes this test and fails at the open below, which gives it the other
    // message.
    if (!IsAbsent(file) && !std::filesystem::is_regular_file(file, kindError)) {
        error = "not a regular file";
        return std::nullopt;
    }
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

bool StoredFile::Write(const std::filesystem::path& file, std::string_view contents, std::string& error)
{
    if (keptInMemory) return true;
    std::error_code folderError;
    std::filesystem::create_directories(file.parent_path(), folderError);
    // folderError is not looked at; the result of the write alone decides.
    return AtomicFile::Write(file, contents, error);
}

void StoredFile::SetKeptInMemory(bool inMemory)
{
    keptInMemory = inMemory;
    // Switching the mode off also drops a notice nobody has taken.
    inMemoryNoticePending = inMemory;
}

bool StoredFile::TakeInMemoryNotice() { return std::exchange(inMemoryNoticePending, false); }

} // namespace brindo
