/*
 * Checks command-line parsing through a helper that builds an argv from strings: one test reads
 * good values, the other expects no options and exit code 2.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace {

app::ParsedOptions Parse(std::vector<std::string> arguments)
{
    // Fills the program-name slot, argv[0]. It must go in before the pointers are taken, since
    // inserting moves the strings.
    arguments.insert(arguments.begin(), "sudoku");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    return app::ParseAppOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(AppOptions, ReadsTheDrivingOptions)
{
    const app::ParsedOptions parsed = Parse({"--dt", "0.02", "--size", "300x500", "--frames", "3"});
    // Stops the test here on failure, before the options are dereferenced.
    ASSERT_TRUE(parsed.options);
    EXPECT_DOUBLE_EQ(*parsed.options->dt, 0.02);
    EXPECT_EQ(parsed.options->width, 300);
    EXPECT_EQ(parsed.options->height, 500);
    EXPECT_EQ(*parsed.options->frames, 3);
}

TEST(AppOptions, RefusesValuesOutsideTheirRangeWithExitCodeTwo)
{
    // Covers non-finite numbers, values at or past a limit, and sizes that are empty, malformed,
    // too small or lack a height.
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

}  // namespace
