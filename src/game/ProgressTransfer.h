#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace game {

// "Export progress" and "Import progress" inside the game (the settings), and the line that
// says how they went and whether the platform keeps the game's files.
//
// Export saves first, then hands the save over: a browser offers it as a download; elsewhere
// it is written as ExportFileName in the data folder. Import takes a file the player picks (a
// browser's chooser) or, elsewhere, ExportFileName from the data folder, checks it like a
// save (ProgressBackup) and installs it, keeping the save it replaces aside. The game in
// memory is then older than the file: saving stops, and the game starts again from the file
// (a browser reloads) or asks the player to.
//
// Once the first puzzle of a run is finished, it asks the platform to keep the game's files
// (Backend::RequestPersistentStorage).
class ProgressTransfer : public engine::Component {
public:
    static constexpr std::string_view ExportFileName = "sudoku-progress.json";

    // --- scene values
    engine::Ref<engine::Text> statusText;

    void Export();
    void Import();
    // What the status line shows now.
    const std::string& Status() const { return status; }

protected:
    void Start() override;
    void Update(float deltaSeconds) override;

private:
    void Install(std::string_view text);
    void SetStatus(std::string text);
    std::string StorageLine() const;

    std::string status;
    bool persistenceAsked = false;
};

}  // namespace game
