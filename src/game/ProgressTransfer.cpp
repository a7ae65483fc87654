/*
 * Carries a save between the running game and the player, through the platform where it offers a
 * way and through the data folder otherwise. Export and Import each try the backend first and fall
 * back to the file when it declines. Both ways of importing end in Install, which replaces the
 * save file and then stops further saving. Outcomes are reported through SetStatus.
 */
#include "game/ProgressTransfer.h"

#include <filesystem>
#include <utility>

#include "engine/Backend.h"
#include "engine/Files.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "game/ProgressBackup.h"
#include "services/SaveManager.h"

namespace game {

namespace {

// Null without a save manager; Export, Import and Install then return and leave the status as it
// is.
services::SaveManager* Saves()
{
    return services::SaveManager::Exists() ? services::SaveManager::Instance() : nullptr;
}

}  // namespace

void ProgressTransfer::Start()
{
    // The handler goes into the game manager's list and is not removed here, so it holds a Ref and
    // checks it on each call instead of capturing this.
    engine::Ref<ProgressTransfer> self(this);
    if (GameManager::Exists()) {
        GameManager::Instance()->OnPuzzleCompleted.push_back([self](const PuzzleSource&, float) {
            ProgressTransfer* live = self.Get();
            if (live == nullptr || live->persistenceAsked || live->GetScene() == nullptr)
                return;
            // Set before the request, so later completions return early. The flag is not saved, so
            // the next run may ask again.
            live->persistenceAsked = true;
            live->GetScene()->GetBackend().RequestPersistentStorage();
        });
    }
    SetStatus(StorageLine());
}

// The platform's answer about keeping the files comes late (a browser's promise).
void ProgressTransfer::Update(float deltaSeconds)
{
    (void)deltaSeconds;
    if (engine::Text* text = statusText.Get(); text != nullptr && text->GetText() != status)
        text->SetText(status);
}

std::string ProgressTransfer::StorageLine() const
{
    return GetScene() != nullptr ? GetScene()->GetBackend().StorageStatus() : std::string();
}

void ProgressTransfer::SetStatus(std::string text)
{
    // The text is stored even when no label is set, so Status() stays correct without one.
    status = std::move(text);
    if (engine::Text* label = statusText.Get())
        label->SetText(status);
}

void ProgressTransfer::Export()
{
    services::SaveManager* saves = Saves();
    engine::Scene* scene = GetScene();
    if (saves == nullptr || scene == nullptr)
        return;
    // Brings the file up to date first, because the export takes its text from the file and not
    // from memory.
    saves->Save();
    const std::filesystem::path saveFile = saves->SaveFilePath();
    const core::Result<std::string> text = engine::Files::ReadText(saveFile, services::SaveManager::MaxFileBytes);
    if (!text || !ProgressBackup::Check(text.Value())) {
        SetStatus("There is no progress to export yet.");
        return;
    }
    if (scene->GetBackend().OfferDownload(ExportFileName, text.Value())) {
        SetStatus("Progress exported as " + std::string(ExportFileName) + ".");
        return;
    }
    const std::filesystem::path to = scene->GetFiles().InData(ExportFileName);
    const std::string problem = ProgressBackup::Export(saveFile, to);
    SetStatus(problem.empty() ? "Progress exported to " + to.string() + "." : problem);
}

void ProgressTransfer::Import()
{
    engine::Scene* scene = GetScene();
    if (scene == nullptr || Saves() == nullptr)
        return;
    // The chosen file may arrive after this call has returned, when the component may be gone; the
    // Ref lets the handler drop the text in that case.
    engine::Ref<ProgressTransfer> self(this);
    const bool asked = scene->GetBackend().AskForFile([self](std::string text) {
        if (ProgressTransfer* live = self.Get())
            live->Install(text);
    });
    // True means the platform has taken over and the handler will deliver the text, so the data
    // folder is not consulted.
    if (asked)
        return;
    const std::filesystem::path from = scene->GetFiles().InData(ExportFileName);
    if (!engine::Files::Exists(from)) {
        SetStatus("To import, put a progress file at " + from.string() + ".");
        return;
    }
    const core::Result<std::string> text = engine::Files::ReadText(from, services::SaveManager::MaxFileBytes);
    if (!text) {
        SetStatus("This file is too large to be a progress file.");
        return;
    }
    Install(text.Value());
}

void ProgressTransfer::Install(std::string_view text)
{
    services::SaveManager* saves = Saves();
    engine::Scene* scene = GetScene();
    if (saves == nullptr || scene == nullptr)
        return;
    // On a refusal the function returns before saving is held, so the game plays on and saves as
    // before.
    const std::string problem = ProgressBackup::ImportText(text, saves->SaveFilePath());
    if (!problem.empty()) {
        SetStatus(problem);
        return;
    }
    // Has to come before the restart: a save of the state in memory would otherwise overwrite the
    // file just installed.
    saves->HoldSavesUntilRestart();
    if (!scene->GetBackend().Restart())
        SetStatus("Progress imported. Start the game again to play on with it; until then nothing is saved.");
}

}  // namespace game
