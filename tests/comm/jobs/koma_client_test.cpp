#include "comm/jobs/koma_client.h"

#include "sim/windows/windows_version.h"
#include "tests/comm/jobs/job_fixture.h"

using namespace std::string_literals;

namespace test
{
namespace
{

class KomaClientTest : public JobTest
{
protected:
    static DWORD Open(CKomaClient& client, LPCWSTR printer, DWORD jobId)
    {
        return client.KOMA_Open(printer, L"LPT1:", 1, {reinterpret_cast<const uint8_t*>(&jobId), sizeof jobId});
    }

    // Loads and opens the server's component for a new job.
    sim::PrintJob OpenRemote(CKomaClient& client)
    {
        SetDespooling(1);
        const sim::PrintJob job = sim::QueueJob({.dataType = EMF_DATA});
        EXPECT_TRUE(client.KOMA_Load(L"server.dll", m_sharedName.c_str(), job.SpoolId(), nullptr));
        EXPECT_TRUE(Open(client, m_sharedName.c_str(), job.Id()));
        return job;
    }
};

TEST_F(KomaClientTest, OnlyAnEmfJobThatAServerRendersGoesOverRpc)
{
    const sim::JobServer server;
    const struct
    {
        std::wstring printer;
        LPCWSTR dataType;
        DWORD despooling;
        bool remote;
    } cases[] = {
        {m_sharedName, EMF_DATA, 1, true},          {m_sharedName, EMF_DATA, 0, false},
        {m_sharedName, L"RAW", 1, false},           {m_sharedName, L"NT emf", 1, false},
        {sim::INKJET_400.name, EMF_DATA, 1, false}, {sim::SharedName(sim::INKJET_400.name, L""), EMF_DATA, 1, false},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(&each - cases);
        SetDespooling(each.despooling);
        const sim::PrintJob job = sim::QueueJob({.dataType = each.dataType});
        CKomaClient client;
        ASSERT_TRUE(client.KOMA_Load(L"koipgi10.dll", each.printer.c_str(), job.SpoolId(), nullptr));
        ASSERT_TRUE(Open(client, each.printer.c_str(), job.Id()));

        const sim::JobCall open = sim::JobCalls(JobFunction::Open).back();
        EXPECT_EQ(open.remote, each.remote);
        EXPECT_EQ(open.printer.str(), each.remote ? sim::INKJET_400.name : each.printer);
    }
}

TEST_F(KomaClientTest, WindowsVersionDecidesWhoRendersAnEmfJob)
{
    const sim::JobServer server;
    const struct
    {
        DWORD platform, major, minor, despooling;
        bool remote;
    } cases[] = {
        {VER_PLATFORM_WIN32_NT, 5, 1, 0, true},
        {VER_PLATFORM_WIN32_NT, 6, 0, 0, false},
        {VER_PLATFORM_WIN32_NT, 6, 0, 1, true},
        {VER_PLATFORM_WIN32_WINDOWS, 4, 10, 1, false},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(&each - cases);
        SetDespooling(each.despooling);
        const sim::PrintJob job = sim::QueueJob({.dataType = EMF_DATA});
        const sim::WindowsVersion version(nullptr, each.major, each.minor, each.platform);
        CKomaClient client;
        ASSERT_TRUE(client.KOMA_Load(L"koipgi10.dll", m_sharedName.c_str(), job.SpoolId(), nullptr));
        ASSERT_TRUE(Open(client, m_sharedName.c_str(), job.Id()));
        EXPECT_EQ(sim::JobCalls(JobFunction::Open).back().remote, each.remote);
    }
}

TEST_F(KomaClientTest, CallsThatCannotBeMadeGiveZero)
{
    SetDespooling(1);
    const sim::PrintJob job = sim::QueueJob({.dataType = EMF_DATA});
    CKomaClient client;
    EXPECT_FALSE(Open(client, sim::INKJET_400.name, job.Id()));
    EXPECT_FALSE(client.KOMA_Free());

    // Neither a missing server nor an impossible one falls back to the library.
    EXPECT_FALSE(client.KOMA_Load(L"koipgi10.dll", m_sharedName.c_str(), job.SpoolId(), nullptr));
    EXPECT_FALSE(Open(client, m_sharedName.c_str(), job.Id()));
    const std::wstring farAway = sim::SharedName(sim::INKJET_400.name, std::wstring(260, L's'));
    EXPECT_FALSE(client.KOMA_Load(L"koipgi10.dll", farAway.c_str(), job.SpoolId(), nullptr));

    ASSERT_TRUE(client.KOMA_Load(L"jobs_without_start.dll", sim::INKJET_400.name, job.SpoolId(), nullptr));
    EXPECT_FALSE(client.KOMA_Open(sim::INKJET_400.name, nullptr, 1, {}));
    const DWORD handle = Open(client, sim::INKJET_400.name, job.Id());
    EXPECT_TRUE(client.KOMA_TestJob(handle, job.SpoolId()));
    EXPECT_FALSE(client.KOMA_StartProgress(handle, job.SpoolId()));
    EXPECT_TRUE(client.KOMA_Free());
    EXPECT_EQ(GetModuleHandleW(L"jobs_without_start.dll"), nullptr);
}

TEST_F(KomaClientTest, RpcCarriesEachKindAtItsSizeOrThePlaceholder)
{
    const sim::JobServer server;
    CKomaClient client;
    const sim::PrintJob job = OpenRemote(client);

    const char data[] = "0123456789abcdefgh";
    const std::pair<DWORD, std::string> cases[] = {
        {0, "0123456789abcdefgh\0"s},
        {1, "0123456789abcdefgh\0"s},
        {2, "0123456789abcdef"},
        {3, "0123"},
        {21, "012345"},
        {100, "0123"},
        {102, "01234567"},
        {103, "01234567"},
        {200, "0123"},
        {23, "SQBE_RSNFQ_IYST"},
    };
    for (const auto& [kind, sent] : cases)
    {
        client.KOMA_SetJobInfo(0, job.SpoolId(), static_cast<KOM_JOBINFO>(kind), data);
        EXPECT_EQ(sim::JobCalls().back().data.str(), sent) << kind;
    }
    client.KOMA_SetJobInfo(0, job.SpoolId(), KOM_JOBINFO_COMMAND, nullptr);
    EXPECT_EQ(sim::JobCalls().back().data.str(), "SQBE_RSNFQ_IYST");

    DWORD needed = 0;
    EXPECT_FALSE(client.KOMA_GetJobInfo(0, job.SpoolId(), KOM_JOBINFO_DOCUMENT, nullptr, 0, &needed));
    EXPECT_EQ(needed, 130u);

    client.KOMA_Open(m_sharedName.c_str(), L"LPT1:", 1, {});
    EXPECT_EQ(sim::JobCalls(JobFunction::Open).back().data.str(), "SQBE_RSNFQ_IYST");
}

TEST_F(KomaClientTest, ClientsCleanUpAfterThemselvesAndOutliveEachOtherAndTheServer)
{
    std::optional<sim::JobServer> server(std::in_place);
    CKomaClient client;
    OpenRemote(client);
    {
        CKomaClient other;
        OpenRemote(other);
    }
    EXPECT_EQ(sim::JobCalls(JobFunction::Close).size(), 1u);
    EXPECT_EQ(sim::JobCalls(JobFunction::Free).size(), 1u);
    EXPECT_TRUE(client.KOMA_Test(0));

    server.reset();
    EXPECT_FALSE(client.KOMA_Test(0));
    EXPECT_FALSE(client.KOMA_Free());
}

} // namespace
} // namespace test
