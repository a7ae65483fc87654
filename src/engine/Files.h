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
    // The whole file; an error message when it is missing or unreadable.
    static core::Result<std::string> ReadText(const std::filesystem::path& path);
    // The same, refusing a file larger than `maxBytes` (with its size in the message) before
    // reading any of it, so a huge file costs no memory.
    static core::Result<std::string> ReadText(const std::filesystem::path& path, std::uintmax_t maxBytes);
    // Replaces the file atomically: writes a temporary file (name + ".tmp") in the same
    // folder, flushes it to disk, then renames it over the target. A crash at any point
    // leaves either the old or the new content, never a mix. False when any step fails (the
    // temporary is removed). No link is ever followed: an entry already at the temporary's
    // name is replaced, and a link at `path` is replaced by the file (write to WriteTarget(path)
    // to replace the file a link names instead).
    static bool WriteTextAtomic(const std::filesystem::path& path, std::string_view text);
    // The file a link at `path` names, following a chain of links; `path` itself when it is
    // no link. An error for a loop.
    static core::Result<std::filesystem::path> WriteTarget(const std::filesystem::path& path);
    // Renames, replacing an existing `to`. False when it fails.
    static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    static bool Remove(const std::filesystem::path& path);

private:
    std::filesystem::path dataPath;
};

}  // namespace engine
