/*
 * Checks that Log passes each message and its level to the current sink, and that a
 * CapturingLogSink takes that place while it lives and hands it back when destroyed.
 */
#include <gtest/gtest.h>

#include "core/CapturingLogSink.h"
#include "core/Log.h"

using namespace core;

namespace {

TEST(Log, SendsEachLevelToTheSink)
{
    CapturingLogSink log;
    Log::Info("one");
    Log::Warning("two {0}", 2);
    Log::Error("[Board] {0} stays literal without arguments");
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].level, LogLevel::Info);
    EXPECT_EQ(entries[1].level, LogLevel::Warning);
    EXPECT_EQ(entries[1].message, "two 2");
    EXPECT_EQ(entries[2].level, LogLevel::Error);
    EXPECT_EQ(entries[2].message, "[Board] {0} stays literal without arguments");
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST(Log, CapturingSinksNestAndRestoreThePreviousSink)
{
    ILogSink* const original = Log::Sink();
    {
        CapturingLogSink outer;
        {
            CapturingLogSink inner;
            Log::Info("inner");
            EXPECT_TRUE(inner.Contains("inner"));
        }
        Log::Info("outer");
        // A count of one shows that the message sent to the inner sink did not reach this one too.
        EXPECT_EQ(outer.Count(), 1u);
        EXPECT_TRUE(outer.Contains(LogLevel::Info, "outer"));
    }
    EXPECT_EQ(Log::Sink(), original);
}

TEST(Log, NullSinkRestoresTheDefault)
{
    ILogSink* const original = Log::Sink();
    Log::SetSink(nullptr);
    EXPECT_NE(Log::Sink(), nullptr);
    // This holds only if the sink in place when the test starts is the default one.
    EXPECT_EQ(Log::Sink(), original);
}

}  // namespace
