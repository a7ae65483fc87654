/*
 * Checks that reading JSON through JsonNode never needs a guard in the caller. Text that fails to
 * parse, a missing key, an index out of range and a value of another kind give a None node or a
 * plain default such as 0 or an empty string. Lookups can therefore be chained and their result
 * tested once at the end. Numbers are the one table-driven part, since they have the most edge
 * cases.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/JsonNode.h"

using namespace core;

namespace {

TEST(JsonNode, TextThatIsNotJsonReadsAsNone)
{
    // One of these has a complete object before its trailing word, so a parser that stopped after
    // the first value would fail here. The last is not valid UTF-8.
    for (const char* text : {"", "{", "{\"a\":}", "not json", "[1,2", "{\"a\":1}trailing", "\xff\xfe"}) {
        EXPECT_TRUE(JsonNode::Parse(text).IsNone()) << text;
    }
}

TEST(JsonNode, MissingKeysReadAsPlaceholders)
{
    const JsonNode root = JsonNode::Parse(R"({"present":1,"nothing":null})");
    ASSERT_TRUE(root.IsObject());
    EXPECT_TRUE(root.Has("present"));
    EXPECT_FALSE(root.Has("absent"));
    // An explicit null must read just like a key that is not there.
    for (const char* key : {"absent", "nothing"}) {
        const JsonNode missing = root[key];
        EXPECT_TRUE(missing.IsNone()) << key;
        EXPECT_EQ(missing, JsonNode::None()) << key;
        EXPECT_EQ(missing.AsInt(), 0);
        EXPECT_EQ(missing.AsFloat(), 0.0f);
        EXPECT_FALSE(missing.AsBool());
        EXPECT_EQ(missing.AsString(), "");
        EXPECT_EQ(missing.Count(), 0);
        EXPECT_EQ(missing.begin(), missing.end());
        // Lookups go on through a placeholder.
        EXPECT_TRUE(missing["deeper"][3].IsNone());
    }
    EXPECT_NE(root["present"], JsonNode::None());
}

struct NumberCase {
    const char* json;
    int asInt;
    float asFloat;
};

class JsonNodeNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(JsonNodeNumbers, ReadAsIntDropsTheFractionAndClamps)
{
    // The array around the number sends each case through a child lookup instead of reading a
    // scalar root.
    const JsonNode value = JsonNode::Parse(std::string("[") + GetParam().json + "]")[0];
    EXPECT_EQ(value.AsInt(), GetParam().asInt) << GetParam().json;
    EXPECT_FLOAT_EQ(value.AsFloat(), GetParam().asFloat) << GetParam().json;
}

constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();
constexpr float floatMax = std::numeric_limits<float>::max();

// Integers past 64 bits clamp as well: -9223372036854775809 is one below the 64-bit minimum and
// gives intMin. As a float, 1e300 stops at floatMax and does not become infinity. Digits inside a
// string are parsed, while other text and containers read as 0.
INSTANTIATE_TEST_SUITE_P(Numbers, JsonNodeNumbers,
                         testing::Values(NumberCase{"3", 3, 3.0f}, NumberCase{"3.9", 3, 3.9f},
                                         NumberCase{"-3.9", -3, -3.9f}, NumberCase{"-1", -1, -1.0f},
                                         NumberCase{"1234.568", 1234, 1234.568f}, NumberCase{"1e20", intMax, 1e20f},
                                         NumberCase{"-1e20", intMin, -1e20f},
                                         NumberCase{"99999999999999999999", intMax, 1e20f},
                                         NumberCase{"-9223372036854775809", intMin, -9.223372e18f},
                                         NumberCase{"1e300", intMax, floatMax}, NumberCase{"-1e300", intMin, -floatMax},
                                         NumberCase{"true", 1, 1.0f}, NumberCase{"\"12\"", 12, 12.0f},
                                         NumberCase{"\"x\"", 0, 0.0f}, NumberCase{"[]", 0, 0.0f},
                                         NumberCase{"{}", 0, 0.0f}));

TEST(JsonNode, ArraysCountIndexAndIterate)
{
    const JsonNode list = JsonNode::Parse(R"([[1,2],[3],"a",true])");
    ASSERT_TRUE(list.IsArray());
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list[0][1].AsInt(), 2);
    EXPECT_TRUE(list[-1].IsNone());
    EXPECT_TRUE(list[4].IsNone());
    EXPECT_EQ(list[2].AsString(), "a");
    EXPECT_TRUE(list[3].AsBool());
    std::vector<int> counts;
    for (const JsonNode child : list) {
        counts.push_back(child.Count());
    }
    // [1,2] counts 2 and [3] counts 1, while the string and the bool have no children.
    EXPECT_EQ(counts, (std::vector<int>{2, 1, 0, 0}));
    // A scalar or an object read as an array is empty where it is not indexable.
    EXPECT_EQ(list[2].Count(), 0);
}

TEST(JsonNode, ChildrenOutliveTheirRoot)
{
    JsonNode child;
    {
        const JsonNode root = JsonNode::Parse(R"({"section":{"name":"easy"}})");
        // The root is destroyed at the end of this block, so the child has to keep the parsed data
        // alive by itself.
        child = root["section"];
    }
    EXPECT_EQ(child["name"].AsString(), "easy");
}

TEST(JsonNode, ConversionsOfOtherKindsDoNotThrow)
{
    const JsonNode root = JsonNode::Parse(R"({"o":{"k":1},"s":"true","n":2.5,"b":false})");
    EXPECT_EQ(root["o"].AsString(), "");
    EXPECT_EQ(root["o"].AsInt(), 0);
    EXPECT_TRUE(root["s"].AsBool());
    EXPECT_EQ(root["n"].AsString(), "2.5");
    EXPECT_EQ(root["b"].AsString(), "false");
    // Keys come back sorted, not in the o, s, n, b order of the text.
    EXPECT_EQ(root.Keys(), (std::vector<std::string>{"b", "n", "o", "s"}));
    EXPECT_TRUE(root["n"]["k"].IsNone());
}

}  // namespace
