#include "tests/support/status_window_fixture.h"

namespace
{
using namespace std::string_literals;
using test::WaitUntil;

constexpr DWORD JOB_ID = 0x1234;

class StatusWindowCommands : public test::StatusWindowTest
{
protected:
    size_t Count(const char* letters) const { return m_printer.Commands(letters).size(); }

    bool WaitForCount(const char* letters, size_t count) const
    {
        return WaitUntil([&] { return Count(letters) >= count; });
    }

    // The channel sends one command a second, so a further one would have come by then.
    bool StaysAtCount(const char* letters, size_t count) const
    {
        return WaitForCount(letters, count) && !WaitUntil([&] { return Count(letters) > count; }, 3000);
    }

    // Until the window has acted on a status that was read after this call.
    void WaitForFreshStatus() const
    {
        constexpr size_t CALLS_OF_THREE_READS = 6;
        const auto calls = [] { return sim::library::Calls(sim::Kx::GetStatus).size(); };
        const size_t before = calls();
        EXPECT_TRUE(WaitUntil([&] { return calls() >= before + CALLS_OF_THREE_READS; }));
        Settle();
    }

    void CancelOnPrinter(DWORD id, const std::string& name) const
    {
        m_printer.Change([&](auto& state) {
            state.job = sim::Job{id, name};
            state.cancelled = true;
        });
    }

    Bytes StoredSerial(LPCWSTR value = L"SerialID_Data") const
    {
        return CRegistryKey(HKEY_LOCAL_MACHINE,
                            L"SOFTWARE\\KOLVE\\PRINTER\\Sample Inkjet 400 Series\\Sample Inkjet 400")
            .GetBinary(value);
    }
};

TEST_F(StatusWindowCommands, CancelOnALocalPrinterGoesByTheJobNumberAlone)
{
    const sim::PrintJob job = sim::QueueJob({.id = JOB_ID});
    CancelOnPrinter(JOB_ID + 1, "OFFICE");
    ASSERT_TRUE(OpenForJob(job));
    WaitForFreshStatus();
    EXPECT_EQ(Count("rj"), 0u);
    EXPECT_FALSE(job.IsDeleted());

    m_printer.RaiseError(sim::FAULT_PAPER_OUT); // keeps the window there after the job
    CancelOnPrinter(JOB_ID, "ELSEWHERE");
    ASSERT_TRUE(WaitUntil([&] { return job.IsDeleted(); }));
    EXPECT_EQ(job.State().deleteReason, KOM_DELREASON_USER);
    ASSERT_TRUE(WaitForCount("rj", 1));
    EXPECT_EQ(m_printer.Commands("rj")[0].bytes, "rj\x0C\0\0\1\x34\x12\0\0OFFICE"s);
}

TEST_F(StatusWindowCommands, CancelOnANetworkPrinterNeedsTheJobsNameToo)
{
    struct Case
    {
        PM_HOST_INFO host;
        std::string other;
        std::string same;
    };
    const std::string full(32, 'N');
    Case cases[] = {
        {{.Length = 3, .m1 = 1, .Data = "OFFICE"}, "OFT", "OFFSHORE"},
        {{.Length = 3, .m1 = 0, .Data = "OFFICE"}, "OFFSHORE", "OFFICE"},
        {{.Length = 32, .m1 = 0}, full.substr(1), full + "X"},
    };
    std::ranges::copy(full, cases[2].host.Data);

    m_printer.Connect(sim::Connection::Network);
    ASSERT_TRUE(OpenReady());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.same);
        const sim::PrintJob job = sim::QueueJob({.hostInfo = c.host});
        CancelOnPrinter(job.Id(), c.other);
        StartView(WMX_VIEW_PROGRESS, sim::MakeJobRequest(job));
        ASSERT_TRUE(WaitUntil([&] { return job.IsFollowed(); }));
        WaitForFreshStatus();
        EXPECT_FALSE(job.IsDeleted());

        CancelOnPrinter(job.Id(), c.same);
        EXPECT_TRUE(WaitUntil([&] { return job.IsDeleted(); }));
    }
}

TEST_F(StatusWindowCommands, NoResetIsSentWithoutValidHostInformation)
{
    const sim::JobState jobs[] = {{.hostInfo = {.Length = 33, .m1 = 1}}, {.refused = {KOM_JOBINFO_HOSTINFO}}};
    ASSERT_TRUE(OpenReady());
    for (const sim::JobState& state : jobs)
    {
        const sim::PrintJob job = sim::QueueJob(state);
        CancelOnPrinter(job.Id(), "OFFICE");
        StartView(WMX_VIEW_PROGRESS, sim::MakeJobRequest(job));
        ASSERT_TRUE(WaitUntil([&] { return job.IsFollowed(); }));
        WaitForFreshStatus();
        EXPECT_EQ(Count("rj"), 0u);
        EXPECT_FALSE(job.IsDeleted());
        job.Finish();
    }
}

TEST_F(StatusWindowCommands, CancelButtonResetsTheJobOnAPrintServerAtMostThreeTimes)
{
    m_printer.Connect(sim::Connection::Network);
    m_printer.Answer("rj", "rj:NA;\f", 1);
    m_printer.Answer("rj", "RJ:busy;\f");
    const sim::PrintJob job = sim::QueueJob({.id = JOB_ID});
    m_printer.StartPrinting(JOB_ID);
    m_printer.Change([](auto& state) { state.job->host = "OFFICE"s; });
    ASSERT_TRUE(OpenForJob(job));
    WaitForFreshStatus();
    m_printer.RaiseError(sim::FAULT_PAPER_OUT);
    ASSERT_TRUE(WaitForStatus(L"Out of paper"));

    ASSERT_TRUE(m_window.Click(IDOK));
    EXPECT_TRUE(StaysAtCount("rj", 3));
    EXPECT_EQ(Count("rs"), 0u);
}

TEST_F(StatusWindowCommands, SerialNumberIsStoredOnlyFromAWholeAppletRecord)
{
    const std::string data = std::string(31, '.') + "EARLY56789" + "....." + "LATE456789";
    const std::string head = "@BDC PS\r\ncd:00\x38\0"s;
    const std::pair<std::string, std::string> cases[] = {
        {head + data + ";\f", ""},
        {head + data.substr(0, 40), ""},
        {head.substr(0, 15), ""},
        {head + data + "/\x10;\f", "EARLY56789"},
        {head + data + "/\x11;\f", "LATE456789"},
    };
    for (const auto& [reply, serial] : cases)
    {
        SCOPED_TRACE(reply);
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\KOLVE\\PRINTER");
        sim::library::ClearRecord();
        m_printer.Answer("cd", reply, 1);
        ASSERT_TRUE(OpenReady());
        ASSERT_TRUE(WaitForCount("cd", 1));
        WaitForFreshStatus();

        EXPECT_EQ(AsText(StoredSerial()), serial);
        EXPECT_EQ(StoredSerial(L"SerialID_Kind"), serial.empty() ? Bytes{} : Bytes{1});
        EXPECT_EQ(PrinterKey().GetDWORD(L"AppletSize", 0), serial.empty() ? 0u : 56u);
        ASSERT_TRUE(Close());
    }
}

TEST_F(StatusWindowCommands, OnlyAPrintServerIsAskedAgainForItsData)
{
    UsePrinter(sim::INKJET_600);
    for (const auto& [connection, times] : {std::pair(sim::Connection::Local, 1), {sim::Connection::Network, 3}})
    {
        m_dll.Reload();
        sim::library::ClearRecord();
        m_printer.Connect(connection);
        m_printer.Answer("cd", "@BDC PS\r\ncd:00:BUSY;\f");
        m_printer.Answer("ia", "ia:BUSY;\f");
        ASSERT_TRUE(OpenReady());
        EXPECT_TRUE(WaitForCount("ia", times));
        EXPECT_TRUE(StaysAtCount("cd", times));
        EXPECT_EQ(Count("ia"), static_cast<size_t>(times));
        ASSERT_TRUE(Close());
    }
}

TEST_F(StatusWindowCommands, CartridgeCodesFromThePrinterLabelTheMeters)
{
    UsePrinter(sim::INKJET_600);
    m_printer.Change([](auto& state) { state.inks[sim::COLOR_CYAN].cartridgeName = "XL-77"s; });
    ASSERT_TRUE(OpenReady());
    EXPECT_TRUE(m_window.WaitForText(IDC_INK_CODE_FIRST + sim::COLOR_CYAN, L"XL-77"));
}
} // namespace
