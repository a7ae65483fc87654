#include "engine/Files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "core/Format.h"
#include "core/Log.h"

using namespace core;

namespace engine {
namespace {

std::string ErrnoText()
{
    return std::strerror(errno);
}

// Writes all of `text` to the descriptor; false on any short or failed write.
bool WriteAll(int fd, std::string_view text)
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

// A path that is a link is followed this many times at most (a loop ends the write).
constexpr int kMaxLinkHops = 40;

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

Files::Files(std::filesystem::path persistentDataPath) : dataPath(std::move(persistentDataPath))
{
    if (!dataPath.empty()) {
        std::error_code error;
        std::filesystem::create_directories(dataPath, error);
        if (error) {
            Log::Error("[Files] could not create the data folder \"{0}\": {1}", dataPath.string(), error.message());
        }
    }
}

bool Files::Exists(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

Result<std::string> Files::ReadText(const std::filesystem::path& path)
{
    if (!Exists(path)) {
        return Result<std::string>::Fail("no file \"" + path.string() + "\"");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Result<std::string>::Fail("cannot open \"" + path.string() + "\": " + ErrnoText());
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        return Result<std::string>::Fail("cannot read \"" + path.string() + "\"");
    }
    return Result<std::string>::Ok(content.str());
}

Result<std::string> Files::ReadText(const std::filesystem::path& path, std::uintmax_t maxBytes)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > maxBytes) {
        return Result<std::string>::Fail(
            Utilities::Format("\"{0}\" is {1} bytes, more than the {2} bytes allowed", path.string(), size, maxBytes));
    }
    Result<std::string> text = ReadText(path);
    // It may have grown since.
    if (text && text.Value().size() > maxBytes) {
        return Result<std::string>::Fail(
            Utilities::Format("\"{0}\" is more than the {1} bytes allowed", path.string(), maxBytes));
    }
    return text;
}

bool Files::WriteTextAtomic(const std::filesystem::path& path, std::string_view text)
{
    const std::filesystem::path& target = path;
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    const int fd = OpenFreshTemporary(temporary);
    if (fd < 0) {
        Log::Error("[Files] WriteTextAtomic: cannot create \"{0}\": {1}", temporary.string(), ErrnoText());
        return false;
    }
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    const std::string writeError = written ? std::string() : ErrnoText();
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        Log::Error("[Files] WriteTextAtomic: cannot write \"{0}\": {1}", temporary.string(),
                   written ? ErrnoText() : writeError);
        ::unlink(temporary.c_str());
        return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        Log::Error("[Files] WriteTextAtomic: cannot replace \"{0}\": {1}", target.string(), error.message());
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

Result<std::filesystem::path> Files::WriteTarget(const std::filesystem::path& path)
{
    std::filesystem::path target = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(target, error)) {
            return Result<std::filesystem::path>::Ok(target);
        }
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error) {
            return Result<std::filesystem::path>::Fail("cannot read the link: " + error.message());
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return Result<std::filesystem::path>::Fail("too many levels of links");
}

bool Files::Rename(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error) {
        Log::Error("[Files] Rename \"{0}\" to \"{1}\": {2}", from.string(), to.string(), error.message());
        return false;
    }
    return true;
}

bool Files::Remove(const std::filesystem::path& path)
{
    std::error_code error;
    const bool removed = std::filesystem::remove(path, error);
    if (error) {
        Log::Error("[Files] Remove \"{0}\": {1}", path.string(), error.message());
        return false;
    }
    return removed;
}

}  // namespace engine
