#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/Result.h"

namespace engine {

// The application's files: the persistent-data folder and whole-file text access. Failures
// are returned, not thrown; the Write/Rename forms also log an error naming the file.
class Files {
public:
    explicit Files(std::filesystem::path persistentDataPath);

    // The folder the game keeps its save in (created when missing).
    const std::filesystem::path& PersistentDataPath() const { return dataPath; }
    // A file in the persistent-data folder.
    std::filesystem::path InData(std::string_view fileName) const { return dataPath / std::string(fileName); }

    static bool Exists(const std::filesystem::path& path);

    // Why a read gave no text. Denied is told apart: such a file is whole, only closed to us.
    enum class ReadFailure { None, Missing, NotRegularFile, TooLarge, Denied, Failed };
    struct ReadOutcome {
        std::string text;
        ReadFailure failure = ReadFailure::None;
        std::string error;  // names the file; empty on success
        explicit operator bool() const { return failure == ReadFailure::None; }
    };
    // The whole of a regular file of at most `maxBytes`. Anything else (a device, a FIFO, a
    // folder) is refused before a byte is read: /dev/zero never ends and a FIFO blocks. The
    // size is checked before reading and again while reading (the file may grow).
    static ReadOutcome ReadRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes);
    // Text files read whole are capped here unless the caller names its own cap.
    static constexpr std::uintmax_t DefaultMaxReadBytes = 64 * 1024 * 1024;
    // ReadRegularFile as a Result: the whole file; an error message when it is missing,
    // unreadable, not a regular file or larger than the cap.
    static core::Result<std::string> ReadText(const std::filesystem::path& path);
    static core::Result<std::string> ReadText(const std::filesystem::path& path, std::uintmax_t maxBytes);
    // Replaces the file atomically: writes a temporary file (name + ".tmp") in the same
    // folder, flushes it to disk, then renames it over the target. A crash at any point
    // leaves either the old or the new content, never a mix. False when any step fails (the
    // temporary is removed). No link is ever followed: an entry already at the temporary's
    // name is replaced, and a link at `path` is replaced by the file (write to WriteTarget(path)
    // to replace the file a link names instead). Anything else at `path` that is not a regular
    // file (a device, a FIFO, a socket) is refused and left as it is.
    static bool WriteTextAtomic(const std::filesystem::path& path, std::string_view text);
    // The same, with the reason instead of a log line: empty on success.
    static std::string ReplaceFile(const std::filesystem::path& path, std::string_view text);
    // A file the user named for output (a scene dump, a screenshot): a regular file or a new
    // name is replaced atomically as above; anything else (/dev/null, /dev/stdout, a FIFO with
    // a reader, a link) is written in place and never replaced. A FIFO without a reader, a
    // dangling link or a folder is refused. False (logged) when nothing was written.
    static bool WriteOutput(const std::filesystem::path& path, std::string_view bytes);
    // The file a link at `path` names, following a chain of links; `path` itself when it is
    // no link. An error for a loop, and for a link that names something other than a regular
    // file (a device or a FIFO must never be replaced by a file).
    static core::Result<std::filesystem::path> WriteTarget(const std::filesystem::path& path);
    // Renames, replacing an existing `to`. False when it fails.
    static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    static bool Remove(const std::filesystem::path& path);

private:
    std::filesystem::path dataPath;
};

}  // namespace engine
