/*
 * Follows a theme choice from the settings and the save into the elements it colours. Settings()
 * builds up to three small themes whose "surface" colours differ, so an image's colour tells which
 * theme was applied. ThemedImage() starts from a colour that no theme uses, which makes an
 * untouched image recognisable. The save manager is added before the theme manager in these
 * worlds, because the theme manager picks its first theme from the saved index or, failing that,
 * from the default flags.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/CapturingLogSink.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "services/SaveManager.h"
#include "services/ThemeBehaviour.h"
#include "services/ThemeManager.h"
#include "support/GameWorld.h"

using namespace core;
using namespace services;

namespace {

using engine::Color;
using testsupport::GameWorld;
using testsupport::TempFolder;

const Color Red(1, 0, 0, 1);
const Color Green(0, 1, 0, 1);
const Color Blue(0, 0, 1, 1);
const Color Grey(0.5f, 0.5f, 0.5f, 1);

// Themes "A", "B", "C" over ids "surface", "accent", "surface" (listed twice on purpose);
// theme i colours "surface" with surfaces[i].
ThemeSettings Settings(std::vector<bool> defaults, bool enabled = true)
{
    // There are three surface colours, so defaults may hold at most three flags; a fourth would
    // index past this array.
    const Color surfaces[] = {Red, Green, Blue};
    ThemeSettings settings;
    settings.themesEnabled = enabled;
    settings.itemIds = {"surface", "accent", "surface"};
    for (std::size_t i = 0; i < defaults.size(); ++i) {
        // For i = 1 this gives theme "B" with defaults[1] and the colours Green, Grey, Grey.
        // Colours pair with itemIds by position, so the second "surface" entry is Grey and a
        // lookup that used it would be noticed.
        settings.themes.push_back({std::string(1, static_cast<char>('A' + i)), defaults[i], {surfaces[i], Grey, Grey}});
    }
    return settings;
}

// An image coloured by a theme component, added while the world runs.
engine::Image* ThemedImage(GameWorld& world, const std::string& name, const std::string& itemId)
{
    engine::SceneObject* object = world.Canvas().CreateChild(name);
    auto* image = object->AddComponent<engine::Image>();
    // Half-transparent grey differs from the opaque Grey in the themes, so a changed colour can be
    // told from an unchanged one.
    image->SetColor(Grey.WithAlpha(0.5f));
    object->AddComponent<ThemeGraphicBehaviour>(itemId);
    return image;
}

// Records the order in which elements are told about a change.
class Witness : public engine::Component, public IThemeBehaviour {
public:
    // The list is kept by reference, so several witnesses and the test's own event handler can
    // write into one sequence.
    Witness(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void NotifyThemeChanged() override { log.push_back(name); }

private:
    std::vector<std::string>& log;
    std::string name;
};

TEST(ThemeManager, FirstRunPicksTheFirstDefaultThemeOrTheFirstTheme)
{
    struct Case {
        std::vector<bool> defaults;
        int expected;
    };
    // With flags {false, true, true} the first flagged theme, index 1, wins over the later one;
    // with no flag set the choice is index 0.
    const Case cases[] = {{{false, true, true}, 1}, {{false, false, false}, 0}, {{false, false, true}, 2}};
    for (const Case& c : cases) {
        GameWorld world;
        world.AddManager<SaveManager>();
        auto* themes = world.AddManagerWith<ThemeManager>(Settings(c.defaults));
        EXPECT_EQ(themes->ActiveThemeIndex(), c.expected);
        // The active theme is compared by address: it must be the entry inside Themes(), not an
        // equal copy.
        EXPECT_EQ(themes->ActiveTheme(), &themes->Themes()[static_cast<std::size_t>(c.expected)]);
    }
}

TEST(ThemeManager, SavedChoiceIsRestoredWhateverTheDefaultFlagsSay)
{
    // Declared outside both worlds, so the folder is still there when the second world loads what
    // the first one saved.
    TempFolder folder;
    {
        GameWorld world(folder.Path());
        world.AddManager<SaveManager>();
        world.AddManagerWith<ThemeManager>(Settings({false, true, false}))->SetActiveTheme(2);
        world.Pause();
        EXPECT_EQ(world.SaveText(), R"({"theme_manager":{"active_theme_index":2}})");
    }
    GameWorld next(folder.Path());
    next.AddManager<SaveManager>();
    // By the flags alone this would be index 0, so the 2 can only come from the save.
    EXPECT_EQ(next.AddManagerWith<ThemeManager>(Settings({true, true, false}))->ActiveThemeIndex(), 2);
}

TEST(ThemeManager, SavedIndexThatNamesNoThemeFallsBackToTheDefault)
{
    // One index lies past the end and one below zero. With flags {false, true} the fallback is 1.
    const std::string saves[] = {R"({"theme_manager":{"active_theme_index":7}})",
                                 R"({"theme_manager":{"active_theme_index":-1}})"};
    for (const std::string& save : saves) {
        GameWorld world;
        CapturingLogSink log;
        // Must come before the save manager is added, so that the theme manager sees this index
        // when it is created.
        world.WriteSaveText(save);
        world.AddManager<SaveManager>();
        EXPECT_EQ(world.AddManagerWith<ThemeManager>(Settings({false, true}))->ActiveThemeIndex(), 1) << save;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "[ThemeManager] The saved theme index")) << log.Text();
    }
}

TEST(ThemeManager, ItemColoursComeFromTheActiveThemeAndTheFirstListing)
{
    GameWorld world;
    world.AddManager<SaveManager>();
    auto* themes = world.AddManagerWith<ThemeManager>(Settings({true, false}));
    Color color;
    EXPECT_TRUE(themes->GetItemColor("surface", color));
    // Red is the first "surface" entry of theme "A"; the second listing would have given Grey.
    EXPECT_EQ(color, Red);
    themes->SetActiveTheme(themes->Themes()[1]);
    EXPECT_TRUE(themes->GetItemColor("surface", color));
    EXPECT_EQ(color, Green);
    // Preset to a colour that is not white, so the check below proves that a failed lookup also
    // writes its output.
    color = Blue;
    EXPECT_FALSE(themes->GetItemColor("Surface", color)) << "case-sensitive";
    EXPECT_EQ(color, Color(1, 1, 1, 1)) << "missing ids read as opaque white";
}

TEST(ThemeManager, SwitchingRecoloursInRegistrationOrderThenRaisesTheEvent)
{
    GameWorld world;
    world.AddManager<SaveManager>();
    auto* themes = world.AddManagerWith<ThemeManager>(Settings({true, false, false}));
    std::vector<std::string> order;
    themes->Register(*world.Canvas().CreateChild("w1")->AddComponent<Witness>(order, "first"));
    themes->Register(*world.Canvas().CreateChild("w2")->AddComponent<Witness>(order, "second"));
    // Added after the witnesses, and it writes to the same list, so the final comparison shows
    // that elements are told before the event is raised.
    themes->OnThemeChanged.push_back([&] { order.push_back("event"); });
    engine::Image* image = ThemedImage(world, "panel", "surface");
    // The image was added while the world runs and gets its first colour during this step, without
    // a theme switch.
    world.Step();
    EXPECT_EQ(image->GetColor(), Red) << "coloured when first active";

    themes->SetActiveTheme(0);
    EXPECT_TRUE(order.empty()) << "the active theme again changes nothing";
    themes->SetActiveTheme(2);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "event"}));
    EXPECT_EQ(image->GetColor(), Blue);
}

TEST(ThemeManager, DisabledThemesLeaveElementsAloneButStillAnswerColours)
{
    GameWorld world;
    world.AddManager<SaveManager>();
    auto* themes = world.AddManagerWith<ThemeManager>(Settings({true, false}, false));
    engine::Image* image = ThemedImage(world, "panel", "surface");
    world.Step();
    // The switch itself still takes effect while themes are disabled: the lookup below gives
    // Green, the colour of theme "B", and only the element keeps its old colour.
    themes->SetActiveTheme(1);
    EXPECT_EQ(image->GetColor(), Grey.WithAlpha(0.5f));
    Color color;
    EXPECT_TRUE(themes->GetItemColor("surface", color));
    EXPECT_EQ(color, Green);
}

TEST(ThemeManager, UnknownItemIdLogsEachTimeAndKeepsTheColour)
{
    GameWorld world;
    CapturingLogSink log;
    world.AddManager<SaveManager>();
    auto* themes = world.AddManagerWith<ThemeManager>(Settings({true, false}));
    engine::Image* image = ThemedImage(world, "odd_panel", "no_such_item");
    world.Step();
    themes->SetActiveTheme(1);
    EXPECT_EQ(image->GetColor(), Grey.WithAlpha(0.5f));
    std::size_t errors = 0;
    for (const auto& entry : log.Entries()) {
        if (entry.message == "[ThemeBehaviour] Could not find theme id \"no_such_item\", object: odd_panel") {
            ++errors;
        }
    }
    // One error comes from the first colouring in Step and one from the switch to theme 1, so a
    // message that is logged only once would fail here.
    EXPECT_EQ(errors, 2u) << log.Text();
}

TEST(ThemeManager, DestroyedElementsAreSkippedAndBadIndicesRefused)
{
    GameWorld world;
    CapturingLogSink log;
    world.AddManager<SaveManager>();
    auto* themes = world.AddManagerWith<ThemeManager>(Settings({true, false}));
    engine::Image* image = ThemedImage(world, "panel", "surface");
    world.Step();
    engine::Destroy(&image->Owner());
    // The step completes the destruction, so the switch that follows runs with an element that
    // registered earlier and is now gone.
    world.Step();
    themes->SetActiveTheme(1);  // must not touch the destroyed element
    themes->SetActiveTheme(5);
    // The refused index 5 leaves the earlier choice of 1 in force.
    EXPECT_EQ(themes->ActiveThemeIndex(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "There is no theme at index 5")) << log.Text();
}

TEST(ThemeGraphicBehaviour, ColoursTextLabelsAndReportsAMissingGraphic)
{
    GameWorld world;
    CapturingLogSink log;
    world.AddManager<SaveManager>();
    world.AddManagerWith<ThemeManager>(Settings({true}));
    engine::SceneObject* label = world.Canvas().CreateChild("label");
    auto* text = label->AddComponent<engine::Text>();
    label->AddComponent<ThemeGraphicBehaviour>("accent");
    // This object has neither an image nor a text, so there is nothing to colour and the error
    // must name it.
    world.Canvas().CreateChild("bare")->AddComponent<ThemeGraphicBehaviour>("accent");
    world.Step();
    // "accent" is the second item id, and its colour in the test themes is Grey.
    EXPECT_EQ(text->GetColor(), Grey);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[ThemeGraphicBehaviour] The object \"bare\"")) << log.Text();
}

}  // namespace
