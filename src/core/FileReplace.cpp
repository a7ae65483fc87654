#include "core/FileReplace.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {

std::string ErrnoText()
{
    return std::strerror(errno);
}

std::string Quoted(const std::filesystem::path& path)
{
    return "\"" + path.string() + "\"";
}

// Makes a rename durable: the directory entry itself is flushed. Best effort (some file
// systems refuse fsync on directories); the data was flushed before the rename.
void SyncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Opens a new, empty temporary file at `temporary` for writing. A stale entry there (an
// earlier crash's leftover, or a planted link) is unlinked first and the file is created
// exclusively, so a link at that name is never followed: whatever it points at is left
// alone. A folder in the way makes the open fail. -1 with errno on failure.
int OpenFreshTemporary(const std::filesystem::path& temporary)
{
    ::unlink(temporary.c_str());  // when it fails, the exclusive open below says why
    return ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

}  // namespace

// Writes all of `text` to the descriptor; false on any short or failed write.
bool WriteAllTo(int fd, std::string_view text)
{
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

bool IsSpecialEntry(const std::filesystem::path& path)
{
    struct stat entry {};
    return ::lstat(path.c_str(), &entry) == 0 && !S_ISREG(entry.st_mode) && !S_ISLNK(entry.st_mode);
}

std::string ReplaceFileAtomically(const std::filesystem::path& path, std::string_view text)
{
    const std::filesystem::path& target = path;
    if (IsSpecialEntry(target)) {
        return Quoted(target) + " is not a regular file; it is left as it is";
    }
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    const int fd = OpenFreshTemporary(temporary);
    if (fd < 0) {
        return "cannot create " + Quoted(temporary) + ": " + ErrnoText();
    }
    const bool written = WriteAllTo(fd, text) && ::fsync(fd) == 0;
    const std::string writeError = written ? std::string() : ErrnoText();
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        const std::string why = written ? ErrnoText() : writeError;
        ::unlink(temporary.c_str());
        return "cannot write " + Quoted(temporary) + ": " + why;
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        ::unlink(temporary.c_str());
        return "cannot replace " + Quoted(target) + ": " + error.message();
    }
    SyncFolder(target.parent_path());
    return "";
}

}  // namespace core
