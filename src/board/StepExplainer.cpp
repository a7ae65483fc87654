#include "board/StepExplainer.h"

#include "board/PuzzleBoard.h"
#include "board/PuzzleBoardCell.h"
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
    std::optional<StepHelp> help = FindStepHelp(*target->ActivePuzzleData());
    if (!help) {
        return;
    }
    if (help->kind != StepHelp::Kind::NoStep) {
        CurrencyManager* currencies = CurrencyManager::Instance();
        if (currencies == nullptr || !currencies->TrySpend(HintsCurrencyId, 1)) {
            return;
        }
    }
    Show(std::move(*help));
}

void StepExplainer::ShowMessage(const std::string& sentence)
{
    StepHelp message;
    message.sentence = sentence;
    Show(std::move(message));
}

void StepExplainer::Show(StepHelp help)
{
    Dismiss();
    shown = std::move(help);
    Mark(true);
    if (engine::Text* text = bannerText.Get()) {
        text->SetText(shown->sentence);
    }
    services::Announcer::Say(shown->sentence);
    if (engine::SceneObject* object = banner.Get()) {
        object->SetActive(true);
    }
}

void StepExplainer::Dismiss()
{
    if (!shown) {
        return;
    }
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
    for (std::size_t i = 0; i < shown->chain.size(); ++i) {
        if (PuzzleBoardCell* cell = target->Cell(shown->chain[i].row, shown->chain[i].col)) {
            cell->SetStepMark(on ? StepMark::Pattern : StepMark::None);
            cell->SetStepOrder(on ? static_cast<int>(i) + 1 : 0);
        }
    }
}

}  // namespace board
