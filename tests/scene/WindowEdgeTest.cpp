#include <gtest/gtest.h>

#include "GameSession.h"
#include "engine/Color.h"
#include "engine/Event.h"
#include "services/ThemeManager.h"
#include "support/TempFolder.h"

using namespace services;

namespace {

using scenetest::GameSession;

engine::Color ThemeColor(const char* id)
{
    engine::Color color;
    EXPECT_TRUE(ThemeManager::Instance()->GetItemColor(id, color)) << id;
    return color;
}

// How far the edge has gone from the page background towards the popup dim (0..1, per the
// red channel, which differs between the two in every shipped theme).
float DimFraction(engine::Color edge, engine::Color background, engine::Color dimmed)
{
    return (edge.r - background.r) / (dimmed.r - background.r);
}

// The bars beside a letterboxed canvas (the clear colour) dim with the popup overlay: not
// only when it is fully shown but through its fade-in and its fade-out.
TEST(WindowEdge, DimsWithAnOpenPopupAndFollowsItsFades)
{
    testsupport::TempFolder folder;
    GameSession game(folder.Path());
    const engine::Color background = ThemeColor("background");
    const engine::Color overlay = ThemeColor("overlay");
    const engine::Color dimmed = engine::Color::Lerp(background, overlay.WithAlpha(background.a), overlay.a);
    ASSERT_NE(dimmed.r, background.r);
    EXPECT_EQ(game.Scene().ClearColor(), background);

    game.Tap(game.At("Canvas/screens/main/settings_button"));
    game.Step();
    game.Step();
    const float fadingIn = DimFraction(game.Scene().ClearColor(), background, dimmed);
    EXPECT_GT(fadingIn, 0.0f);
    EXPECT_LT(fadingIn, 1.0f);

    game.RunFor(1.0f);
    const engine::Color shown = game.Scene().ClearColor();
    EXPECT_NEAR(shown.r, dimmed.r, 1e-4f);
    EXPECT_NEAR(shown.g, dimmed.g, 1e-4f);
    EXPECT_NEAR(shown.b, dimmed.b, 1e-4f);
    EXPECT_EQ(shown.a, background.a);

    game.Scene().PushEvent(engine::Event::KeyDown({engine::Key::Escape}));
    game.Step();
    game.Step();
    game.Step();
    EXPECT_EQ(game.TopPopupId(), "");
    const float fadingOut = DimFraction(game.Scene().ClearColor(), background, dimmed);
    EXPECT_GT(fadingOut, 0.0f);
    EXPECT_LT(fadingOut, 1.0f);

    game.RunFor(1.0f);
    EXPECT_EQ(game.Scene().ClearColor(), background);
}

}  // namespace
