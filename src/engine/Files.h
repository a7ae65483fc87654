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
    // temporary is removed). The temporary never follows a link: an entry already at its name
    // is replaced. When `path` itself is a link, the file it names is replaced (the temporary
    // goes beside that file), so the link stays a link.
    static bool WriteTextAtomic(const std::filesystem::path& path, std::string_view text);
    // The file a write to `path` replaces: `path`, or the end of the chain of links at it.
    static core::Result<std::filesystem::path> WriteTarget(const std::filesystem::path& path);
    // Renames, replacing an existing `to`. False when it fails.
    static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    static bool Remove(const std::filesystem::path& path);

private:
    std::filesystem::path dataPath;
};

}  // namespace engine
