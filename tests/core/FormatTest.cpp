/*
 * Checks how Utilities::Format fills indexed placeholders, first with mixed argument types and
 * then with a table of patterns that all get the arguments 7 and -3.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/Format.h"

using namespace core;

namespace {

TEST(Format, FillsPlaceholdersByIndex)
{
    EXPECT_EQ(Utilities::Format("{0}_{1}", 3, 4), "3_4");
    EXPECT_EQ(Utilities::Format("{1} before {0}, {1} again", "a", std::string("b")), "b before a, b again");
    // A bool comes out as True with a capital, and 83.5f shows no padding zeros.
    EXPECT_EQ(Utilities::Format("[X] id \"{0}\" flag {1} time {2} ch {3}", std::string_view("easy"), true, 83.5f, 'c'),
              "[X] id \"easy\" flag True time 83.5 ch c");
}

struct PatternCase {
    const char* pattern;
    const char* expected;
};

class FormatPatterns : public testing::TestWithParam<PatternCase> {};

// The 00 form pads the digits alone, so -3 becomes -03 with the sign outside the width. A plain
// width such as {0,3} counts the whole text, and a negative one pads on the right.
TEST_P(FormatPatterns, WithArguments7AndMinus3)
{
    EXPECT_EQ(Utilities::Format(GetParam().pattern, 7, -3), GetParam().expected) << GetParam().pattern;
}

INSTANTIATE_TEST_SUITE_P(Patterns, FormatPatterns,
                         testing::Values(PatternCase{"{0:00}:{1:00}", "07:-03"}, PatternCase{"{0:000}", "007"},
                                         PatternCase{"{{0}} {0}", "{0} 7"}, PatternCase{"}}{{", "}{"},
                                         PatternCase{"[{0,3}]", "[  7]"}, PatternCase{"[{0,-3}]", "[7  ]"},
                                         // Nothing to fill: copied as it is, never an error.
                                         PatternCase{"{2}", "{2}"}, PatternCase{"{x}", "{x}"}, PatternCase{"{0", "{0"},
                                         PatternCase{"{", "{"},
                                         PatternCase{"{99999999999999999999}", "{99999999999999999999}"},
                                         PatternCase{"", ""}));

}  // namespace
