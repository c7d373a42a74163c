// Writing a temporary file, fsync, rename and fsync of the folder.
#include "platform/prefs/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace brindo {
namespace {

std::string Failure(const char* step, const std::filesystem::path& path)
{
    return std::string(step) + " " + path.string() + ": " + std::strerror(errno);
}

bool WriteAll(int descriptor, std::string_view contents)
{
    while (!contents.empty()) {
        // write may accept only part of the data: if 4 of 10 bytes go out, the loop continues with
        // the last 6. An interrupted call consumed nothing and is repeated, while a result of 0
        // counts as failure so the loop cannot spin forever.
        const ssize_t written = ::write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; failure here does not undo the new file.
void SyncFolder(const std::filesystem::path& folder)
{
    // A bare file name has an empty parent path, which stands for the working directory.
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace

std::filesystem::path AtomicFile::TemporaryPath(const std::filesystem::path& path)
{
    return path.string() + ".tmp";
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view contents, std::string& error)
{
    const std::filesystem::path temporary = TemporaryPath(path);
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        error = Failure("cannot create", temporary);
        return false;
    }
    std::string failure;
    // Flushing before the rename keeps a crash from leaving the final name on incomplete data. The
    // message is built before close, which could overwrite errno.
    if (!WriteAll(descriptor, contents) || ::fsync(descriptor) != 0) failure = Failure("cannot write", temporary);
    // close runs even after a failure so the descriptor is released, but the first error is the
    // one reported.
    if (::close(descriptor) != 0 && failure.empty()) failure = Failure("cannot close", temporary);
    if (failure.empty() && ::rename(temporary.c_str(), path.c_str()) != 0) failure = Failure("cannot rename over", path);
    if (!failure.empty()) {
        ::unlink(temporary.c_str());
        error = std::move(failure);
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

} // namespace brindo
