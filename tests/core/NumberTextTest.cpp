#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct TextCase {
    std::string text;
    std::optional<double> value;
};

// Both ways of reading (from_chars, or strtod where the standard library lacks it) must
// agree on these.
TEST(NumberText, TextToDoubleReadsWholeDecimalNumbersOnly)
{
    const TextCase cases[] = {
        {"12", 12.0},
        {"-3.5", -3.5},
        {"1e3", 1000.0},
        {"2.5E-1", 0.25},
        {".5", 0.5},
        {"0", 0.0},
        {"", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"+1", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e999", std::nullopt},
        {"1.5.2", std::nullopt},
        {"3a", std::nullopt},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(core::Utilities::TextToDouble(c.text), c.value) << '"' << c.text << '"';
    }
}

}  // namespace
