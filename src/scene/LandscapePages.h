#pragma once

namespace board {
class BoardLayout;
}
namespace engine {
class SceneObject;
}

namespace scene {

// The pages' arrangements for a landscape canvas (1920×1080 units or wider), given to each
// page's engine::LandscapeLayout over the portrait page its template built. The objects keep
// their names and their portrait rects; only the landscape set is described here. Every
// arrangement keeps the top-left corner clear for the top bar's back button.
namespace LandscapePages {

// Title, subtitle, the continue card (or the mark) and the footer buttons on the left; the
// caption and the list of groups, the daily card and "Enter a puzzle" on the right.
void ArrangeMainPage(engine::SceneObject& page);
// The centre of the main page's left column (its title), from the page's centre.
float MainTitleX();
// The top bar's items (difficulty, clock, pause, settings) in a column at the left under
// the back button; the board, with its rows beside the grid, in the rest of the height.
void ArrangeGamePage(engine::SceneObject& page, board::BoardLayout& board);
// The statistics rows in two columns.
void ArrangeStatsPage(engine::SceneObject& page);
// The month, streak and play button on the left; the calendar beside them.
void ArrangeDailyPage(engine::SceneObject& page);
// The keys, tools, status and action on the left; the board beside them, full height.
void ArrangeEntryPage(engine::SceneObject& page);

}  // namespace LandscapePages

}  // namespace scene
