#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace core {

// The one way this program replaces a file: a fresh temporary beside it (name + ".tmp"; a
// stale entry there, even a planted link, is unlinked and the temporary created exclusively
// without following links), written, flushed, then renamed over the file. A crash leaves the
// old or the new content, never a mix; a link at `path` is replaced, never written through.
// Anything at `path` that is neither a regular file nor a link (a device, a FIFO, a socket)
// is refused and left as it is. Empty on success, else why not (naming the file).
std::string ReplaceFileAtomically(const std::filesystem::path& path, std::string_view text);

// All of `text` to the descriptor; false on any failed write.
bool WriteAllTo(int fd, std::string_view text);

// Something at `path` (not followed) that is neither a regular file nor a link.
bool IsSpecialEntry(const std::filesystem::path& path);

}  // namespace core
