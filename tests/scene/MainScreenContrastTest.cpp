/*
 * Switches one running game through its themes and measures the colours its labels then hold
 * against the theme's background colour; Linear feeds Luminance, which feeds Contrast.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "GameSession.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "services/ThemeManager.h"
#include "support/TempFolder.h"

using services::ThemeManager;

namespace {

// Undoes the sRGB curve of a channel in 0..1, since the luminance weights hold only for linear
// light.
double Linear(float channel)
{
    return channel <= 0.03928f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(engine::Color c)
{
    // The weights add up to 1, so white gives 1 and black 0.
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

double Contrast(engine::Color a, engine::Color b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The lighter colour goes on top, so argument order doesn't matter: black and white give 1.05
    // / 0.05 = 21, equal colours 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

// The main screen's small grey texts stay readable (WCAG AA, 4.5:1) on the screen's
// background in every theme.
TEST(MainScreenContrast, TheSubtitleAndTheNewGameCaptionReachFourAndAHalfToOne)
{
    testsupport::TempFolder folder;
    scenetest::GameSession game(folder.Path());
    ThemeManager& themes = *ThemeManager::Instance();
    for (int index = 0; index < static_cast<int>(themes.Themes().size()); ++index) {
        themes.SetActiveTheme(index);
        // Any recolouring done during a step is in place before the labels are read.
        game.Step();
        engine::Color background;
        ASSERT_TRUE(themes.GetItemColor("background", background));
        for (const char* path : {"Canvas/screens/main/subtitle", "Canvas/screens/main/new_game"}) {
            SCOPED_TRACE(themes.Themes()[static_cast<std::size_t>(index)].name + " " + path);
            const engine::Color text = game.At(path).GetComponent<engine::Text>()->GetColor();
            EXPECT_GE(Contrast(text, background), 4.5);
        }
    }
}
