#include "tests/comm/jobs/meter_fixture.h"

namespace test
{
namespace
{

using JobWaitTest = MeterTest;

TEST_F(JobWaitTest, ReasonsAreHandedOutByPriorityThenLowestFirst)
{
    const Words expected = {0x1,     0x4000,  0x8000,   0x40,  0x80,   0x100,   0x20,   0x20000,
                            0x10,    0x200,   0x8,      0x400, 0x2,    0x4,     0x2000, 0x10000,
                            0x40000, 0x80000, 0x100000, 0x800, 0x1000, 0x200000};
    Print({.waits = 0x3FFFFF});
    ASSERT_TRUE(WaitForReason());

    Words handedOut;
    while (handedOut.size() < expected.size())
    {
        handedOut.push_back(m_meter.GetWaitReason().value());
        m_meter.ClearWaitReason(handedOut.back());
    }
    EXPECT_EQ(handedOut, expected);
}

TEST_F(JobWaitTest, ReasonsThatNobodyIsToSeeAreClearedAtOnce)
{
    m_meter.SetOption(PM_OPTION_WAIT_CLEAR, KOM_WAIT_ALL & ~KOM_WAIT_INKSET);
    const sim::PrintJob job =
        Print({.waits = KOM_WAIT_HANDSHAKE | KOM_WAIT_ROLL_PAPER | KOM_WAIT_PHOTO_PAPER | KOM_WAIT_INKSET,
               .refused = {KOM_JOBINFO_INKSET}});
    ASSERT_TRUE(WaitForWholePass(job));
    EXPECT_EQ(job.Written(KOM_JOBINFO_WAIT), (Words{0x80000000, 0x210, 0x8}));
    EXPECT_EQ(Notices(WM_PROGRESSIF_WAIT, job.Id()), 0u);
    EXPECT_EQ(Notices(WM_NOTIFY_JOBINIT), 0u);
}

TEST_F(JobWaitTest, InkSavingIsAnsweredByItsCommandAlone)
{
    const sim::PrintJob job = Print({.waits = KOM_WAIT_BLACK_INK_SAVE});
    const std::pair<KOM_WAIT, int> answers[] = {{KOM_WAIT_BLACK_INK_SAVE, 2}, {KOM_WAIT_COLOR_INK_SAVE, 3}};
    for (const auto& [reason, choice] : answers)
    {
        job.Hold(reason);
        ASSERT_TRUE(WaitForReason());
        m_meter.SendInkSaveCommand(job.Id(), choice);
        m_meter.ClearWaitReason(reason);
        ASSERT_TRUE(WaitForWholePass(job));
    }
    m_meter.SendInkSaveCommand(job.Id(), 6);
    ASSERT_TRUE(WaitForWholePass(job));
    EXPECT_EQ(job.Commands(), (Words{12, 13}));
    EXPECT_EQ(job.Written(KOM_JOBINFO_WAIT), Words{});
}

TEST_F(JobWaitTest, JobCancelledInItsFirstWaitLeavesNothingBehind)
{
    const sim::PrintJob job = Print({.document = L"Both sides", .waits = KOM_WAIT_DUPLEX_TURN});
    ASSERT_TRUE(WaitForReason());
    EXPECT_STREQ(m_meter.GetJobStatus().value().szDocument, L"Both sides");

    m_meter.CancelJob(PM_CURRENT_JOB, KOM_DELREASON_DUPLEX);
    ASSERT_TRUE(WaitUntil([&] { return Notices(WM_PROGRESSIF_STATUS, job.Id()) == 1; }));
    EXPECT_FALSE(m_meter.GetJobStatus());
    EXPECT_FALSE(m_meter.GetWaitReason());
    EXPECT_EQ(m_meter.GetJobCount(), 0);

    const auto writes = sim::JobCalls(JobFunction::SetJobInfo);
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ((Words{writes[0].kind, writes[0].value, writes[1].kind, writes[1].value}),
              (Words{202, 0xFFFF0000, 201, 3}));
    EXPECT_TRUE(sim::JobCalls(JobFunction::StartProgress).empty());
}

TEST_F(JobWaitTest, MediaWaitBringsTheNewMediaName)
{
    const sim::PrintJob job = Print();
    ASSERT_TRUE(WaitForWholePass(job));
    job.Change([](auto& state) {
        state.mediaType = L"Matte";
        state.waits = KOM_WAIT_DUPLEX_MEDIA;
    });
    ASSERT_TRUE(WaitForReason());
    EXPECT_STREQ(m_meter.GetJobStatus().value().szMediaType, L"Matte");
}

TEST_F(JobWaitTest, PauseAndResumeAreSentOnlyWhenTheyChangeSomething)
{
    const sim::PrintJob job = Print();
    const struct
    {
        DWORD status;
        void (CProgressMeter::*request)(DWORD);
        DWORD statusAfter;
    } steps[] = {
        {0, &CProgressMeter::RequestResume, 0},      {0, &CProgressMeter::RequestPause, 0x10},
        {0x10, &CProgressMeter::RequestPause, 0x10}, {0x18, &CProgressMeter::RequestResume, 0x18},
        {0x10, &CProgressMeter::RequestResume, 0},   {0x8, &CProgressMeter::RequestPause, 0x8},
    };
    for (const auto& step : steps)
    {
        job.Change([&](auto& state) { state.status = step.status; });
        (m_meter.*step.request)(job.Id());
        ASSERT_TRUE(WaitForWholePass(job));
        EXPECT_EQ(m_meter.GetJobStatus().value().dwJobStatus, step.statusAfter) << &step - steps;
    }
    EXPECT_EQ(job.Commands(), (Words{1, 2}));
}

TEST_F(JobWaitTest, CommandForAnotherJobIsDroppedAndARefusedReasonDoesNotStopADeletion)
{
    const sim::PrintJob first = Print({.refused = {KOM_JOBINFO_DELREASON}});
    const sim::PrintJob second = Print();
    m_meter.CancelJob(second.Id(), KOM_DELREASON_USER);
    ASSERT_TRUE(WaitForWholePass(first));
    EXPECT_EQ(first.Commands(), Words{});

    m_meter.CancelJob(first.Id(), KOM_DELREASON_USER);
    ASSERT_TRUE(WaitForWholePass(second));
    EXPECT_TRUE(first.IsDeleted());
    EXPECT_EQ(second.Commands(), Words{});
}

} // namespace
} // namespace test
