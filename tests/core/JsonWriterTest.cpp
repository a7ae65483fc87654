/*
 * Checks the text that save data turns into and that JsonNode can read it back. SaveMap and
 * SaveList values go through ConvertToJsonString, whose flag chooses between plain JSON and a form
 * with escaped quotes that can sit inside another JSON string. The number cases fix the exact
 * characters, because the written text must not depend on the locale or on values that JSON cannot
 * express. Duplicate keys and the timer text are covered at the end.
 */
#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>

#include <gtest/gtest.h>

#include "core/CapturingLogSink.h"
#include "core/JsonNode.h"
#include "core/Utilities.h"

using namespace core;

namespace {

struct WriterCase {
    const char* name;
    SaveValue value;
    const char* json;
};

// The keys are added out of alphabetical order on both levels, so a writer that sorted them would
// give another text. The empty map and list inside show that nesting works without any entries.
SaveMap OrderedSample()
{
    SaveMap inner;
    inner.Add("z", 1);
    inner.Add("a", SaveList{});
    SaveMap map;
    map.Add("seed", 5);
    map.Add("b", SaveMap{});
    map.Add("a", inner);
    map.Add("notes", SaveList{3, 7, SaveList{-1}});
    return map;
}

class JsonWriterNumberForms : public testing::TestWithParam<WriterCase> {};

TEST_P(JsonWriterNumberForms, WritesTheExpectedText)
{
    EXPECT_EQ(Utilities::ConvertToJsonString(GetParam().value, false), GetParam().json);
}

// Floats keep at most seven significant digits: 1234.5678f becomes 1234.568, and 12345678 no
// longer fits and takes an exponent, 1.234568e+07. JSON has no NaN or infinity, so they become 0
// and the largest float. The names become part of the test names, where gtest accepts only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Values, JsonWriterNumberForms,
    testing::Values(WriterCase{"EmptyMap", SaveMap{}, "{}"}, WriterCase{"EmptyList", SaveList{}, "[]"},
                    WriterCase{"InsertionOrderNoWhiteSpace", OrderedSample(),
                               R"({"seed":5,"b":{},"a":{"z":1,"a":[]},"notes":[3,7,[-1]]})"},
                    WriterCase{"IntZero", 0, "0"}, WriterCase{"IntMinusOne", -1, "-1"},
                    WriterCase{"IntMax", std::numeric_limits<int>::max(), "2147483647"},
                    WriterCase{"IntMin", std::numeric_limits<int>::min(), "-2147483648"},
                    WriterCase{"FloatZero", 0.0f, "0"}, WriterCase{"FloatNegativeZero", -0.0f, "0"},
                    WriterCase{"FloatHalf", 83.5f, "83.5"}, WriterCase{"FloatSevenDigits", 1234.5678f, "1234.568"},
                    WriterCase{"FloatTenth", 0.1f, "0.1"}, WriterCase{"FloatWhole", 95.0f, "95"},
                    WriterCase{"FloatNegative", -2.25f, "-2.25"}, WriterCase{"FloatLarge", 12345678.0f, "1.234568e+07"},
                    WriterCase{"FloatSmall", 0.00001234f, "1.234e-05"},
                    WriterCase{"FloatNaNStaysReadable", std::nanf(""), "0"},
                    WriterCase{"FloatInfinityStaysReadable", std::numeric_limits<float>::infinity(), "3.402823e+38"},
                    WriterCase{"True", true, "true"}, WriterCase{"False", false, "false"},
                    WriterCase{"Text", "easy", "\"easy\""}, WriterCase{"Char", 'x', "\"x\""},
                    WriterCase{"Utf8Unchanged", "caf\xc3\xa9", "\"caf\xc3\xa9\""},
                    WriterCase{"None", SaveValue(), "null"}),
    [](const testing::TestParamInfo<WriterCase>& info) { return info.param.name; });

// Replaces the decimal point alone; the rest of the locale stays classic.
struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

// Both the C++ global locale and, where one is installed, a C locale with a decimal comma.
TEST(JsonWriter, FloatsUseAPointWhateverTheLocale)
{
    // The locale owns the facet through its reference count and deletes it, so the bare new needs
    // no delete.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    // setlocale returns null for a locale that is not installed, so the loop ends at the first
    // name that works. With none of them installed, only the C++ locale has the comma.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            break;
        }
    }
    const std::string json = Utilities::ConvertToJsonString(SaveList{83.5f, 1234.5678f}, false);
    // Both locales are process-wide, so they are reset before the result is checked and later
    // tests see a point again.
    std::setlocale(LC_ALL, "C");
    std::locale::global(previous);
    EXPECT_EQ(json, "[83.5,1234.568]");
}

TEST(JsonWriter, QuoteEscapesPrefixEveryEmittedQuote)
{
    SaveMap map;
    map.Add("id", "easy");
    map.Add("list", SaveList{"a", 1});
    EXPECT_EQ(Utilities::ConvertToJsonString(map, true), R"({\"id\":\"easy\",\"list\":[\"a\",1]})");
}

// Texts that hold the characters JSON cannot carry raw are escaped, so the file stays
// readable and gives back the same text; texts without them are byte-identical (above).
TEST(JsonWriter, EscapedTextsReadBackUnchanged)
{
    const std::string awkward = "say \"hi\" \\ back\nslash\t\x01 end";
    SaveMap map;
    map.Add("key \"q\"", awkward);
    const std::string json = Utilities::ConvertToJsonString(map, false);
    EXPECT_EQ(json, R"({"key \"q\"":"say \"hi\" \\ back\nslash\t\u0001 end"})");
    const JsonNode parsed = JsonNode::Parse(json);
    ASSERT_FALSE(parsed.IsNone());
    EXPECT_EQ(parsed["key \"q\""].AsString(), awkward);

    // The nested form decodes twice to the same text.
    const std::string nested = Utilities::ConvertToJsonString(map, true);
    // With quotes around it, the nested text is a single JSON string, and decoding that string
    // once must give the plain form.
    const JsonNode outer = JsonNode::Parse("\"" + nested + "\"");
    ASSERT_TRUE(outer.IsString());
    EXPECT_EQ(outer.AsString(), json);
}

TEST(JsonWriter, NumbersReadBackAsWritten)
{
    SaveMap map;
    map.Add("elapsed", 1234.5678f);
    map.Add("min", -1);
    const JsonNode parsed = JsonNode::Parse(Utilities::ConvertToJsonString(map, false));
    // The digits lost in writing do not come back: the text holds 1234.568.
    EXPECT_FLOAT_EQ(parsed["elapsed"].AsFloat(), 1234.568f);
    EXPECT_EQ(parsed["min"].AsInt(), -1);
}

TEST(SaveMap, ADuplicateKeyIsLoggedAndTheFirstValueKept)
{
    // The sink has to exist before the second Add, which logs the error.
    CapturingLogSink log;
    SaveMap map;
    map.Add("game_manager", 1);
    map.Add("game_manager", 2);
    EXPECT_EQ(Utilities::ConvertToJsonString(map, false), R"({"game_manager":1})");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"game_manager\"")) << log.Text();
}

struct TimerCase {
    float seconds;
    const char* text;
};

class FormatTimerExamples : public testing::TestWithParam<TimerCase> {};

TEST_P(FormatTimerExamples, Formats)
{
    EXPECT_EQ(Utilities::FormatTimer(GetParam().seconds), GetParam().text) << GetParam().seconds;
}

// Seconds are cut and not rounded, so 59.9 gives 00:59. Minutes run on past 59 instead of turning
// into hours: 3725 is 62 * 60 + 5, hence 62:05.
INSTANTIATE_TEST_SUITE_P(Examples, FormatTimerExamples,
                         testing::Values(TimerCase{0, "00:00"}, TimerCase{59.9f, "00:59"}, TimerCase{61.2f, "01:01"},
                                         TimerCase{754.2f, "12:34"}, TimerCase{3725, "62:05"},
                                         TimerCase{6000, "100:00"}, TimerCase{95.5f, "01:35"},
                                         TimerCase{std::nanf(""), "00:00"}));

// In C++, converting a float to an integer type that cannot hold it is undefined, so these inputs
// exercise the limits. The exact text is left open.
TEST(FormatTimer, HugeValuesDoNotOverflow)
{
    EXPECT_FALSE(Utilities::FormatTimer(std::numeric_limits<float>::max()).empty());
    EXPECT_FALSE(Utilities::FormatTimer(std::numeric_limits<float>::infinity()).empty());
    EXPECT_FALSE(Utilities::FormatTimer(std::numeric_limits<float>::lowest()).empty());
}

}  // namespace
