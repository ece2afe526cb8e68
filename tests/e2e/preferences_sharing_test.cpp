// The option to monitor a shared printer, with real services.

#include "sim/agent/status_agent.h"
#include "sim/windows/windows_version.h"
#include "tests/e2e/preferences_fixture.h"

#include <algorithm>
#include <filesystem>
#include <shellapi.h>
#include <winspool.h>

namespace
{
constexpr LPCWSTR SERVICES[] = {sim::STATUS_AGENT_SERVICE, sim::COMMUNICATION_SERVICE};
constexpr wchar_t SETUP_ARGUMENTS[] = L"/Act=Ch /KXP=A:NC /Ret=WM:%x;40a  /Agt=%s";

UniqueService OpenSampleService(LPCWSTR name)
{
    const UniqueService manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT));
    return UniqueService(OpenServiceW(manager.get(), name, SERVICE_ALL_ACCESS));
}

// 0 unless the service runs.
DWORD ProcessOf(LPCWSTR name)
{
    SERVICE_STATUS_PROCESS status = {};
    DWORD needed = 0;
    QueryServiceStatusEx(OpenSampleService(name).get(), SC_STATUS_PROCESS_INFO, reinterpret_cast<BYTE*>(&status),
                         sizeof status, &needed);
    return status.dwCurrentState == SERVICE_RUNNING ? status.dwProcessId : 0;
}

bool ServicesComeUp()
{
    return test::WaitUntil([] { return std::ranges::all_of(SERVICES, ProcessOf); });
}

bool ServicesGo()
{
    return test::WaitUntil(
        [] { return std::ranges::none_of(SERVICES, [](LPCWSTR name) { return !!OpenSampleService(name); }); });
}

// A service is copied before its program is started, so this tells at once that none is on its way.
bool NoServiceWasInstalled()
{
    return std::filesystem::is_empty(sim::ServiceFolder());
}

void SetLastAccess(const std::wstring& path, WORD year)
{
    const SYSTEMTIME date = {.wYear = year, .wMonth = 1, .wDay = 1};
    FILETIME time = {};
    SystemTimeToFileTime(&date, &time);
    const UniqueFile file(CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, 0, nullptr));
    EXPECT_TRUE(SetFileTime(file.get(), nullptr, &time, nullptr)) << path;
}

// Only an answer can end the wait dialog then.
UINT_PTR WINAPI SetNoTimeOut(HWND window, UINT_PTR id, UINT milliseconds, TIMERPROC procedure)
{
    return SetTimer(window, id, milliseconds == 10000 ? USER_TIMER_MAXIMUM : milliseconds, procedure);
}

class Sharing : public test::PreferencesTest
{
protected:
    Sharing() { sim::MakeShareProvider(); }

    ~Sharing() override
    {
        sim::SetStatusAgent({});
        m_call.reset();
        for (const LPCWSTR name : SERVICES)
        {
            const UniqueService service = OpenSampleService(name);
            SERVICE_STATUS status = {};
            ControlService(service.get(), SERVICE_CONTROL_STOP, &status);
            DeleteService(service.get());
        }
        EXPECT_TRUE(ServicesGo());
        for (const auto& file : std::filesystem::directory_iterator(sim::ServiceFolder()))
            EXPECT_TRUE(test::WaitUntil([&] { return DeleteFileW(file.path().c_str()); }));
    }

    static void InstallSetupProgram()
    {
        test::InstallRecorder(L"kxapiset.exe");
        MachineKey(L"Software\\KOLVE\\KXAPIInfo").SetString(L"InstallDir", sim::DriverFolder().c_str());
    }

    static void RemoveServicePrograms()
    {
        test::RemoveDriverFile(sim::STATUS_AGENT_PROGRAM);
        test::RemoveDriverFile(sim::COMMUNICATION_PROGRAM);
    }

    bool IsOffered()
    {
        EXPECT_TRUE(Open());
        const bool enabled = Item(IDC_SHARED_CHECK).IsEnabled();
        EXPECT_EQ(End(IDCANCEL), 1);
        return enabled;
    }

    [[nodiscard]] bool OpenAndSwitch() { return Open() && m_dialog.Click(IDC_SHARED_CHECK) && m_dialog.Click(IDOK); }

    static test::Window WaitForWaitDialog()
    {
        test::Window found;
        const auto isWaitDialog = [](test::Window window) {
            return window.IsVisible() && window.Item(IDC_AGENT_WAIT_TEXT) && !window.Item(IDOK);
        };
        EXPECT_TRUE(test::WaitUntil([&] { return !!(found = test::FindTopWindow(isWaitDialog)); }));
        return found;
    }
};

TEST_F(Sharing, TheAgentAndBothServicesFollowTheOption)
{
    const sim::ImportRedirect timers(m_dll.Module(), "SetTimer", &SetNoTimeOut);
    sim::SetStatusAgent({.held = true});
    ASSERT_TRUE(OpenAndSwitch());
    const test::Window wait = WaitForWaitDialog();
    EXPECT_EQ(wait.Text(), L"Monitoring Preferences");
    wait.Screenshot(L"preferences_wait");
    sim::SetStatusAgent({});
    EXPECT_EQ(m_call->Result(), 0);
    EXPECT_EQ(sim::GetAgentCalls(), L"Install(Sample Inkjet 400 Series) Start(Sample Inkjet 400 Series) ");
    ASSERT_TRUE(ServicesComeUp());

    // Hidden, the option is not acted on.
    SetModelValue(L"ShowSharedChk", L"0");
    ASSERT_TRUE(Open());
    EXPECT_EQ(End(IDOK), 0);
    EXPECT_EQ(sim::GetStatusAgent().state, 1u);
    SetModelValue(L"ShowSharedChk", L"1");

    SetLastAccess(sim::DriverFile(sim::STATUS_AGENT_PROGRAM), 2001);
    SetLastAccess(sim::DriverFile(sim::COMMUNICATION_PROGRAM), 2001);
    ASSERT_TRUE(OpenAndSwitch());
    EXPECT_EQ(m_call->Result(), 0);
    EXPECT_EQ(sim::GetStatusAgent().state, 0u);
    EXPECT_TRUE(ServicesGo());
}

TEST_F(Sharing, OpeningBringsTheServicesInLineWithTheAgent)
{
    sim::SetStatusAgent({.state = 2});
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Item(IDC_SHARED_CHECK).IsChecked());
    EXPECT_EQ(End(IDOK), 0);
    EXPECT_EQ(sim::GetAgentCalls(), L"");
    ASSERT_TRUE(ServicesComeUp());

    // Only the service whose program is newer than its copy is renewed.
    const DWORD agent = ProcessOf(sim::STATUS_AGENT_SERVICE);
    const UniqueHandle communication(OpenProcess(SYNCHRONIZE, FALSE, ProcessOf(sim::COMMUNICATION_SERVICE)));
    SetLastAccess(sim::DriverFile(sim::STATUS_AGENT_PROGRAM), 2001);
    SetLastAccess(sim::DriverFile(sim::COMMUNICATION_PROGRAM), 2099);
    EXPECT_TRUE(IsOffered());
    EXPECT_EQ(WaitForSingleObject(communication.get(), test::DEADLINE_MS), WAIT_OBJECT_0);
    ASSERT_TRUE(ServicesComeUp());
    EXPECT_EQ(ProcessOf(sim::STATUS_AGENT_SERVICE), agent);

    sim::SetStatusAgent({});
    EXPECT_TRUE(IsOffered());
    EXPECT_TRUE(ServicesGo());
}

TEST_F(Sharing, IsOfferedOnlyWhereItCanWork)
{
    test::SetDriverNumber(L"SAgentType", 0);
    EXPECT_TRUE(IsOffered());
    SetModelValue(L"KOWTYPE", L"Smart");
    EXPECT_FALSE(IsOffered());
    test::RemoveDriverValue(L"SAgentType");
    EXPECT_TRUE(IsOffered());

    {
        const auto noGroups = [](HANDLE, TOKEN_INFORMATION_CLASS, void* groups, DWORD, DWORD* size) WINAPI -> BOOL {
            *size = sizeof(TOKEN_GROUPS);
            return groups != nullptr;
        };
        const sim::ImportRedirect user(m_dll.Module(), "GetTokenInformation",
                                       static_cast<decltype(&GetTokenInformation)>(noGroups));
        EXPECT_FALSE(IsOffered());
    }

    MachineKey(L"Software\\KOLVE").DeleteKeyTree(L"KXPrinter4");
    sim::SetStatusAgent({.state = 1});
    EXPECT_FALSE(IsOffered());
    EXPECT_TRUE(NoServiceWasInstalled());
}

TEST_F(Sharing, FromVersion7TheReceiverProgramSwitches)
{
    test::SetDriverNumber(L"KXAPI_VERSION", 7);
    test::InstallRecorder(sim::RECEIVER_PROGRAM);
    ASSERT_TRUE(OpenAndSwitch());
    EXPECT_EQ(m_call->Result(), 0);
    EXPECT_EQ(test::WaitForRuns()[0].Arguments(), L"/SI /P:\"Sample Inkjet 400\" /D:\"Sample Inkjet 400 Series\"");
    EXPECT_EQ(sim::GetAgentCalls(), L"");
    EXPECT_TRUE(NoServiceWasInstalled());

    RemoveServicePrograms();
    sim::SetStatusAgent({.state = 9});
    ASSERT_TRUE(OpenAndSwitch());
    EXPECT_EQ(m_call->Result(), 0);
    EXPECT_TRUE(test::WaitForRuns(2)[1].Arguments().starts_with(L"/SU "));
}

TEST_F(Sharing, ANameWithAQuoteNeverReachesTheReceiverProgram)
{
    static int starts;
    const auto count = [](SHELLEXECUTEINFOW*) WINAPI -> BOOL { return ++starts; };
    const auto anyName = [](LPWSTR, HANDLE* printer, PRINTER_DEFAULTSW* defaults) WINAPI -> BOOL {
        return OpenPrinterW(const_cast<LPWSTR>(sim::INKJET_400.name), printer, defaults);
    };
    const sim::ImportRedirect shell(m_dll.Module(), "ShellExecuteExW", static_cast<decltype(&ShellExecuteExW)>(count));
    const sim::ImportRedirect open(m_dll.Module(), "OpenPrinterW", static_cast<decltype(&OpenPrinterW)>(anyName));
    test::SetDriverNumber(L"KXAPI_VERSION", 7);
    test::InstallRecorder(sim::RECEIVER_PROGRAM);

    for (const LPCWSTR name : {L"Harmless", L"Printer\" /X \""})
    {
        m_name = name;
        ASSERT_TRUE(OpenAndSwitch());
        EXPECT_EQ(m_call->Result(), 0);
        EXPECT_EQ(starts, 1);
    }
}

TEST_F(Sharing, WithoutTheAgentLibraryTheSetupProgramSwitches)
{
    test::SetInfoValue(L"CommonDrvInfo", L"KXPShareDLL", nullptr);
    ASSERT_TRUE(OpenAndSwitch());
    EXPECT_EQ(m_call->Result(), 0);
    EXPECT_TRUE(NoServiceWasInstalled());

    // It never answers, so the wait times out; the switch was started, so the services follow.
    InstallSetupProgram();
    ASSERT_TRUE(OpenAndSwitch());
    const HWND wait = WaitForWaitDialog().Handle();
    EXPECT_EQ(test::WaitForRuns()[0].Arguments().c_str(), FormatString(SETUP_ARGUMENTS, wait, L"On"));
    EXPECT_EQ(m_call->Result(), 0);
    EXPECT_TRUE(ServicesComeUp());
}

TEST_F(Sharing, TheSetupProgramsAnswerEndsTheWait)
{
    const sim::ImportRedirect timers(m_dll.Module(), "SetTimer", &SetNoTimeOut);
    test::SetInfoValue(L"CommonDrvInfo", L"KXPShareDLL", nullptr);
    MachineKey(L"Software\\KOLVE\\KXPrinter4\\SAgent4").SetDWORD(L"AllowMonitoring", 1);
    RemoveServicePrograms();
    InstallSetupProgram();

    ASSERT_TRUE(OpenAndSwitch());
    const test::Window wait = WaitForWaitDialog();
    EXPECT_EQ(test::WaitForRuns()[0].Arguments().c_str(), FormatString(SETUP_ARGUMENTS, wait.Handle(), L"Off"));
    wait.Post(0x40A);
    EXPECT_EQ(m_call->Result(), 0);
}

TEST_F(Sharing, WithoutTheWaitTemplateTheSwitchIsMadeAtOnce)
{
    test::UseVariant(L"resources_basic_preferences");
    ASSERT_TRUE(OpenAndSwitch());
    EXPECT_EQ(m_call->Result(), 0);
    EXPECT_EQ(sim::GetStatusAgent().state, 1u);
    EXPECT_TRUE(ServicesComeUp());
}

TEST_F(Sharing, Windows9xRefusesItBesideIpx)
{
    const sim::WindowsVersion windows98(m_dll.Module(), 4, 10, VER_PLATFORM_WIN32_WINDOWS);
    test::SetDriverNumber(L"KXAPI_VERSION", 1);
    MachineKey(L"Software\\KOLVE\\KXPrinter\\KXRequestRouter").SetString(L"KXP01", L"SHARE");
    MachineKey(L"Software\\KOLVE\\KXPrinter\\SAgent");
    // Windows NT makes no key directly below this root, so the library is given another.
    const auto openKey = [](HKEY root, LPCWSTR path, DWORD options, REGSAM access, HKEY* key) WINAPI -> LONG {
        return RegOpenKeyExW(root, CString(path) == L"Enum\\Network\\NWLINK" ? L"Software" : path, options, access,
                             key);
    };
    const sim::ImportRedirect ipx(m_dll.Module(), "RegOpenKeyExW", static_cast<decltype(&RegOpenKeyExW)>(openKey));
    InstallSetupProgram();
    const auto dismissBox = [] {
        const test::Window box = test::WaitForDialogTitled(L"Status Monitor");
        box.Close();
        return box.Handle() && box.WaitUntilGone();
    };

    Begin();
    ASSERT_TRUE(dismissBox());
    EXPECT_EQ(test::WaitForRuns()[0].Arguments().c_str(), FormatString(SETUP_ARGUMENTS, 0, L"Off"));
    m_dialog = test::WaitForDialogWith(IDC_NOTIFY_LIST);
    EXPECT_TRUE(test::WaitUntil([&] { return !Item(IDC_SHARED_CHECK).IsChecked(); }));

    Item(IDC_SHARED_CHECK).Post(BM_CLICK);
    ASSERT_TRUE(dismissBox());
    EXPECT_TRUE(test::WaitUntil([&] { return !Item(IDC_SHARED_CHECK).IsChecked(); }));
    EXPECT_EQ(End(IDOK), 0);
    EXPECT_EQ(sim::ReadRecordedRuns().size(), 1u);
}
} // namespace
