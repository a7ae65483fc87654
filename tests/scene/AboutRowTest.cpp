#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSession.h"
#include "support/TempFolder.h"

namespace {

using scenetest::GameSession;

// "About" in the settings asks the backend to open the notices that go with the game's own
// data (the null backend stands the data folder in for them).
TEST(AboutRow, OpensTheNoticesOfTheGamesData)
{
    testsupport::TempFolder folder;
    GameSession game(folder.Path());
    game.Tap("Canvas/screens/main/settings_button");
    const std::string row = "Canvas/popups/settings/panel/about";
    EXPECT_EQ(game.TextAt(row + "/text/caption"), "About");
    EXPECT_EQ(game.TextAt(row + "/text/detail"), "Licence and third-party notices");
    EXPECT_TRUE(game.Backend().OpenedDocuments().empty());

    game.Tap(row);
    const std::string data = GameSession::ShippedData().scenePath.parent_path().string();
    EXPECT_EQ(game.Backend().OpenedDocuments(), std::vector<std::string>{data});
    EXPECT_EQ(game.TopPopupId(), "settings") << "the popup stays open behind the document";
}

}  // namespace
