#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/JsonNode.h"
#include "core/Result.h"

namespace game {

// The player's progress in one file, to keep or to move to another device: the save file as
// it is (every section: the puzzle in progress, the groups' and other statistics, settings,
// hints). Both directions check the text as the game checks its save, so a file that export
// writes always imports, and import never installs what the game would refuse or lose.
//
// Paths come from the player (the command line, a file chooser): only the file named is
// written, atomically and through a fresh temporary beside it; a link, a folder or a device
// there is refused, and so is a file to read that is no regular file or is larger than a save
// may be. Messages are sentences for the player.
namespace ProgressBackup {

// Where import keeps the save it replaces, beside it.
inline constexpr std::string_view BeforeImportSuffix = ".before-import";

// The parsed file, or why it is no progress: larger than a save may be, not JSON, a key
// twice in one object, not an object of sections, no game section, or a puzzle in progress
// that cannot be restored.
core::Result<core::JsonNode> Check(std::string_view text);

// Copies the save file to `to`. Empty on success, else the message.
std::string Export(const std::filesystem::path& saveFile, const std::filesystem::path& to);
// Installs a progress text as the save file; the save there before is kept as
// saveFile + BeforeImportSuffix first. A refused text changes nothing. Empty on success.
std::string ImportText(std::string_view text, const std::filesystem::path& saveFile);
// The same for a file.
std::string Import(const std::filesystem::path& from, const std::filesystem::path& saveFile);

}  // namespace ProgressBackup

}  // namespace game
