// The figures of docs/performance.md. The cases print what they measure and assert only that the work was done.

#include "comm/status/status_reply.h"
#include "comm/transport/kxapi.h"
#include "comm/transport/snmp_command.h"
#include "core/app/monitoring_targets.h"
#include "sim/driver/driver_folder.h"
#include "tests/bench/held_resources.h"
#include "tests/e2e/monitoring_fixture.h"
#include "tests/support/status_window_fixture.h"

#include <chrono>
#include <filesystem>
#include <iostream>

namespace test
{
namespace
{
template <typename Work>
double MillisecondsOf(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One batch of `repeats` calls, by the call.
template <typename Work>
double MicrosecondsPerCall(int repeats, const Work& work)
{
    return MillisecondsOf([&] {
               for (int i = 0; i < repeats; ++i)
                   work();
           }) *
           1000 / repeats;
}

// The fastest of several batches is the one that the rest of the machine disturbed least.
template <typename Work>
double MicrosecondsEach(int repeats, const Work& work)
{
    double best = 1e9;
    for (int batch = 0; batch < 7; ++batch)
        best = std::min(best, MicrosecondsPerCall(repeats, work));
    return best;
}

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double ProcessorMilliseconds()
{
    FILETIME created, ended, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
    return (std::bit_cast<uint64_t>(kernel) + std::bit_cast<uint64_t>(user)) / 1e4;
}

// The Windows and communication calls that one good poll has to make, bare: the decoder's test for the HTML class,
// the two reads, the language section and trouble entry of the profile, one look-up of the printer's key, which is
// then opened once for five writes and two reads.
void ReplayPoll(KXGetStatusFn* getStatus, int handle, const std::wstring& driverFolder)
{
    const std::wstring profile = driverFolder + L"\\SAMPLE_PROFILE.INI";
    UniqueRegKey htmlClass;
    RegOpenKeyExW(HKEY_CLASSES_ROOT, L".HTM", 0, KEY_READ, htmlClass.put());

    BYTE reply[512];
    int size = 0;
    getStatus(handle, nullptr, &size);
    getStatus(handle, reply, &size);

    wchar_t languages[32767], section[64], library[MAX_PATH];
    GetUserDefaultLangID();
    GetPrivateProfileSectionW(L"Language", languages, std::size(languages), profile.c_str());
    const std::wstring_view entry(languages);
    lstrcpynW(section, languages, int(std::min<size_t>(entry.find(L'='), std::size(section) - 1) + 1));
    GetPrivateProfileStringW(section, L"ResDll", L"", library, std::size(library), profile.c_str());
    WIN32_FIND_DATAW found;
    FindClose(FindFirstFileW((driverFolder + L"\\" + library).c_str(), &found));
    GetPrivateProfileIntW(section, L"TSS000", 0, profile.c_str());

    UniqueRegKey list, key, notify;
    wchar_t subkey[MAX_PATH], name[MAX_PATH];
    DWORD nameSize = sizeof name;
    RegOpenKeyExW(HKEY_CURRENT_USER, LOCAL_TARGET_LIST, 0, KEY_READ, list.put());
    RegEnumKeyW(list.get(), 0, subkey, std::size(subkey));
    RegOpenKeyExW(list.get(), subkey, 0, KEY_READ, key.put());
    RegQueryValueExW(key.get(), L"Name", nullptr, nullptr, reinterpret_cast<BYTE*>(name), &nameSize);
    lstrcmpiW(name, L"Sample Inkjet 400");
    RegCreateKeyExW(list.get(), subkey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, key.put(), nullptr);

    DWORD value = 1;
    DWORD valueSize = sizeof value;
    BYTE* const valueBytes = reinterpret_cast<BYTE*>(&value);
    RegSetValueExW(key.get(), L"Status", 0, REG_BINARY, reply, size);
    RegSetValueExW(key.get(), L"Channel", 0, REG_DWORD, valueBytes, valueSize);
    for (const LPCWSTR state : {L"ComStatus", L"ComStatus2", L"ComStatus3"})
        RegSetValueExW(key.get(), state, 0, REG_DWORD, valueBytes, valueSize);
    RegQueryValueExW(key.get(), L"SoundNotifyEnable", nullptr, nullptr, valueBytes, &valueSize);
    RegOpenKeyExW(key.get(), L"Notify", 0, KEY_READ, notify.put());
    RegQueryValueExW(notify.get(), L"000", nullptr, nullptr, valueBytes, &valueSize);
}

// Each load of a library built with MinGW leaves a little of its runtime behind. The stand-ins stay loaded, so that
// what grows is the DLL's.
std::vector<UniqueModule> KeepStandInsLoaded()
{
    std::vector<UniqueModule> libraries;
    for (const auto& file : std::filesystem::directory_iterator(sim::DriverFolder()))
    {
        if (file.path().extension() == ".DLL")
            libraries.push_back(LoadDriverLibrary(file.path().c_str()));
    }
    return libraries;
}

TEST(HeldResourcesCount, SeesAPlantedLeak)
{
    // The first brush makes the graphics system start.
    DeleteObject(CreateSolidBrush(0));
    const HeldResources before = HeldResources::Now();
    const UniqueHandle event(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    const UniqueBrush brush(CreateSolidBrush(0));
    const Bytes block(5000);

    const HeldResources leaked = HeldResources::Now() - before;
    EXPECT_EQ(leaked.handles, 1);
    EXPECT_EQ(leaked.gdiObjects, 1);
    EXPECT_GE(leaked.heapBytes, 5000);
}

using Polling = MonitoringTest;

TEST_F(Polling, AgainstItsBareCalls)
{
    const DWORD channel = StartWithChannel();
    ASSERT_EQ(GetStatus().real, 1);
    const HMODULE library = GetModuleHandleW(sim::COMMUNICATION_LIBRARY);
    const int handle =
        GetExport<KXOpenChannelFn*>(library, "KXOpenChannel")(KXNAME_PRINTER, "Sample Inkjet 400", channel);
    ASSERT_GT(handle, 0);
    const auto getStatus = GetExport<KXGetStatusFn*>(library, "KXGetStatus");

    // Short batches of the two alternate, and each pair gives a ratio: a busy moment of the machine meets both halves
    // of a pair alike. The median ratio and the fastest batches are printed.
    constexpr int BATCH = 50;
    const std::wstring driverFolder = sim::DriverFolder();
    std::vector<double> polls, bares, ratios;
    for (int round = 0; round < 41; ++round)
    {
        polls.push_back(MicrosecondsPerCall(BATCH, [] { GetStatus(); }));
        bares.push_back(MicrosecondsPerCall(BATCH, [&] { ReplayPoll(getStatus, handle, driverFolder); }));
        ratios.push_back(polls.back() / bares.back());
    }
    const double poll = std::ranges::min(polls), bare = std::ranges::min(bares);
    printf("> PrGetStatus: %.0f us, its bare calls %.0f us: %.2f times\n", poll, bare, Median(ratios));

    const HeldResources before = HeldResources::Now();
    for (int i = 0; i < 10000; ++i)
        GetStatus();
    std::cout << "> growth in 10,000 polls: " << HeldResources::Now() - before << std::endl;
    EXPORTED(PrMonitoringEnd)();
}

TEST(Decoding, AgainstTheSize)
{
    for (const size_t size : {600, 6000, 60000})
    {
        // A status field, and then serial-number fields.
        std::string reply = "@BDC ST2\r\n" + std::string{char(size), char(size >> 8), 1, 1, 4};
        while (reply.size() < size + 12)
            reply += "\x1F\1S";
        Bytes status = ToBytes(AsBytes(reply));
        const double statusTime = MicrosecondsEach(20, [&] {
            CStatusBuff record;
            ASSERT_TRUE(ConvertBinaryStatus(record, status, {}));
        });

        const Bytes packet = MakeGetRequest("public", Bytes(size, 1));
        const double snmpTime =
            MicrosecondsEach(20, [&] { ASSERT_EQ(CSnmpMessage(packet).GetDecodeResult(), SNMP_DECODE_OK); });
        printf("> decoding %5u bytes: status reply %.0f us, SNMP message %.0f us\n", size, statusTime, snmpTime);
    }
}

class StatusWindow : public StatusWindowTest
{
protected:
    void MeasureIdle(const char* state) const
    {
        constexpr DWORD SECONDS = 10;
        sim::library::ClearRecord();
        const double before = ProcessorMilliseconds();
        Sleep(SECONDS * 1000);
        const double share = (ProcessorMilliseconds() - before) / (SECONDS * 10);
        const auto reads = std::ranges::count(sim::library::Calls(sim::Kx::GetStatus), false, &sim::Call::hasBuffer);
        printf("> idle window, printer %s: %.1f%% of a core, %d reads in %lu s at an interval of 2 s\n", state, share,
               reads, SECONDS);
    }
};

TEST_F(StatusWindow, IdleAndClosing)
{
    SetDriverText(L"LocalMonitoringTimer", L"2");
    for (const bool on : {true, false})
    {
        ASSERT_TRUE(OpenReady());
        m_printer.Set(on ? sim::Condition::Ready : sim::Condition::Off);
        Sleep(3000);
        MeasureIdle(on ? "on" : "off");
        printf("> closing, printer %s: %.0f ms\n", on ? "on" : "off", MillisecondsOf([&] { EXPECT_TRUE(Close()); }));
    }
}

TEST_F(StatusWindow, Opening)
{
    constexpr double FIRST_READ_DELAY_MS = 500;
    const struct alignas(DWORD)
    {
        DLGTEMPLATE dialog{.style = WS_POPUP | WS_CAPTION | WS_VISIBLE, .cx = 300, .cy = 250};
        WORD menuClassAndTitle[3] = {};
    } emptyTemplate;

    const auto standIns = KeepStandInsLoaded();
    std::vector<double> opening, empty;
    // Its growth would count.
    opening.reserve(60);
    HeldResources before;
    for (int round = -3; round < 50; ++round)
    {
        if (round == 0)
            before = HeldResources::Now();
        opening.push_back(MillisecondsOf([&] { ASSERT_TRUE(OpenReady()); }));
        ASSERT_TRUE(Close());
        m_call.reset();
        ForgetUsageInfoCalls();
    }
    std::cout << "> growth in 50 openings: " << HeldResources::Now() - before << std::endl;

    for (int round = 0; round < 9; ++round)
    {
        // On a new thread, as the status window is.
        BlockingCall([&] {
            Unique<HWND, DestroyWindow> dialog;
            empty.push_back(MillisecondsOf([&] {
                dialog.reset(CreateDialogIndirectW(nullptr, &emptyTemplate.dialog, nullptr, nullptr));
                UpdateWindow(dialog.get());
            }));
            return 0;
        }).Result();
    }
    printf("> first status: %.0f ms, the wait and an empty dialog %.0f + %.0f ms: %.2f times\n", Median(opening),
           FIRST_READ_DELAY_MS, Median(empty), Median(opening) / (FIRST_READ_DELAY_MS + Median(empty)));
}

TEST_F(StatusWindow, LoadingTheDll)
{
    m_dll.Reload();
    const HeldResources before = HeldResources::Now();
    m_dll.Reload();
    const HeldResources growth = HeldResources::Now() - before;
    std::cout << "> growth in one load and unload: " << growth
              << "; beyond what MinGW's runtime leaves: " << growth - LEFT_BY_EACH_LOAD << std::endl;
}
} // namespace
} // namespace test
