/*
 * Copies the saved progress out to a file, or in from one, without opening a window, and turns the
 * outcome into a printed message and an exit code.
 */
#include "app/ProgressCommand.h"

#include <cstdio>
#include <string>

#include "engine/Files.h"
#include "engine/sdl/SdlBackend.h"
#include "game/ProgressBackup.h"
#include "services/SaveManager.h"

namespace app {

int RunProgressCommand(const AppOptions& options)
{
    // The settings serve only to find the data folder; no backend is created from them.
    engine::sdl::SdlBackendSettings settings;
    settings.dataDir = options.dataDir;
    const engine::Files files(engine::sdl::SdlBackend::DataFolderFor(settings));
    const std::filesystem::path saveFile = files.InData(services::SaveManager::FileName);
    // An export path wins when both are given. The save file is the source of an export and the
    // target of an import.
    const bool exporting = !options.exportPath.empty();
    const std::string problem = exporting ? game::ProgressBackup::Export(saveFile, options.exportPath)
                                          : game::ProgressBackup::Import(options.importPath, saveFile);
    // An empty string means success.
    if (!problem.empty()) {
        std::fprintf(stderr, "sudoku: %s\n", problem.c_str());
        return 1;
    }
    if (exporting) {
        std::printf("Progress exported to %s\n", options.exportPath.c_str());
    } else {
        std::printf("Progress imported from %s; the previous save is kept as %s%s\n", options.importPath.c_str(),
                    saveFile.string().c_str(), std::string(game::ProgressBackup::BeforeImportSuffix).c_str());
    }
    return 0;
}

}  // namespace app
