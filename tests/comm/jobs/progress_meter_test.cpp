/*
 * Runs a CProgressMeter against simulated printers, jobs and a job server. A case prints or queues
 * jobs, waits until the meter's thread has reached a certain point, and then compares three
 * things: what the meter's getters return, which notices came to its window, and which calls the
 * job interface recorded. The meter works on a thread of its own, so a check on its progress has
 * to stand behind a wait such as WaitUntil, WaitForWholePass or WaitForEmptyList.
 */
#include "core/base/registry_key.h"
#include "tests/comm/jobs/meter_fixture.h"

namespace test
{
namespace
{

// The parameter chooses the route: false prints to the printer's own name, true to its shared
// name, and the recorded calls must all carry the same remote flag.
class MeterRouteTest : public MeterTest, public testing::WithParamInterface<bool>
{
};

TEST_P(MeterRouteTest, JobIsFollowedFromStartToEnd)
{
    const bool remote = GetParam();
    SetDriverText(L"WMXSRV_INTERNALNAME", L"OFFICE_JOBS");
    const sim::JobServer server(L"OFFICE_JOBS");
    SetDespooling(1);
    // The job starts with two reasons to wait, and it is not followed until both have been
    // cleared.
    const sim::PrintJob job = Print({.printer = remote ? m_sharedName.c_str() : sim::INKJET_400.name,
                                     .document = L"Report",
                                     .dataType = EMF_DATA,
                                     .waits = KOM_WAIT_PLATEN_GAP | KOM_WAIT_CDDVD_TRAY});

    ASSERT_TRUE(WaitUntil([&] { return Notices(WM_PROGRESSIF_WAIT, job.Id()) == 1; }));
    EXPECT_FALSE(m_meter.GetJobStatus());
    EXPECT_EQ(m_meter.GetCurrentJobID(), job.Id());
    // Of two pending reasons the meter reports one at a time, here the CD/DVD tray before the
    // platen gap.
    EXPECT_EQ(m_meter.GetWaitReason(), KOM_WAIT_CDDVD_TRAY);
    m_meter.ClearWaitReason(KOM_WAIT_CDDVD_TRAY);
    // The meter's thread passes the cleared reason on, so the test waits until the job itself has
    // lost it.
    ASSERT_TRUE(WaitUntil([&] { return job.Waits() == KOM_WAIT_PLATEN_GAP; }));
    EXPECT_FALSE(job.IsFollowed());
    EXPECT_EQ(m_meter.GetWaitReason(), KOM_WAIT_PLATEN_GAP);
    m_meter.ClearWaitReason(KOM_WAIT_PLATEN_GAP);

    job.SetProgress(60);
    job.Change([](auto& state) { state.secondsLeft = 90; });
    // Both values are changed first and the status is read only after a whole pass, so that it
    // holds the new progress together with the new time.
    ASSERT_TRUE(WaitForWholePass(job));
    const PM_JOB_INFO info = m_meter.GetJobStatus().value();
    // 5001 is the id under which the meter follows the job, and 11 is its genuine id.
    EXPECT_EQ((Words{info.dwJobId, info.dwParam, info.dwGenuineJobId}), (Words{5001, 7, 11}));
    EXPECT_STREQ(info.szDocument, L"Report");
    EXPECT_EQ((Words{info.wPaperSource, info.wMediaType, info.wPaperSize}), (Words{1, 2, 9}));
    EXPECT_EQ(FormatString(L"%s|%s|%s", info.szPaperSource, info.szMediaType, info.szPaperSize),
              L"Rear Tray|Plain Paper|A4");
    EXPECT_EQ(std::tuple(info.dwSheets.done, info.dwSheets.total, info.dwProgress.done, info.dwProgress.total),
              std::tuple(3, 4, 60, 100));
    // The 90 seconds left come back as dwExtra, and a dwExtraResult of 1 marks them as read.
    EXPECT_EQ((Words{info.dwExtraResult, info.dwExtra}), (Words{1, 90}));
    const PM_JOB_HOST_INFO host = m_meter.GetJobHostInfo();
    // The length 6 counts the letters of OFFICE without the terminating null.
    EXPECT_EQ((Words{host.dwHostInfoResult, host.HostInfo.Length, host.HostInfo.m1}), (Words{1, 6, 1}));
    EXPECT_STREQ(reinterpret_cast<const char*>(host.HostInfo.Data), "OFFICE");

    job.Finish();
    ASSERT_TRUE(WaitForEmptyList());
    EXPECT_FALSE(m_meter.GetJobStatus());
    // Destroying the meter ends its thread, so the record of calls is final before it is compared
    // below.
    m_meter.Destroy();

    using enum sim::JobCall::Function;
    // The two SetJobInfo calls belong to the two cleared wait reasons. StartProgress must come
    // after them, because a waiting job is not followed.
    std::vector expected = {Open, SetJobInfo, SetJobInfo, StartProgress, EndProgress, Close};
    if (remote)
    {
        expected.insert(expected.begin(), Load);
        expected.push_back(Free);
    }
    std::vector<JobFunction> made;
    for (const sim::JobCall& call : sim::JobCalls())
    {
        EXPECT_EQ(call.remote, remote);
        made.push_back(call.function);
    }
    EXPECT_EQ(made, expected);
    // One value is written for each cleared reason, in the order in which they were cleared.
    EXPECT_EQ(job.Written(KOM_JOBINFO_WAIT), (Words{0x4000, 0x80}));
    EXPECT_EQ(sim::JobCalls(Open).at(0).name.str(), L"LPT1:");
    EXPECT_EQ(m_meter.GetCurrentJobID(), 0u);
}

INSTANTIATE_TEST_SUITE_P(LibraryAndRpc, MeterRouteTest, testing::Bool());

TEST_F(MeterTest, JobsAreListedOnceAndFollowedInTurnAlsoAfterTheThreadHasEnded)
{
    const sim::PrintJob first = Print();
    const sim::PrintJob second = Print();
    // A second Initialize is turned down even though it names another printer and port.
    EXPECT_EQ(m_meter.Initialize(sim::INKJET_600.name, L"LPT2:"), PM_INIT_ALREADY_DONE);
    // The meter's job id decides what a duplicate is: the different genuine id 99 does not help,
    // the count stays at 2, and 99 cannot be found afterwards.
    EXPECT_FALSE(m_meter.AddPMJob(first.Id(), 0, 99));
    EXPECT_EQ(m_meter.GetJobCount(), 2);
    // Positions count from 0, so 1 is the second job. A position outside the list, 2 or -1 here,
    // gives the id 0.
    EXPECT_EQ((Words{m_meter.GetJobIDAt(1), m_meter.GetJobIDAt(2), m_meter.GetJobIDAt(-1)}), (Words{5002, 0, 0}));
    // Each lookup accepts one kind of id: 5002 leads to 12, but 12 is not taken as a meter id and
    // gives 0. The opposite lookup below mirrors this.
    EXPECT_EQ((Words{m_meter.GetGenuineJobID(5002), m_meter.GetGenuineJobID(12)}), (Words{12, 0}));
    EXPECT_EQ((Words{m_meter.GetIdentificationID(12), m_meter.GetIdentificationID(5002)}), (Words{5002, 0}));
    EXPECT_EQ(std::pair(m_meter.FindJobIndex(12), m_meter.FindJobIndex(99)), std::pair(1, -1));

    for (const sim::PrintJob& job : {first, second})
    {
        ASSERT_TRUE(WaitUntil([&] { return job.IsFollowed(); }));
        job.Finish();
    }
    // The unloaded library is the sign that the thread has ended, so the third job needs a new
    // start.
    ASSERT_TRUE(WaitUntil([] { return !GetModuleHandleW(L"koipgi10.dll"); }));
    const sim::PrintJob third = Print();
    EXPECT_TRUE(WaitUntil([&] { return third.IsFollowed(); }));
}

TEST_F(MeterTest, JobAddedWhileTheThreadStartsNeverBlocksTheCaller)
{
    // The first job is removed right after it was added, while the thread may still be starting. A
    // call that waited for the thread here could hang the case.
    m_meter.RemoveJob(Print({.phase = sim::JobPhase::Deleted}).Id());
    const sim::PrintJob job = Print();
    EXPECT_TRUE(WaitUntil([&] { return job.IsFollowed(); }));
}

TEST_F(MeterTest, LibraryComesFromTheDriverKeyThenTheInformationFileThenTheDefault)
{
    // The driver key goes before the information file, and an empty key passes the choice on to
    // the file. A key naming a library that cannot be loaded leads straight to the default: in the
    // third case the file's library is skipped although it exists. The level shows which library
    // was opened, 3 for jobs_without_start.dll and 1 for koipgi10.dll.
    const struct
    {
        LPCWSTR driverKey;
        LPCWSTR infoFile;
        LPCWSTR loaded;
        DWORD level;
    } cases[] = {
        {L"jobs_without_start.dll", L"koipgi10.dll", L"jobs_without_start.dll", 3},
        {L"", L"jobs_without_start.dll", L"jobs_without_start.dll", 3},
        {L"missing.dll", L"jobs_without_start.dll", L"koipgi10.dll", 1},
        {L"", nullptr, L"koipgi10.dll", 1},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(&each - cases);
        sim::ResetJobs();
        SetDriverText(L"ProgressDllName", each.driverKey);
        SetInfoValue(L"CommonDrvInfo", L"APMIFModule", each.infoFile);
        const sim::PrintJob job = sim::QueueJob();
        // A new meter for each case makes the library be chosen again from the settings just
        // written.
        CProgressMeter meter;
        EXPECT_EQ(meter.Initialize(sim::INKJET_400.name, L"LPT1:"), PM_INIT_DONE);
        meter.AddPMJob(job.Id(), 0, job.SpoolId());

        ASSERT_TRUE(WaitUntil([&] { return meter.GetJobStatus().has_value(); }));
        EXPECT_TRUE(GetModuleHandleW(each.loaded));
        EXPECT_EQ(sim::JobCalls(JobFunction::Open).at(0).level, each.level);
    }
}

TEST_F(MeterTest, JobIsGivenUpWhenNoInterfaceLoadsAndTheNextOneTriesAgain)
{
    // No job server is started in this case, so the shared printer's job finds no interface and
    // leaves the list.
    SetDespooling(1);
    Print({.printer = m_sharedName.c_str(), .dataType = EMF_DATA});
    ASSERT_TRUE(WaitForEmptyList());

    sim::ResetJobs();
    const sim::PrintJob raw = Print();
    EXPECT_TRUE(WaitUntil([&] { return raw.IsFollowed(); }));
}

TEST_F(MeterTest, JobUnknownToTheSpoolerIsDroppedUnlessTheDebugSwitchIsOn)
{
    Print({.phase = sim::JobPhase::Deleted});
    ASSERT_TRUE(WaitForEmptyList());
    // The job is dropped before the interface is called at all.
    EXPECT_TRUE(sim::JobCalls().empty());

    CRegistryKey(HKEY_LOCAL_MACHINE, L"Software\\Kolve\\WMX3\\Debug", OPEN_OR_CREATE_KEY)
        .SetDWORD(L"EnableProgress", 1);
    CProgressMeter meter;
    meter.Initialize(sim::INKJET_400.name, L"LPT1:");
    // No such job is queued. With the switch on the meter keeps it and goes on trying, which a
    // second Open call proves.
    meter.AddPMJob(1, 0, 1);
    ASSERT_TRUE(WaitUntil([] { return sim::JobCalls(JobFunction::Open).size() >= 2; }));
    EXPECT_EQ(meter.GetJobCount(), 1);
}

TEST_F(MeterTest, UnreadableInformationIsLeftOutAndLongTextIsCut)
{
    const std::wstring longText(64, L'x');
    // Without the sheets there is no status at all, whereas missing host information only leaves
    // its own result at 0.
    const sim::PrintJob job = Print({.document = longText.c_str(),
                                     .mediaType = longText.c_str(),
                                     .refused = {KOM_JOBINFO_SHEETS, KOM_JOBINFO_HOSTINFO}});
    ASSERT_TRUE(WaitUntil([&] { return job.IsFollowed(); }));
    job.Hold(KOM_WAIT_HANDSHAKE);
    // The test does not clear the handshake wait itself. Its end shows that the meter has answered
    // it, so the missing status below is not merely late.
    ASSERT_TRUE(WaitUntil([&] { return job.Waits() == 0; }));
    EXPECT_FALSE(m_meter.GetJobStatus());
    EXPECT_EQ(Notices(WM_PROGRESSIF_STATUS, job.Id()), 0u);

    job.Change([](auto& state) { state.refused = {KOM_JOBINFO_HOSTINFO, KOM_JOBINFO_PAPER}; });
    ASSERT_TRUE(WaitForWholePass(job));
    const PM_JOB_INFO info = m_meter.GetJobStatus().value();
    // Of the 64 characters 63 are left, as the last place of the field is needed for the
    // terminating null.
    EXPECT_EQ(info.szDocument, longText.substr(1));
    EXPECT_EQ(info.szMediaType, longText.substr(1));
    EXPECT_EQ((Words{info.wPaperSize, info.dwExtraResult, info.dwHostInfoResult}), (Words{9, 0, 0}));
}

TEST_F(MeterTest, FinishedJobThatIsStillReportedIsTakenUpAgain)
{
    const sim::PrintJob job = Print();
    ASSERT_TRUE(WaitUntil([&] { return job.IsFollowed(); }));
    // A lingering job is finished but still reported. The meter takes it off its list, and must
    // find it by itself once it is queued again, since the test does not add it a second time.
    job.Change([](auto& state) { state.phase = sim::JobPhase::Lingering; });
    ASSERT_TRUE(WaitForEmptyList());

    job.Change([](auto& state) { state.phase = sim::JobPhase::Queued; });
    ASSERT_TRUE(WaitUntil([&] { return m_meter.GetJobStatus().has_value(); }, 4 * DEADLINE_MS));
    const PM_JOB_INFO info = m_meter.GetJobStatus().value();
    // Both ids are known again, but the param is 0 and not the 7 of the route test.
    EXPECT_EQ((Words{info.dwJobId, info.dwParam, info.dwGenuineJobId}), (Words{5001, 0, 11}));
}

// A thread that does not stop hangs this case. The window's thread takes no message meanwhile.
TEST_F(MeterTest, DestroyStopsItsOwnThreadAtAnyPoint)
{
    const sim::PrintJob bystander = Print({.printer = sim::INKJET_600.name});
    // The window is borrowed from the fixture's meter and lent to each meter in the loop. It goes
    // back at the end.
    const HWND window = m_meter.ExchangeNoticeWindow(nullptr);
    // The cases catch the thread in different places: with a job it can follow, behind a job that
    // the meter was not given, with a job whose id or status cannot be read, and with a job that
    // waits for a reason nobody clears.
    const struct
    {
        bool behindForeignJob;
        sim::JobState state;
    } cases[] = {
        {false, {}},
        {true, {}},
        {false, {.refused = {KOM_JOBINFO_JOBID}}},
        {false, {.refused = {KOM_JOBINFO_JOBSTATUS}}},
        {false, {.waits = KOM_WAIT_REMAINPAPER}},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(&each - cases);
        const sim::PrintJob foreign = sim::QueueJob();
        if (!each.behindForeignJob)
            foreign.Finish();
        const sim::PrintJob job = sim::QueueJob(each.state);
        CProgressMeter meter;
        meter.Initialize(sim::INKJET_400.name, L"LPT1:");
        meter.ExchangeNoticeWindow(window);
        meter.AddPMJob(job.Id(), 0, job.SpoolId());
        // A recorded call with this job's id shows that the thread is at work on it, so Destroy
        // does not come too early to test anything.
        ASSERT_TRUE(WaitUntil([&] { return std::ranges::count(sim::JobCalls(), job.Id(), &sim::JobCall::jobId); }));

        meter.Destroy();
        EXPECT_TRUE(meter.IsAborted());
        // Destroy stops the thread but does not empty the list, so the job is still counted while
        // it is no longer followed.
        EXPECT_EQ(meter.GetJobCount(), 1);
        EXPECT_FALSE(job.IsFollowed());
        foreign.Finish();
        job.Finish();
    }
    EXPECT_EQ(Notices(WM_NOTIFY_JOBINIT), 1u);

    m_meter.ExchangeNoticeWindow(window);
    // The fixture's meter has lived through the five others and must still follow its own job, so
    // stopping one meter must not stop another's thread.
    EXPECT_TRUE(WaitForWholePass(bystander));
}

} // namespace
} // namespace test
