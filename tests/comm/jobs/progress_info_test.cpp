/*
 * Takes one CProgressInfo through its states in order: empty, filled, completed, filled again and
 * reset.
 */
#include "comm/jobs/progress_info.h"

#include <gtest/gtest.h>

#include <tuple>

namespace
{
TEST(ProgressInfo, GivesAJobWithoutProgressOnlyWhenForcedAndCompletesOnlyAJob)
{
    CProgressInfo info;
    // With no job set, completing has no effect, and even a forced request gives no data.
    info.SetCompleted();
    EXPECT_FALSE(info.IsCompleted());
    EXPECT_FALSE(info.GetProgressData(true));

    info.SetProgressData({.dwJobId = 7, .dwProgress = {3, 12}, .dwExtra = 40});
    EXPECT_FALSE(info.GetProgressData());
    info.SetCompleted();
    const PM_JOB_INFO job = info.GetProgressData(true).value();
    EXPECT_TRUE(info.IsCompleted());
    // Completion replaces 3 of 12 by 100 of 100 and the extra value 40 by 0.
    EXPECT_EQ(std::tuple(job.dwProgress.done, job.dwProgress.total, job.dwExtraResult, job.dwExtra),
              std::tuple(100, 100, 1u, 0u));

    // New data ends the completed state, and with dwParam at 1 it is given without force.
    info.SetProgressData({.dwParam = 1});
    EXPECT_TRUE(info.GetProgressData());
    EXPECT_FALSE(info.IsCompleted());
    info.SetShowCompletion(false);
    info.Reset();
    EXPECT_TRUE(info.GetShowCompletion());
    EXPECT_FALSE(info.IsValid());
}
} // namespace
