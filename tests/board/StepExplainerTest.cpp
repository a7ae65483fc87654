/*
 * Plays positions on the board fixture and checks what the explain button shows, charges and
 * changes. A table gives, for each solving technique, a position with the sentence and cells
 * expected; helpers turn a row of it into puzzle text, pencil its notes and read the marks back
 * from the cell views. For an ordinary step the button moves through three taps: where to look,
 * the whole step, then applying it, with one hint taken at the first. The remaining tests cover a
 * wrong number, an empty hint balance, a position with no step, and what keeps or removes an
 * explanation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BoardGame.h"
#include "BoardScene.h"
#include "board/PuzzleBoard.h"
#include "board/PuzzleBoardCell.h"
#include "board/StepExplainer.h"
#include "creator/StepStages.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "game/GameManager.h"
#include "services/ThemeManager.h"

using namespace board;
using namespace creator;
using namespace puzzle;

// "Explain the next step" through the board's real components: the explain button, the
// difficulty rater behind it, the marks on the cells, the banner and the hint it costs.
namespace {

using boardtest::Game;
using boardtest::PuzzleText;
using boardtest::SceneOptions;
using boardtest::SolutionNumber;

// Row and col count from zero. Each character of digits is one candidate, so "45" pencils in 4 and
// 5.
struct Note {
    int row;
    int col;
    const char* digits;
};

// A 9×9 position: the solution and the numbers shown ('.' blank) as 81 digits row by row,
// and the notes of the cells whose candidates earlier steps narrowed; then the step the
// explanation must name: its technique, the cells of its pattern, the cells it changes and
// its sentence.
struct TechniqueCase {
    Technique technique;
    // Both strings must be 81 characters long, because TextOf reads them by index without looking
    // at their length.
    const char* solution;
    // TextOf compares these characters with '.' and takes the digit itself from solution, so a
    // shown digit has to agree with the solution at its place to describe the position truthfully.
    const char* shown;
    // Needed where the shown numbers alone allow more than the position does. In the naked quad
    // case they leave row 2, column 8 with 1, 2 and 6, and its note "12" drops the 6. Without such
    // notes a step that earlier eliminations had already dealt with could come up first.
    std::vector<Note> notes;
    // Cells count from zero while the sentences count from one, so {8, 5} is "row 9, column 6".
    // The order is free here, but a cell must not be listed twice, since the length is compared
    // with the explained chain's.
    std::vector<CellCoord> pattern;
    // May be listed in any order, since the test sorts them, but each cell once. Hidden subsets
    // and the singles have the same cells as pattern and targets, because the step changes the
    // very cells that form it.
    std::vector<CellCoord> targets;
    // Compared whole with the banner after the second tap, so a change to the wording has to be
    // made here too. The first case can be worked by hand: the row of (8, 5) holds 4, 5, 6, 7 and
    // 9, its column 2, 3 and 6, and its box also 1, which leaves 8.
    const char* sentence;
};

// One position per technique, each from a made puzzle solved step by step up to the first
// step of that technique (so nothing simpler applies there). Each is explained in both of the
// fixture's themes: the marks take the active theme's colours.
const std::vector<TechniqueCase> TechniqueCases = {
    {Technique::NakedSingle,
     "847362951321597468659481327475619832213845796968273514182954673794136285536728149",
     "84.3.2.............5.....27.7..1..3.2...4.........351....9..6.....1.6..55.67...49",
     {},
     {{8, 5}},
     {{8, 5}},
     "Naked single: row 9, column 6 can only take 8."},
    {Technique::HiddenSingle,
     "847362951321597468659481327475619832213845796968273514182954673794136285536728149",
     "84.3.2.............5.....27.7..1..3.2...4.........351....9..6.....1.6..55.67.8.49",
     {},
     {{6, 5}},
     {{6, 5}},
     "Hidden single: in box 8, only this cell can take 4."},
    {Technique::Pointing,
     "847362951321597468659481327475619832213845796968273514182954673794136285536728149",
     "8473.2.5....5.7....5.4.1.27.7..1..3.2...4........7351....9546.....1.6..55.67.8.49",
     {},
     {{1, 0}, {1, 1}, {1, 2}},
     {{1, 6}, {1, 8}},
     "Pointing: in box 1, 1 fits only in row 2, so 1 goes from the rest of row 2."},
    {Technique::BoxLine,
     "296813547174925683853746192731692458649358271582471369968234715425187936317569824",
     "...8...4.1..9...83..3..6..2.3169....6.......15.24.1.6.96....71......7.3.3....9..4",
     {},
     {{6, 3}, {6, 4}, {6, 5}},
     {{7, 3}, {7, 4}, {8, 3}, {8, 4}},
     "Box-line: in row 7, 2 fits only in box 8, so 2 goes from the rest of box 8."},
    {Technique::NakedPair,
     "856429731791635842432178569249851376163794258578263914987346125314582697625917483",
     "8564..731791635842432178...249.5..7.16.7.4...57......4.87.4..2.3.458...7..5..7483",
     {},
     {{0, 4}, {4, 4}},
     {{5, 4}, {8, 4}},
     "Naked pair: in column 5, two cells can only take 2 and 9, so 2 and 9 go from the other cells of column 5."},
    {Technique::HiddenPair,
     "486371952512869734793245168354987621967123845821654379249738516135496287678512493",
     "4.63.195.5..8.9.3..9...5..............7..3..5.2..5...9....3.516....962876..5..493",
     {},
     {{2, 0}, {6, 0}},
     {{2, 0}, {6, 0}},
     "Hidden pair: in column 1, 2 and 7 fit only in two cells, so those cells keep only 2 and 7."},
    {Technique::NakedTriple,
     "527314896391768452864925173142679385659483721738251964983546217475192638216837549",
     "..7.148.6...76845.864.2517.14.6793..6.94.37..73.2.19649.35462.7.7..926....6.375..",
     {},
     {{3, 7}, {4, 7}, {6, 7}},
     {{0, 7}, {7, 7}, {8, 7}},
     "Naked triple: in column 8, three cells can only take 1, 2 and 8, so 1, 2 and 8 go from the other cells of column 8."},
    {Technique::HiddenTriple,
     "146792853973854612285316974864573291397241586521689437612935748458127369739468125",
     "..6.92853..3..46122.53..974..4...29...7.4.58.5.16.9437..293.748..8...369.394..125",
     {},
     {{1, 0}, {3, 0}, {4, 0}},
     {{1, 0}, {3, 0}, {4, 0}},
     "Hidden triple: in column 1, 3, 8 and 9 fit only in three cells, so those cells keep only 3, 8 and 9."},
    {Technique::NakedQuad,
     "268731945714589326395642817632915478479368152581427693857193264126874539943256781",
     "..87.1.....458.3...9564......2915.7...93681.2.8142769...71....4..68.45...432....1",
     {{0, 7, "45"}, {1, 7, "12"}, {7, 8, "79"}},
     {{1, 7}, {2, 6}, {2, 7}, {2, 8}},
     {{0, 6}, {1, 8}},
     "Naked quad: in box 3, four cells can only take 1, 2, 7 and 8, so 1, 2, 7 and 8 go from the other cells of box 3."},
    {Technique::HiddenQuad,
     "826374519537198624914256387698742135341569278752813946475921863289637451163485792",
     "..63..5.....1.86.49....63.7.9.74.....4..6927.....1.94..7...1...2.963......3..5...",
     {{0, 5, "47"},
      {2, 3, "24"},
      {5, 3, "58"},
      {6, 3, "249"},
      {6, 4, "28"},
      {7, 6, "47"},
      {8, 3, "249"},
      {8, 4, "278"}},
     {{6, 7}, {6, 8}, {8, 7}, {8, 8}},
     {{6, 7}, {6, 8}, {8, 7}, {8, 8}},
     "Hidden quad: in box 9, 2, 3, 6 and 9 fit only in four cells, so those cells keep only 2, 3, 6 and 9."},
    {Technique::XWing,
     "847362951321597468659481327475619832213845796968273514182954673794136285536728149",
     "847362951...5.746.65.4.1.27475.19.3.2...4579.968273514.8.95467.7941.6.855.67.8149",
     {},
     {{1, 0}, {6, 0}, {1, 8}, {6, 8}},
     {{1, 1}, {1, 2}, {6, 2}},
     "X-Wing: in columns 1 and 9, 3 fits only in rows 2 and 7, so 3 goes from the rest of those rows."},
    {Technique::Swordfish,
     "364781925827695314915243786582319647473526891196478253751932468639854172248167539",
     ".......2..2....3...1.2..78.58231964747.5268...9...82..7..9324.8.3.854.7..4816753.",
     {},
     {{2, 0}, {2, 2}, {2, 8}, {5, 0}, {5, 2}, {7, 0}, {7, 2}, {7, 8}},
     {{0, 0}, {0, 2}, {0, 8}, {1, 0}, {1, 2}, {1, 8}, {6, 2}},
     "Swordfish: in rows 3, 6 and 8, 6 fits only in columns 1, 3 and 9, so 6 goes from the rest of those columns."},
    {Technique::Jellyfish,
     "419826753327951468658743129983264517261375894574198236146537982795682341832419675",
     "4..8267.3327..14686..74312...3264...26.37...4.741.8236146.37.8279568234183241.6..",
     {{3, 1, "18"}, {4, 2, "18"}, {4, 6, "89"}},
     {{0, 1}, {0, 7}, {2, 1}, {2, 8}, {4, 5}, {4, 7}, {8, 5}, {8, 7}, {8, 8}},
     {{3, 7}, {3, 8}},
     "Jellyfish: in rows 1, 3, 5 and 9, 5 fits only in columns 2, 6, 8 and 9, so 5 goes from the rest of those columns."},
    {Technique::XYWing,
     "296813547174925683853746192731692458649358271582471369968234715425187936317569824",
     "2..8...4717.92..838.37.6.927316924586..3582715824713699682..715425187936317569824",
     {},
     {{1, 2}, {1, 6}, {2, 1}},
     {{2, 6}},
     "XY-Wing: whatever row 2, column 3 takes, either row 2, column 7 or row 3, column 2 is 5, so 5 goes from every cell that sees both."},
    {Technique::XYZWing,
     "392687154685914327714253869453761298279548631168392475921435786547826913836179542",
     "392687154......32771.2.3869.53...2982795.8.311.8392.7592..3..865...2.913.3.....42",
     {},
     {{7, 1}, {7, 5}, {8, 0}},
     {{7, 2}},
     "XYZ-Wing: one of row 8, column 2; row 8, column 6 or row 9, column 1 is 6, so 6 goes from every cell that sees all three."},
    {Technique::WWing,
     "247896531968153472513274869394785126651942387782361954136529748829437615475618293",
     ".4789653.968.5347.5.3.7...9.947.5....519.....78.3..954.3.5.9...8.9.37..5.756..293",
     {{2, 6, "68"},
      {2, 7, "68"},
      {3, 4, "268"},
      {3, 6, "138"},
      {3, 7, "128"},
      {3, 8, "68"},
      {4, 6, "378"},
      {4, 7, "28"},
      {4, 8, "678"},
      {6, 4, "124"},
      {6, 6, "178"},
      {6, 7, "148"},
      {6, 8, "78"}},
     {{1, 3}, {7, 3}, {7, 1}, {2, 1}},
     {{2, 3}, {2, 5}},
     "W-Wing: row 2, column 4 and row 3, column 2 can only take 1 and 2, and in row 8, 2 fits only in two cells, one seeing each of them; so one of them is 1, and 1 goes from every cell that sees both."},
    {Technique::Skyscraper,
     "569213847274985316381674259647152983915837462832496571796528134428361795153749628",
     ".69..3847.7.9..31638.67.2596471..98.9.5..746.8..496.7.796.2..34..8.6.79....7.9628",
     {{3, 8, "23"}, {7, 0, "124"}, {8, 0, "14"}},
     {{2, 2}, {2, 5}, {7, 5}, {7, 0}},
     {{8, 2}, {1, 0}},
     "Skyscraper: in row 3 and in row 8, 4 fits only in two cells; one of each pair lies in column 6, and only one of those can be 4, so row 3, column 3 or row 8, column 1 is 4, and 4 goes from every cell that sees both."},
    {Technique::TwoStringKite,
     "569213847274985316381674259647152983915837462832496571796528134428361795153749628",
     ".69..3847.7.9..31638.67.2596471..98.9.5..746.8..496.7.796.2..34..8.6.79....7.9628",
     {{1, 0, "25"}, {3, 8, "23"}, {7, 0, "124"}, {8, 0, "14"}, {8, 2, "13"}},
     {{2, 2}, {2, 5}, {0, 4}, {8, 4}},
     {{8, 2}},
     "2-String Kite: in row 3 and in column 5, 1 fits only in two cells; one of each pair lies in box 2, and only one of those can be 1, so row 3, column 3 or row 9, column 5 is 1, and 1 goes from every cell that sees both."},
    {Technique::TurbotFish,
     "674315829852769314139248567925486173781932456463157298398621745516874932247593681",
     "..4..58298.2..93.4...248.67.2.4...7..819.24..4.3.5.2....862..4..1...4..224.59..8.",
     {{0, 0, "167"},
      {0, 1, "67"},
      {3, 4, "18"},
      {3, 5, "36"},
      {4, 4, "37"},
      {4, 8, "56"},
      {5, 3, "18"},
      {5, 5, "67"},
      {6, 0, "359"},
      {6, 1, "359"},
      {6, 5, "17"},
      {6, 8, "15"},
      {7, 0, "569"}},
     {{1, 7}, {5, 7}, {5, 3}, {3, 4}},
     {{1, 4}},
     "Turbot Fish: in column 8 and in box 5, 1 fits only in two cells; one of each pair lies in row 6, and only one of those can be 1, so row 2, column 8 or row 4, column 5 is 1, and 1 goes from every cell that sees both."},
    {Technique::XChain,
     "398621745627594318451837926219765834746389251583142679964213587872456193135978462",
     ".9.62174562....3...5.....262.9....34..63892515....2.7.96.2..5.7..2.56.93..597.462",
     {{1, 2, "147"},
      {2, 0, "14"},
      {2, 2, "147"},
      {3, 1, "18"},
      {3, 3, "57"},
      {5, 1, "138"},
      {5, 2, "138"},
      {6, 2, "348"},
      {7, 0, "478"},
      {7, 1, "47"}},
     {{3, 1}, {3, 4}, {6, 4}, {6, 7}, {1, 7}, {1, 2}},
     {{5, 2}},
     "X-chain: along a chain of 6 cells from row 4, column 2 to row 2, column 3, linked in turn by 1's only two places in a house and by cells that see each other, one end is 1, so 1 goes from every cell that sees both ends."},
    {Technique::SimpleColouring,
     "295463187731598624846127395689342751573619842124785963967251438358974216412836579",
     "..5.631877......24.......9.6.9.4.7.1.73619..21.4...96..67..1...3.8.74216412.36.79",
     {{0, 1, "49"},
      {0, 3, "24"},
      {1, 1, "38"},
      {2, 1, "348"},
      {2, 3, "1247"},
      {2, 5, "257"},
      {4, 6, "48"},
      {5, 3, "2357"},
      {5, 8, "38"},
      {6, 7, "34"}},
     {{3, 7}, {4, 7}, {4, 0}, {6, 0}, {7, 1}, {7, 3}},
     {{3, 3}},
     "Simple colouring: the cells where 5 has only two places in a house form a chain of 6 cells, 5 in every other one; a cell that sees both sets cannot be 5."},
    {Technique::XYChain,
     "637821495894756312512349876925487163176935284483162759249618537361574928758293641",
     "6378..49.894..6..2512.498...25487..3.76...28448....7..24..185...615.4.28.58..3.4.",
     {{1, 4, "57"}, {4, 3, "19"}, {5, 3, "1269"}, {5, 4, "2369"}, {5, 5, "12"}, {5, 7, "15"}, {5, 8, "159"}},
     {{0, 8}, {1, 6}, {7, 6}, {7, 4}, {1, 4}},
     {{0, 4}, {0, 5}, {1, 7}},
     "XY-chain: along a chain of 5 two-candidate cells from row 1, column 9 to row 2, column 5, one end is 5, so 5 goes from every cell that sees both ends."},
};

// Builds the puzzle text the fixture loads: a header, then one entry per cell holding its solution
// digit less one, with a "t" in front when the cell is given. The first case starts with solution
// 8473 and shows 84.3, which gives "1,3,3,t7,t3,6,t2".
std::string TextOf(const char* solution, const char* shown)
{
    std::string text = "1,3,3";
    for (int i = 0; i < 81; ++i) {
        text += shown[i] == '.' ? "," : ",t";
        text += std::to_string(solution[i] - '1');
    }
    return text;
}

// Enters the notes as a player would, by selecting a cell and setting numbers in notes mode.
// ToggleNotes is a switch, so notes mode must be off on entry; the second call for each cell turns
// it off again, which also leaves the next cell ready.
void WriteNotes(Game& g, const std::vector<Note>& notes)
{
    for (const Note& note : notes) {
        g.scene.Select(note.row, note.col);
        g.board().ToggleNotes();
        for (const char* digit = note.digits; *digit != '\0'; ++digit) {
            g.board().SetNumber(*digit - '0');
        }
        g.board().ToggleNotes();
    }
}

StepExplainer& Explainer(Game& g)
{
    return *g.scene.view.explainer;
}

// Goes through the button and not the explainer, so the same call shows, completes or applies an
// explanation depending on how far the previous taps got.
void TapExplain(Game& g)
{
    g.scene.world.Tap(g.scene.view.explainButton->Owner());
}

// Vectors compare equal only in the same order, so expected cells are put in row order first, the
// order in which MarkedCells collects. The skyscraper targets (8, 2), (1, 0) become (1, 0), (8,
// 2).
std::vector<CellCoord> Sorted(std::vector<CellCoord> cells)
{
    std::sort(cells.begin(), cells.end(),
              [](CellCoord a, CellCoord b) { return a.row != b.row ? a.row < b.row : a.col < b.col; });
    return cells;
}

// Scans the whole board, so a comparison with its result also catches marks on cells that should
// have none. Rows are walked from the top and columns from the left, which makes the result sorted
// and free of duplicates.
std::vector<CellCoord> MarkedCells(Game& g, bool (*marked)(const PuzzleBoardCell&))
{
    std::vector<CellCoord> cells;
    for (int row = 0; row < g.puzzle().boardSize(); ++row) {
        for (int col = 0; col < g.puzzle().boardSize(); ++col) {
            if (marked(g.scene.CellAt(row, col))) {
                cells.push_back({row, col});
            }
        }
    }
    return cells;
}

// Asks whether the frame is active together with all its parents, so a frame under a hidden parent
// does not count as a mark. IsTinted reads the tint the same way.
bool IsTarget(const PuzzleBoardCell& cell)
{
    return cell.GetViews().stepFrame->Owner().ActiveInHierarchy();
}

bool IsTinted(const PuzzleBoardCell& cell)
{
    return cell.GetViews().stepTint->Owner().ActiveInHierarchy();
}

std::string BannerText(Game& g)
{
    return Explainer(g).bannerText->GetText();
}

bool BannerShown(Game& g)
{
    return Explainer(g).banner->ActiveInHierarchy();
}

TEST(ExplainNextStep, EachTechniqueIsNamedWithItsCellsAndCostsOneHint)
{
    // Stops the test when a technique has no case, or when cases outnumber techniques, so adding a
    // technique means adding a position for it.
    ASSERT_EQ(TechniqueCases.size(), static_cast<std::size_t>(TechniqueCount));
    for (const TechniqueCase& c : TechniqueCases) {
        for (const int theme : {0, 1}) {
            SCOPED_TRACE(std::string(TechniqueName(c.technique)) + ", theme " + std::to_string(theme));
            // A new game for each case and theme, so hints, notes and undo steps left by one run
            // cannot reach the next.
            Game g({TextOf(c.solution, c.shown)});
            g.scene.themes->SetActiveTheme(theme);
            WriteNotes(g, c.notes);
            // Read after the notes are in place and before the first tap; the later hint checks
            // all compare with this number.
            const int hints = g.Hints();
            TapExplain(g);

            const std::optional<StepHelp>& help = Explainer(g).ShownHelp();
            ASSERT_TRUE(help.has_value());
            EXPECT_EQ(help->kind, StepHelp::Kind::Step);
            EXPECT_EQ(help->technique, c.technique);
            EXPECT_TRUE(BannerShown(g));
            EXPECT_EQ(g.Hints(), hints - 1);
            // First only where to look: the technique and one house, no pattern, no targets.
            const std::string name(TechniqueName(c.technique));
            // A search backwards from position 0 can match nowhere but at the start, so a result
            // of 0 means that the banner begins with this text.
            EXPECT_EQ(BannerText(g).rfind(name + ": look at ", 0), 0u) << BannerText(g);
            EXPECT_EQ(MarkedCells(g, IsTinted), Sorted(help->lookCells));
            // One house of a 9×9 board has nine cells, so this rules out an answer that points at
            // two houses or at part of one.
            EXPECT_EQ(help->lookCells.size(), 9u);
            EXPECT_TRUE(MarkedCells(g, IsTarget).empty());

            // The second tap, for no second hint: the whole step.
            TapExplain(g);
            // Still one less than at the start: the hint was taken by the first tap, and neither
            // this tap nor the third may take another.
            EXPECT_EQ(g.Hints(), hints - 1);
            EXPECT_EQ(BannerText(g), c.sentence);
            // The cells it changes wear the frame; the pattern and its houses are tinted, the
            // pattern in its own colour (a colouring in two).
            EXPECT_EQ(MarkedCells(g, IsTarget), Sorted(c.targets));
            for (const CellCoord& cell : c.targets) {
                EXPECT_EQ(g.scene.CellAt(cell.row, cell.col).GetViews().stepFrame->OutlineColor(),
                          g.scene.ItemColor("step_target"));
            }
            // Collects the different colours found on the pattern, each once. Two cells in the
            // same colour add one entry, so the size at the end tells how many colours were used.
            std::vector<engine::Color> patternColours;
            for (const CellCoord& cell : c.pattern) {
                const PuzzleBoardCell& view = g.scene.CellAt(cell.row, cell.col);
                EXPECT_TRUE(IsTinted(view)) << cell.row << "," << cell.col;
                const engine::Color colour = view.GetViews().stepTint->GetColor();
                // Either colour is accepted for a single cell; the count after the loop is what
                // demands that a colouring uses both and every other technique just one.
                EXPECT_TRUE(colour == g.scene.ItemColor("step_pattern") ||
                            colour == g.scene.ItemColor("step_pattern_alt"));
                if (std::find(patternColours.begin(), patternColours.end(), colour) == patternColours.end())
                    patternColours.push_back(colour);
            }
            EXPECT_EQ(patternColours.size(), c.technique == Technique::SimpleColouring ? 2u : 1u);
            // A chain's cells carry their places along it.
            if (PatternIsChain(LogicStep{c.technique, {}, {}, {}, {}, {}})) {
                // The explanation must list as many chain cells as the case has in its pattern, so
                // that no cell is left without a place. Whether a pattern is a chain is asked with
                // a step that has nothing but its technique filled in.
                EXPECT_EQ(help->chain.size(), c.pattern.size());
            }
            const std::vector<CellCoord> tinted = MarkedCells(g, IsTinted);
            // The expected tint is the union of the house cells and the pattern. A pattern cell
            // usually lies in one of those houses and would appear twice, and std::unique removes
            // just neighbouring repeats, which is why the list is sorted before it.
            std::vector<CellCoord> expectedTint = help->houseCells;
            expectedTint.insert(expectedTint.end(), c.pattern.begin(), c.pattern.end());
            expectedTint = Sorted(expectedTint);
            expectedTint.erase(std::unique(expectedTint.begin(), expectedTint.end()), expectedTint.end());
            EXPECT_EQ(tinted, expectedTint);
            // The comparison above would also hold if no houses were reported and the pattern
            // alone were tinted; this check excludes that.
            EXPECT_FALSE(help->houseCells.empty());
            for (const CellCoord& cell : help->houseCells) {
                // Pattern cells are skipped because their own colour takes precedence over the
                // house colour where the two overlap.
                if (std::find(c.pattern.begin(), c.pattern.end(), cell) == c.pattern.end()) {
                    EXPECT_EQ(g.scene.CellAt(cell.row, cell.col).GetViews().stepTint->GetColor(),
                              g.scene.ItemColor("step_house"));
                }
            }

            // The third applies it as one undo step: every target changed, the banner gone.
            const StepHelp applied = *help;
            // Pencilling the case's notes may already have added steps, so the test looks at the
            // growth of the stack and not at its size.
            const std::size_t moves = g.puzzle().undoStack().size();
            TapExplain(g);
            EXPECT_EQ(g.Hints(), hints - 1);
            EXPECT_FALSE(BannerShown(g));
            // One step more even where several cells change, as in the box-line case with its four
            // targets, so a single undo takes the whole explanation back.
            EXPECT_EQ(g.puzzle().undoStack().size(), moves + 1);
            for (const puzzle::StepChanges::Number& placement : applied.changes.placements) {
                EXPECT_EQ(g.puzzle().GetNumber(placement.cell.row, placement.cell.col), placement.number);
            }
            for (const puzzle::StepChanges::Number& elimination : applied.changes.eliminations) {
                const std::vector<int> notes = g.puzzle().GetNotes(elimination.cell.row, elimination.cell.col);
                // A cell without notes would pass the next check without anything having been
                // written. Applying an elimination must therefore leave the remaining candidates
                // pencilled in, also in cells that had no notes before.
                EXPECT_FALSE(notes.empty());
                EXPECT_EQ(std::find(notes.begin(), notes.end(), elimination.number), notes.end());
            }
        }
    }
}

TEST(ExplainNextStep, AWrongNumberComesFirstAndIsPointedAt)
{
    // Two blanks; the first gets a wrong number, with mistakes hidden.
    SceneOptions options;
    // With mistakes hidden the player has no sign of the error on the board, so the explanation is
    // what reveals it.
    options.mistakes = false;
    Game g({PuzzleText(3, 3, {{2, 3}, {5, 7}})}, options);
    g.scene.Select(5, 7);
    // The solution has 6 at (5, 7), so this is 7, the number already given next to it at (5, 8).
    // The expected sentence ends "then row 6 has two 7s."
    const int wrong = SolutionNumber(3, 3, 5, 7) % 9 + 1;
    g.board().SetNumber(wrong);
    // Moves the selection off the wrong cell, so the explainer has to find it without help from
    // where the player is.
    g.scene.Select(0, 0);
    const int hints = g.Hints();
    TapExplain(g);
    const std::optional<StepHelp>& help = Explainer(g).ShownHelp();
    ASSERT_TRUE(help.has_value());
    EXPECT_EQ(help->kind, StepHelp::Kind::WrongNumber);
    // Named, then shown wrong: the row already holds that number (the last blank's).
    EXPECT_EQ(BannerText(g), "Wrong number: the " + std::to_string(wrong) +
                                 " in row 6, column 8 does not belong there. If row 6, column 8 is " +
                                 std::to_string(wrong) + ", then row 6 has two " + std::to_string(wrong) + "s.");
    EXPECT_EQ(MarkedCells(g, IsTarget), std::vector<CellCoord>({{5, 7}}));
    // The frame goes to the wrong cell alone, while the tint covers both 7s of the row. All of it
    // appears on the first tap, with no stage that merely says where to look.
    EXPECT_EQ(MarkedCells(g, IsTinted), std::vector<CellCoord>({{5, 7}, {5, 8}}));
    EXPECT_EQ(g.Hints(), hints - 1);

    // Fixing it takes the explanation away; the next one is a step again.
    g.scene.Select(5, 7);
    // Writes the right number over the wrong one without clearing the cell first; that change by
    // itself must remove the banner and the marks.
    g.board().SetNumber(SolutionNumber(3, 3, 5, 7));
    EXPECT_FALSE(BannerShown(g));
    EXPECT_TRUE(MarkedCells(g, IsTarget).empty());
    // Two taps, because the first names a house and frames nothing, and the check on the framed
    // cell needs the full step. With (2, 3) as the last blank, a naked single is what remains.
    TapExplain(g);
    TapExplain(g);
    ASSERT_TRUE(Explainer(g).ShownHelp().has_value());
    EXPECT_EQ(Explainer(g).ShownHelp()->technique, Technique::NakedSingle);
    EXPECT_EQ(MarkedCells(g, IsTarget), std::vector<CellCoord>({{2, 3}}));
}

TEST(ExplainNextStep, WithoutHintsTheNotEnoughPopupOpensAndNothingIsShown)
{
    SceneOptions options;
    // With a balance of zero the first tap cannot be paid for: the popup opens once, no
    // explanation is stored or shown, and the balance stays at zero.
    options.startingHints = 0;
    Game g({PuzzleText(3, 3, {{2, 3}})}, options);
    TapExplain(g);
    EXPECT_EQ(g.scene.notEnoughPopup->openings, 1);
    EXPECT_FALSE(Explainer(g).ShownHelp().has_value());
    EXPECT_FALSE(BannerShown(g));
    EXPECT_TRUE(MarkedCells(g, IsTarget).empty());
    EXPECT_EQ(g.Hints(), 0);
}

TEST(ExplainNextStep, APositionWithoutAStepSaysSoForFree)
{
    // A blank 4×4 board: every cell takes every number, no technique gets anywhere.
    Game g({PuzzleText(2, 2, boardtest::AllCells(2, 2))});
    const int hints = g.Hints();
    TapExplain(g);
    ASSERT_TRUE(Explainer(g).ShownHelp().has_value());
    // The absence of a step is still an answer with a banner of its own, unlike the refusal for
    // lack of hints, where nothing is shown. It leaves the balance as it was.
    EXPECT_EQ(Explainer(g).ShownHelp()->kind, StepHelp::Kind::NoStep);
    EXPECT_TRUE(BannerShown(g));
    EXPECT_EQ(g.Hints(), hints);
}

// The explanation stays while the player works an elimination into the notes, and that
// elimination is then not explained again; a placed number, a tap on the banner or a
// rebuild take it away.
TEST(ExplainNextStep, NotesKeepItAndTheNextExplanationStartsFromThem)
{
    // Looked up by technique and not by index, so the table may be reordered; the Pointing case
    // has to stay in it, as the result is used directly.
    const TechniqueCase& pointing =
        *std::find_if(TechniqueCases.begin(), TechniqueCases.end(),
                      [](const TechniqueCase& c) { return c.technique == Technique::Pointing; });
    Game g({TextOf(pointing.solution, pointing.shown)});
    TapExplain(g);
    ASSERT_EQ(Explainer(g).ShownHelp()->technique, Technique::Pointing);
    // Pencil every target cell with all it can take but the 1 the step removes.
    for (const CellCoord& cell : pointing.targets) {
        // The targets are (1, 6) and (1, 8). Offering the digits 2 to 9 leaves 1 as the one that
        // is not pencilled, which is just what the step removes. The banner is checked after each
        // cell, because it must survive every round of notes.
        g.scene.Select(cell.row, cell.col);
        g.board().ToggleNotes();
        for (int digit = 2; digit <= 9; ++digit) {
            g.board().SetNumber(digit);
        }
        g.board().ToggleNotes();
        EXPECT_TRUE(BannerShown(g));
    }
    // With 1 gone from the notes of both targets, the same pointing step would change nothing any
    // more, so this tap must not frame that pair of cells again.
    TapExplain(g);
    ASSERT_TRUE(Explainer(g).ShownHelp().has_value());
    EXPECT_NE(MarkedCells(g, IsTarget), Sorted(pointing.targets));

    // A tap on the banner closes the explanation and has to clear the frames and tints on the
    // cells along with it.
    g.scene.world.Tap(*Explainer(g).banner.Get());
    EXPECT_FALSE(BannerShown(g));
    EXPECT_TRUE(MarkedCells(g, IsTarget).empty());
    EXPECT_TRUE(MarkedCells(g, IsTinted).empty());
    TapExplain(g);
    EXPECT_TRUE(BannerShown(g));
    // Changing this setting rebuilds the board, and the rebuilt cells must not carry over the
    // marks or the banner opened just before.
    g.scene.game->SetGameSetting("mistakes", false);
    EXPECT_FALSE(BannerShown(g));
    EXPECT_TRUE(MarkedCells(g, IsTinted).empty());
}

}  // namespace
