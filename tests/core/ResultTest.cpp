/*
 * Checks that Result carries either a value or an error text and is true only with a value,
 * including the void form that has no value to read.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/Result.h"

using namespace core;

namespace {

TEST(Result, CarriesAValueOrAnError)
{
    Result<std::string> ok = Result<std::string>::Ok("value");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok.Value(), "value");
    EXPECT_TRUE(ok.Error().empty());

    const Result<std::string> failed = Result<std::string>::Fail("field 3 is empty");
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.Error(), "field 3 is empty");

    // Move-only values come out by move.
    auto owned = Result<std::unique_ptr<int>>::Ok(std::make_unique<int>(4));
    std::unique_ptr<int> taken = std::move(owned).Value();
    EXPECT_EQ(*taken, 4);

    EXPECT_TRUE(Result<void>::Ok());
    EXPECT_EQ(Result<void>::Fail("no").Error(), "no");
}

TEST(ResultDeathTest, ReadingTheValueOfAnErrorAborts)
{
    const Result<int> failed = Result<int>::Fail("bad");
    // The statement runs in a child process, since it ends the process, and the error text must
    // appear in what that process prints to stderr.
    EXPECT_DEATH((void)failed.Value(), "bad");
}

}  // namespace
