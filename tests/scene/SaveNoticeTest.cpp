#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameSession.h"
#include "engine/CanvasGroup.h"
#include "engine/SceneObject.h"
#include "support/TempFolder.h"
#include "ui/SaveProblemNotice.h"

using namespace ui;

using namespace services;

// The player hears about save problems in the game, not only in the log: a short notice per
// kind of problem, that goes away by itself.
namespace {

using scenetest::GameSession;
using services::SaveProblem;
using ui::SaveProblemNotice;

const std::string kNotice = "Canvas/save_notice";

float NoticeAlpha(GameSession& game)
{
    return engine::CanvasGroup::EffectiveAlpha(game.At(kNotice + "/panel/text"));
}

TEST(SaveNotice, AFailedSaveIsToldOnceAndTheNoticeFades)
{
    testsupport::TempFolder folder;
    GameSession game(folder.Path());
    game.RunFor(1.0f);
    EXPECT_EQ(NoticeAlpha(game), 0.0f) << "nothing to tell";

    // A folder where the temporary file goes: every save fails.
    std::filesystem::create_directory(folder / "save.json.tmp");
    game.Background();
    game.Foreground();
    game.RunFor(1.0f);
    EXPECT_EQ(NoticeAlpha(game), 1.0f);
    EXPECT_EQ(game.TextAt(kNotice + "/panel/text"), SaveProblemNotice::TextFor(SaveProblem::WriteFailed));
    EXPECT_FALSE(game.At(kNotice).GetComponent<engine::CanvasGroup>()->BlocksRaycasts()) << "play goes on";

    game.RunFor(SaveProblemNotice::ShownSeconds);
    EXPECT_EQ(NoticeAlpha(game), 0.0f);
    // The same kind again stays quiet.
    game.Background();
    game.Foreground();
    game.RunFor(1.0f);
    EXPECT_EQ(NoticeAlpha(game), 0.0f);
}

TEST(SaveNotice, ADamagedSaveFoundAtStartUpIsToldOnceTheGameShows)
{
    testsupport::TempFolder folder;
    testsupport::WriteFile(folder / "save.json", "{\"game_manager\":");
    GameSession game(folder.Path());
    game.RunFor(1.0f);
    EXPECT_EQ(NoticeAlpha(game), 1.0f);
    EXPECT_EQ(game.TextAt(kNotice + "/panel/text"), SaveProblemNotice::TextFor(SaveProblem::DamagedFileKept));
}

}  // namespace
