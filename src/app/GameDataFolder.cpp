/*
 * Prefers the installed data folder, but only if scene.json is really in it.
 */
#include "app/GameDataFolder.h"

#include <system_error>

#include "engine/sdl/ExecutableFolder.h"

namespace app {

std::filesystem::path DefaultGameDataDir()
{
    const std::filesystem::path binaryFolder = engine::sdl::ExecutableFolder();
    if (!binaryFolder.empty()) {
        const std::filesystem::path installed = (binaryFolder / SUDOKU_INSTALLED_DATA_DIR).lexically_normal();
        // With an error code, a path that cannot be examined counts as absent instead of throwing.
        std::error_code error;
        if (std::filesystem::is_regular_file(installed / "scene.json", error))
            return installed;
    }
    return SUDOKU_DATA_DIR;
}

}  // namespace app
