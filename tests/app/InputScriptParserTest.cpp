/*
 * Checks the input-script parser with scripts held in memory. One test reads a script using every
 * command, one feeds bad scripts and compares the error text, and one covers a hash within a word.
 * All pass KnownKey, so the accepted key names are fixed here and need no real keyboard table.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/InputScriptParser.h"

namespace {

using app::ParseInputScript;
using app::ScriptCommand;
using Kind = ScriptCommand::Kind;

// Leaves out F13 so that the failure test has an unknown key.
bool KnownKey(std::string_view name)
{
    return name == "z" || name == "Escape" || name == "Return" || name == "+";
}

TEST(InputScriptParser, ReadsEveryCommandWithItsLineAndArguments)
{
    const auto parsed = ParseInputScript(
        "# a comment line\n"
        "tap Canvas/screens/main/Play Button   # trailing comment\n"
        "\n"
        "tap-at 540 960.5\n"
        "drag 1 2 3 4 0.25\n"
        "key Ctrl+Shift+z\n"
        "key +\n"
        "wait 1.5\r\n"
        "screenshot out/shot one.png\n"
        "dump scene.json\n"
        "pause\nresume\nquit\n",
        KnownKey);
    ASSERT_TRUE(parsed) << parsed.Error();
    const auto& c = parsed.Value();
    // Fatal on a mismatch, because the checks below index up to c[10].
    ASSERT_EQ(c.size(), 11u);

    EXPECT_EQ(c[0].kind, Kind::Tap);
    EXPECT_EQ(c[0].line, 2);
    // Spaces inside the path stay, while those before the trailing comment are dropped.
    EXPECT_EQ(c[0].text, "Canvas/screens/main/Play Button");
    EXPECT_EQ(c[1].kind, Kind::TapAt);
    EXPECT_EQ(c[1].line, 4);
    EXPECT_FLOAT_EQ(c[1].y1, 960.5f);
    EXPECT_EQ(c[2].kind, Kind::Drag);
    EXPECT_FLOAT_EQ(c[2].x2, 3.0f);
    EXPECT_DOUBLE_EQ(c[2].seconds, 0.25);
    EXPECT_EQ(c[3].key.name, "z");
    EXPECT_TRUE(c[3].key.ctrl && c[3].key.shift && !c[3].key.alt);
    EXPECT_EQ(c[4].key.name, "+");  // a modifier prefix needs a key after it
    EXPECT_DOUBLE_EQ(c[5].seconds, 1.5);
    EXPECT_EQ(c[6].text, "out/shot one.png");
    EXPECT_EQ(c[7].kind, Kind::Dump);
    EXPECT_EQ(c[8].kind, Kind::Pause);
    EXPECT_EQ(c[9].kind, Kind::Resume);
    EXPECT_EQ(c[10].kind, Kind::Quit);
}

TEST(InputScriptParser, FailsAtTheFirstBadLineNamingIt)
{
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"wait 1\nTap x\n", "line 2: unknown command \"Tap\""},
        {"tap\n", "line 1: tap needs an object path"},
        {"tap-at 1\n", "line 1: tap-at needs two numbers"},
        {"tap-at 1 2 3\n", "line 1: tap-at needs two numbers"},
        {"tap-at 1 y\n", "line 1: tap-at needs two numbers"},
        {"drag 1 2 3 4\n", "line 1: drag needs five numbers"},
        {"drag 1 2 3 4 -1\n", "line 1: drag needs five numbers"},
        {"wait -0.5\n", "line 1: wait needs one number"},
        {"wait nan\n", "line 1: wait needs one number"},
        {"wait 1e999\n", "line 1: wait needs one number"},
        {"key\n", "line 1: key needs a key name"},
        {"key ctrl+F13\n", "line 1: unknown key \"F13\""},
        {"quit now\n", "line 1: quit takes no argument"},
        {"screenshot\n", "line 1: screenshot needs a file name"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseInputScript(c.script, KnownKey);
        ASSERT_FALSE(parsed) << c.script;
        // rfind from position 0 tests for a prefix, so an error may carry more text after the
        // expected message.
        EXPECT_EQ(parsed.Error().rfind(c.message, 0), 0u) << c.script << " gave: " << parsed.Error();
    }
    using namespace std::string_view_literals;
    // The sv suffix keeps the full length; a plain C string would end at the NUL and hide it from
    // the parser. The second script shows that a NUL is refused even inside a comment.
    for (const std::string_view script : {"wait 0\ntap Canvas\0/x\n"sv, "wait 0\n# note \0\n"sv}) {
        const auto parsed = ParseInputScript(script, KnownKey);
        ASSERT_FALSE(parsed) << "a NUL byte";
        EXPECT_EQ(parsed.Error(), "line 2: a NUL byte is not allowed in a script");
    }
}

TEST(InputScriptParser, AHashInsideAWordIsNotAComment)
{
    const auto parsed = ParseInputScript("tap Canvas/cell#3 # the third\n", KnownKey);
    ASSERT_TRUE(parsed) << parsed.Error();
    EXPECT_EQ(parsed.Value().at(0).text, "Canvas/cell#3");
}

}  // namespace
