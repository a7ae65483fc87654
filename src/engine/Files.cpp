/*
 * Reads, replaces and removes whole files through POSIX calls and std::filesystem, handing
 * failures back as values. A read runs from ReadText through ReadRegularFile, which vets the path
 * and then the opened descriptor, to ReadOpenFile, which collects the bytes. WriteTextAtomic goes
 * straight to ReplaceFile, while WriteOutput first looks at what is at the path and picks either
 * ReplaceFile or WriteInPlace. The reason for a failed write travels as a string, where empty
 * means success, and becomes a log line in the outermost call.
 */
#include "engine/Files.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/FileReplace.h"
#include "core/Format.h"
#include "core/Log.h"

using namespace core;

namespace engine {
namespace {

std::string ErrnoText()
{
    return std::strerror(errno);
}

// A path that is a link is followed this many times at most (a loop ends the write).
constexpr int kMaxLinkHops = 40;

}  // namespace

Files::Files(std::filesystem::path persistentDataPath) : dataPath(std::move(persistentDataPath))
{
    // An empty path creates nothing. A folder that is already there is no error, and a creation
    // failure is only logged, so the object still exists with this path and later writes into it
    // fail on their own.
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
    // Follows links, so a link to a regular file counts. A folder, a device or a path that cannot
    // be examined gives false.
    return std::filesystem::is_regular_file(path, error);
}

namespace {

Files::ReadOutcome ReadFailed(Files::ReadFailure failure, std::string error)
{
    // The text stays empty here, so a failed read never hands out the part it had already
    // collected.
    Files::ReadOutcome outcome;
    outcome.failure = failure;
    outcome.error = std::move(error);
    return outcome;
}

Files::ReadFailure FailureOfErrno(int error)
{
    // ENOTDIR means a parent in the path is not a folder, so nothing can exist under that name and
    // it counts as missing, like ENOENT.
    if (error == ENOENT || error == ENOTDIR) {
        return Files::ReadFailure::Missing;
    }
    if (error == EACCES || error == EPERM) {
        return Files::ReadFailure::Denied;
    }
    return Files::ReadFailure::Failed;
}

std::string Quoted(const std::filesystem::path& path)
{
    return "\"" + path.string() + "\"";
}

// Reads the open regular file to its end, at most `maxBytes`.
Files::ReadOutcome ReadOpenFile(int fd, const std::filesystem::path& path, std::uintmax_t maxBytes,
                                std::size_t expectedBytes)
{
    Files::ReadOutcome outcome;
    // The expected size only saves reallocations; the loop ends when read returns 0, so a file
    // that shrank or grew meanwhile is still read to its real end.
    outcome.text.reserve(expectedBytes);
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            // A signal interrupted the read before any byte arrived; nothing is lost, so it is
            // tried again.
            if (errno == EINTR) {
                continue;
            }
            return ReadFailed(Files::ReadFailure::Failed, "cannot read " + Quoted(path) + ": " + ErrnoText());
        }
        if (got == 0) {
            return outcome;
        }
        // Checked before appending, so the text never exceeds the cap. With a cap of 100000, a
        // first read of 65536 bytes fits, and a second of 40000 would make 105536 and is refused.
        if (outcome.text.size() + static_cast<std::size_t>(got) > maxBytes) {
            return ReadFailed(Files::ReadFailure::TooLarge,
                              Utilities::Format("{0} is more than the {1} bytes allowed", Quoted(path), maxBytes));
        }
        outcome.text.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace

Files::ReadOutcome Files::ReadRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes)
{
    // Looked at before opening: opening some devices alone has effects.
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0) {
        // Copied at once, because building the message below may itself change errno.
        const int error = errno;
        return ReadFailed(FailureOfErrno(error), "no file " + Quoted(path) + ": " + std::strerror(error));
    }
    if (!S_ISREG(before.st_mode)) {
        return ReadFailed(ReadFailure::NotRegularFile, Quoted(path) + " is not a regular file");
    }
    // A file of exactly maxBytes passes.
    if (static_cast<std::uintmax_t>(before.st_size) > maxBytes) {
        return ReadFailed(ReadFailure::TooLarge, Utilities::Format("{0} is {1} bytes, more than the {2} bytes allowed",
                                                                   Quoted(path), before.st_size, maxBytes));
    }
    // Non-blocking, so that a FIFO swapped in since the look above cannot hang the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        return ReadFailed(FailureOfErrno(error), "cannot open " + Quoted(path) + ": " + std::strerror(error));
    }
    struct stat opened {};
    ReadOutcome outcome;
    // Repeats the type check on the descriptor itself, since the path may have come to name
    // something else between the stat and the open. From here on the path serves only for
    // messages.
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        outcome = ReadFailed(ReadFailure::NotRegularFile, Quoted(path) + " is not a regular file");
    } else {
        outcome = ReadOpenFile(fd, path, maxBytes, static_cast<std::size_t>(opened.st_size));
    }
    ::close(fd);
    return outcome;
}

Result<std::string> Files::ReadText(const std::filesystem::path& path)
{
    return ReadText(path, DefaultMaxReadBytes);
}

Result<std::string> Files::ReadText(const std::filesystem::path& path, std::uintmax_t maxBytes)
{
    ReadOutcome outcome = ReadRegularFile(path, maxBytes);
    if (!outcome) {
        return Result<std::string>::Fail(outcome.error);
    }
    return Result<std::string>::Ok(std::move(outcome.text));
}

bool Files::WriteTextAtomic(const std::filesystem::path& path, std::string_view text)
{
    const std::string problem = ReplaceFile(path, text);
    if (!problem.empty()) {
        Log::Error("[Files] WriteTextAtomic: {0}", problem);
        return false;
    }
    return true;
}

std::string Files::ReplaceFile(const std::filesystem::path& path, std::string_view text)
{
    return ReplaceFileAtomically(path, text);
}

namespace {

// Writes into what is already at `path` (a device, a FIFO with a reader, the file a link
// names) without creating or replacing anything. Empty on success, else why not.
std::string WriteInPlace(const std::filesystem::path& path, std::string_view bytes)
{
    // Non-blocking open: a FIFO without a reader fails (ENXIO) instead of hanging.
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return "cannot open " + Quoted(path) + ": " + ErrnoText();
    }
    // Only the open had to be non-blocking. With the flag cleared, a full pipe makes the write
    // wait for its reader instead of failing with EAGAIN.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) {
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    const bool written = WriteAllTo(fd, bytes);
    // Taken before close, which can overwrite errno.
    const std::string writeError = written ? std::string() : ErrnoText();
    // Some file systems report a failed write only at close, so its result counts as well.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        return "cannot write " + Quoted(path) + ": " + (written ? ErrnoText() : writeError);
    }
    return "";
}

}  // namespace

bool Files::WriteOutput(const std::filesystem::path& path, std::string_view bytes)
{
    struct stat entry {};
    // lstat looks at the entry itself, so a link is seen as a link and written through rather than
    // replaced.
    const bool present = ::lstat(path.c_str(), &entry) == 0;
    const std::string problem =
        !present || S_ISREG(entry.st_mode) ? ReplaceFile(path, bytes) : WriteInPlace(path, bytes);
    if (!problem.empty()) {
        Log::Error("[Files] {0}", problem);
        return false;
    }
    return true;
}

namespace {

Result<std::filesystem::path> FollowLinks(const std::filesystem::path& path)
{
    std::filesystem::path target = path;
    // Each pass looks first and follows second, so a chain of 39 links still resolves and one of
    // 40 fails.
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::error_code error;
        // A missing path is also "not a link" here, so the target of a dangling link comes back as
        // a success and can be created by the write.
        if (!std::filesystem::is_symlink(target, error)) {
            return Result<std::filesystem::path>::Ok(target);
        }
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error) {
            return Result<std::filesystem::path>::Fail("cannot read the link: " + error.message());
        }
        // A relative link counts from the folder holding it: /a/b/link naming ../c becomes
        // /a/b/../c.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return Result<std::filesystem::path>::Fail("too many levels of links");
}

}  // namespace

Result<std::filesystem::path> Files::WriteTarget(const std::filesystem::path& path)
{
    Result<std::filesystem::path> target = FollowLinks(path);
    // Only a target reached through a link is checked. A special entry named directly is returned
    // unchanged, and refusing it is left to the write.
    if (target && target.Value() != path && IsSpecialEntry(target.Value())) {
        return Result<std::filesystem::path>::Fail("it names " + Quoted(target.Value()) +
                                                   ", which is not a regular file; it is left as it is");
    }
    return target;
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

// False has two meanings: an error, which is logged, or nothing at the path, which is not. A link
// is removed itself, not the file it names, and a folder goes only when empty.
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
