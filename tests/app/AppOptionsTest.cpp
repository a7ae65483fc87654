#include <gtest/gtest.h>

#include <cstdlib>

#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace {

app::ParsedOptions Parse(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "sudoku");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    return app::ParseAppOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(AppOptions, ReadsTheDrivingOptions)
{
    const app::ParsedOptions parsed = Parse({"--dt", "0.02", "--size", "300x500", "--frames", "3"});
    ASSERT_TRUE(parsed.options);
    EXPECT_DOUBLE_EQ(*parsed.options->dt, 0.02);
    EXPECT_EQ(parsed.options->width, 300);
    EXPECT_EQ(parsed.options->height, 500);
    EXPECT_EQ(*parsed.options->frames, 3);
}

TEST(AppOptions, RefusesValuesOutsideTheirRangeWithExitCodeTwo)
{
    const std::vector<std::vector<std::string>> cases = {
        {"--dt", "nan"}, {"--dt", "-nan"}, {"--dt", "inf"},     {"--dt", "0"},      {"--dt", "2"},
        {"--size", ""},  {"--size", "x"},  {"--size", "10x10"}, {"--size", "540x"}, {"--frames", "0"},
    };
    for (const auto& arguments : cases) {
        const app::ParsedOptions parsed = Parse(arguments);
        EXPECT_FALSE(parsed.options) << arguments[0] << " \"" << arguments[1] << "\"";
        EXPECT_EQ(parsed.exitCode, 2) << arguments[0] << " \"" << arguments[1] << "\"";
    }
}

// A plain start skips the parser: it must give what parsing an option that changes nothing else
// gives, the fonts from the environment and the default data folder included.
TEST(AppOptions, APlainStartHasTheDefaultsTheParserGives)
{
    ::setenv("SUDOKU_FONT", "/fonts/regular.ttf", 1);
    ::setenv("SUDOKU_FONT_BOLD", "/fonts/bold.ttf", 1);
    const app::ParsedOptions plain = Parse({});
    const app::ParsedOptions parsed = Parse({"--headless"});
    ::unsetenv("SUDOKU_FONT");
    ::unsetenv("SUDOKU_FONT_BOLD");
    ASSERT_TRUE(plain.options);
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(plain.exitCode, 0);
    const app::AppOptions& a = *plain.options;
    const app::AppOptions& b = *parsed.options;
    EXPECT_EQ(a.fontPath, "/fonts/regular.ttf");
    EXPECT_EQ(a.boldFontPath, "/fonts/bold.ttf");
    EXPECT_FALSE(a.headless);
    EXPECT_EQ(a.fontPath, b.fontPath);
    EXPECT_EQ(a.boldFontPath, b.boldFontPath);
    EXPECT_EQ(a.gameDataDir, b.gameDataDir);
    EXPECT_FALSE(a.gameDataDir.empty());
    EXPECT_EQ(a.dataDir, b.dataDir);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.dt, b.dt);
    EXPECT_EQ(a.scriptPath, b.scriptPath);
    EXPECT_EQ(a.screenshotPath, b.screenshotPath);
    EXPECT_EQ(a.puzzleText, b.puzzleText);
    EXPECT_EQ(a.showcase, b.showcase);
    EXPECT_EQ(a.exportPath, b.exportPath);
    EXPECT_EQ(a.importPath, b.importPath);
}

}  // namespace
