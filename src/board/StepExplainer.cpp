/*
 * Walks the player through the next solving step on the board. The first request spends a hint and
 * shows where to look, the next shows the pattern, and one more applies the step. `shown` holds
 * the step and `stage` how far it has got; the marks on the cells are derived from them, so they
 * must be cleared while the old step is still held. A board change dismisses the explanation
 * through the listener added in SetBoard.
 */
#include "board/StepExplainer.h"

#include "board/PuzzleBoard.h"
#include "board/PuzzleBoardCell.h"
#include "game/GameManager.h"
#include "puzzle/StepChanges.h"
#include "monetization/CurrencyManager.h"
#include "services/Announcer.h"

namespace board {

using namespace monetization;
using namespace puzzle;

void StepExplainer::SetBoard(PuzzleBoard* value)
{
    board = value;
    if (value == nullptr) {
        return;
    }
    // The listener stays in the board's list, so it holds a Ref and checks it on each call instead
    // of keeping a bare `this`.
    engine::Ref<StepExplainer> self(this);
    value->OnBoardChanged.push_back([self] {
        if (StepExplainer* live = self.Get()) {
            live->Dismiss();
        }
    });
}

void StepExplainer::Explain()
{
    PuzzleBoard* target = board.Get();
    if (target == nullptr || target->ActivePuzzleData() == nullptr) {
        return;
    }
    // The step is searched for again on each request, so the comparison below reflects the board
    // as it is now.
    std::optional<StepHelp> help = FindStepHelp(*target->ActivePuzzleData());
    if (help && shown && IsSameStep(*help, *shown)) {
        // The same step's next stage: paid for already. (Notes the player wrote meanwhile
        // may have made it; then the tap explains what is next instead.)
        if (stage == Stage::WhereToLook) {
            ShowStage(Stage::Pattern);
        } else {
            ApplyShownStep();
        }
        return;
    }
    if (!help) {
        return;
    }
    // Payment comes before anything is replaced: if the hint cannot be spent, the current
    // explanation stays up. A NoStep answer is free.
    if (help->kind != StepHelp::Kind::NoStep) {
        CurrencyManager* currencies = CurrencyManager::Instance();
        if (currencies == nullptr || !currencies->TrySpend(HintsCurrencyId, 1)) {
            return;
        }
    }
    // Only a real step has a first stage; other kinds show their sentence at once. This is worked
    // out before `help` is moved from.
    const Stage first = help->kind == StepHelp::Kind::Step ? Stage::WhereToLook : Stage::Pattern;
    Show(std::move(*help), first);
}

// Only real steps can match, so repeating a request while a message is up does not advance it to a
// next stage.
bool StepExplainer::IsSameStep(const StepHelp& a, const StepHelp& b)
{
    return a.kind == StepHelp::Kind::Step && b.kind == StepHelp::Kind::Step && a.technique == b.technique &&
           a.pattern == b.pattern && a.targets == b.targets;
}

void StepExplainer::ShowMessage(const std::string& sentence)
{
    StepHelp message;
    message.sentence = sentence;
    // Starts at Pattern because that stage displays `sentence`, the one field filled in here.
    Show(std::move(message), Stage::Pattern);
}

void StepExplainer::Show(StepHelp help, Stage first)
{
    // Has to run before `shown` is replaced: afterwards Mark would clear the new step's cells and
    // leave the old tints behind.
    Dismiss();
    shown = std::move(help);
    ShowStage(first);
    if (engine::SceneObject* object = banner.Get()) {
        // While covered, the banner stays hidden, though its text is already set and announced.
        object->SetActive(!covered);
    }
}

void StepExplainer::SetCovered(bool value)
{
    covered = value;
    if (engine::SceneObject* object = banner.Get()) {
        object->SetActive(shown.has_value() && !covered);
    }
}

void StepExplainer::ShowStage(Stage next)
{
    // Clearing covers the cells of both stages, so look cells outside the pattern lose their tint
    // when the stage moves on.
    Mark(false);
    stage = next;
    Mark(true);
    if (engine::Text* text = bannerText.Get()) {
        text->SetText(stage == Stage::WhereToLook ? shown->whereSentence : shown->sentence);
    }
    services::Announcer::Say(stage == Stage::WhereToLook ? shown->whereSentence : shown->sentence);
}

// The move goes through the board, which tells its listeners (this one among them: the
// banner goes as after any move).
void StepExplainer::ApplyShownStep()
{
    PuzzleBoard* target = board.Get();
    puzzle::PuzzleData* puzzle = target != nullptr ? target->ActivePuzzleData() : nullptr;
    if (puzzle == nullptr || !shown) {
        return;
    }
    const game::GameManager* game = game::GameManager::Instance();
    // Without a game manager, the peers' notes are cleared as if the setting were on.
    const bool clearPeerNotes = game == nullptr || game->RemoveNumbersFromNotes();
    std::vector<CellCoord> changed;
    if (ApplyStepChanges(*puzzle, shown->changes, clearPeerNotes, changed)) {
        // The listener may reset `shown` during this call, so the step must not be used after it.
        target->ShowChangedCells(changed);
    } else {
        // Nothing changed, so the board is not asked to repaint and the explanation is closed
        // here.
        Dismiss();
    }
}

void StepExplainer::Dismiss()
{
    if (!shown) {
        return;
    }
    // Mark needs `shown` to know which cells to clear, so the reset follows it.
    Mark(false);
    shown.reset();
    if (engine::SceneObject* object = banner.Get()) {
        object->SetActive(false);
    }
}

// The pattern's tint wins over the house's where a cell is in both.
void StepExplainer::Mark(bool on)
{
    PuzzleBoard* target = board.Get();
    if (target == nullptr || !shown) {
        return;
    }
    using StepMark = PuzzleBoardCell::StepMark;
    if (on && stage == Stage::WhereToLook) {
        for (const CellCoord& coord : shown->lookCells) {
            if (PuzzleBoardCell* cell = target->Cell(coord.row, coord.col)) {
                cell->SetStepMark(StepMark::House);
            }
        }
        return;
    }
    // Look cells are cleared even when marking, and first, so that the passes below can tint those
    // that also belong to the step.
    for (const CellCoord& coord : shown->lookCells) {
        if (PuzzleBoardCell* cell = target->Cell(coord.row, coord.col)) {
            cell->SetStepMark(StepMark::None);
        }
    }
    for (const CellCoord& coord : shown->houseCells) {
        if (PuzzleBoardCell* cell = target->Cell(coord.row, coord.col)) {
            cell->SetStepMark(on ? StepMark::House : StepMark::None);
        }
    }
    for (const CellCoord& coord : shown->pattern) {
        if (PuzzleBoardCell* cell = target->Cell(coord.row, coord.col)) {
            cell->SetStepMark(on ? StepMark::Pattern : StepMark::None);
        }
    }
    for (const CellCoord& coord : shown->targets) {
        if (PuzzleBoardCell* cell = target->Cell(coord.row, coord.col)) {
            cell->SetStepTarget(on);
        }
    }
    // Runs after the pattern pass, so a cell in both lists ends up in the second colour.
    for (const CellCoord& coord : shown->patternAlt) {
        if (PuzzleBoardCell* cell = target->Cell(coord.row, coord.col)) {
            cell->SetStepMark(on ? StepMark::PatternAlt : StepMark::None);
        }
    }
    // The last pass, so chain cells take the pattern tint whatever came before. A chain of three
    // is numbered 1, 2, 3; when clearing, order 0 hides the number.
    for (std::size_t i = 0; i < shown->chain.size(); ++i) {
        if (PuzzleBoardCell* cell = target->Cell(shown->chain[i].row, shown->chain[i].col)) {
            cell->SetStepMark(on ? StepMark::Pattern : StepMark::None);
            cell->SetStepOrder(on ? static_cast<int>(i) + 1 : 0);
        }
    }
}

}  // namespace board
