// Reading, setting aside and atomically writing the local platform's files.
#include "platform/tournament/TournamentFile.h"

#include "platform/core/Debug.h"
#include "platform/prefs/StoredFile.h"


namespace brindo {

std::optional<std::string> TournamentFile::ReadDataText(const std::filesystem::path& file)
{
    // Tested first, so that a first start without a file is neither logged as an error nor set
    // aside.
    if (StoredFile::IsAbsent(file)) return std::nullopt;
    std::string error;
    std::optional<std::string> text = StoredFile::ReadText(file, error);
    // Must come before the return: callers carry on without data and may soon write a new file to
    // this same path.
    if (!text) SetAside(file, error);
    return text;
}

void TournamentFile::SetAside(const std::filesystem::path& file, const std::string& reason)
{
    // The move itself happens inside this expression, and its returned text ends the message.
    // Dropping the log line would drop the move.
    Debug::LogError("Tournament platform: cannot read " + file.string() + " (" + reason + "); starting afresh, " +
                    StoredFile::SetAside(file));
}

bool TournamentFile::WriteText(const std::filesystem::path& file, const std::string& text)
{
    std::string error;
    if (StoredFile::Write(file, text, error)) return true;
    Debug::LogError("Tournament platform: cannot save " + file.string() + ": " + error);
    return false;
}

} // namespace brindo
