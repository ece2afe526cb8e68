// The exports that serve the driver's resident program: document properties, and ordering for all printers of a driver.

#include "core/base/object_names.h"
#include "core/base/paths.h"
#include "sim/driver/ordering/ordering_control.h"
#include "sim/windows/import_redirect.h"
#include "sim/windows/windows_version.h"
#include "tests/support/loaded_dll.h"

#include <winspool.h>

namespace
{

// The public structure plus 4096 bytes of private driver data. DriverDialog reports this size and
// later expects a buffer at least as large.
constexpr LONG DRIVER_MODE_SIZE = sizeof(DEVMODEW) + 4096;
constexpr short CHOSEN_COPIES = 7;

// Shared by the stubs and the tests. A test sets answer and acceptedLevel; the stubs fill in the
// rest. It is global, so it has to be reset before each use.
struct
{
    LONG answer;
    DWORD acceptedLevel;
    DWORD promptMode;
    std::vector<DWORD> levels;
    std::vector<std::wstring> commandLines;
} g_seen;

// A driver whose settings have grown since they were stored, and which writes all of them.
LONG WINAPI DriverDialog(HWND, HANDLE, LPWSTR, DEVMODEW* output, DEVMODEW*, DWORD mode)
{
    // Mode 0 is the query for the buffer size in bytes.
    if (mode == 0)
        return DRIVER_MODE_SIZE;
    // The size is read from the C runtime's heap, so this counts on the DLL allocating the buffer
    // from the heap that the test uses too.
    EXPECT_GE(HeapSize(reinterpret_cast<HANDLE>(_get_heap_handle()), 0, output), size_t{DRIVER_MODE_SIZE});
    // Calls without a dialog leave promptMode alone, so a promptMode of 0 means that no dialog was
    // asked for.
    if (!(mode & DM_IN_PROMPT))
        return IDOK;
    g_seen.promptMode = mode;
    // Marks the settings, so that StoreSettings can tell that it receives those chosen in the
    // dialog.
    output->dmCopies = CHOSEN_COPIES;
    return g_seen.answer;
}

BOOL WINAPI StoreSettings(HANDLE, DWORD level, BYTE* record, DWORD)
{
    // Levels 8 and 9 share one layout, a single pDevMode, so one cast serves both.
    const DEVMODEW* mode = level == 2 ? reinterpret_cast<PRINTER_INFO_2W*>(record)->pDevMode
                                      : reinterpret_cast<PRINTER_INFO_8W*>(record)->pDevMode;
    EXPECT_EQ(mode->dmCopies, CHOSEN_COPIES);
    g_seen.levels.push_back(level);
    // Refusing the other levels drives the caller on: with acceptedLevel 9 it tries 2, 8 and then
    // 9.
    return level == g_seen.acceptedLevel;
}

// The calling program is this test, which must not really start again.
BOOL WINAPI NoteStart(LPCWSTR, LPWSTR commandLine, SECURITY_ATTRIBUTES*, SECURITY_ATTRIBUTES*, BOOL, DWORD, void*,
                      LPCWSTR, STARTUPINFOW*, PROCESS_INFORMATION*)
{
    // Keeps the text from the first switch on, without the path of the program.
    g_seen.commandLines.push_back(wcsstr(commandLine, L" /"));
    return FALSE;
}

class CallingProgram : public test::DllTest
{
protected:
    // The driver's program is set to this test's own executable, so that the DLL takes the caller
    // for the driver's resident program.
    CallingProgram()
    {
        g_seen = {.answer = IDOK, .acceptedLevel = 2};
        test::SetDriverText(L"DepExe", GetModulePath(nullptr).GetString());
    }

    const sim::ImportRedirect m_dialog{m_dll.Module(), "DocumentPropertiesW", &DriverDialog};
    const sim::ImportRedirect m_store{m_dll.Module(), "SetPrinterW", &StoreSettings};
    const sim::ImportRedirect m_start{m_dll.Module(), "CreateProcessW", &NoteStart};
};

} // namespace

TEST_F(CallingProgram, ConfirmedPropertiesAreStoredAsWidelyAsIsAllowed)
{
    const struct
    {
        LONG answer;
        DWORD acceptedLevel;
        // The levels expected at SetPrinterW, in order. A cancelled dialog stores nothing, yet the
        // export still returns 1.
        std::vector<DWORD> tried;
    } cases[] = {{IDOK, 2, {2}}, {IDOK, 8, {2, 8}}, {IDOK, 9, {2, 8, 9}}, {IDCANCEL, 2, {}}};
    for (const auto& c : cases)
    {
        g_seen = {.answer = c.answer, .acceptedLevel = c.acceptedLevel};
        EXPECT_EQ(EXPORTED(PrDocumentProperties)(sim::INKJET_400.name), 1);
        // 14 is DM_OUT_BUFFER (2), DM_IN_PROMPT (4) and DM_IN_BUFFER (8).
        EXPECT_EQ(g_seen.promptMode, 14u);
        EXPECT_EQ(g_seen.levels, c.tried);
    }
}

TEST_F(CallingProgram, PropertiesAreShownOnlyToTheDriversProgramAndOnlyOnce)
{
    EXPECT_EQ(EXPORTED(PrDocumentProperties)(sim::INKJET_600.name), 1);
    {
        // Holding this mutex stands for properties that are already open. The backslashes of the
        // printer's name become underscores: \\server\printer gives __server_printer.
        const MutexClaim open = ClaimMutex(L"WMX3 CallDocumentProperties /DP___server_printer");
        EXPECT_EQ(EXPORTED(PrDocumentProperties)(L"\\\\server\\printer"), 0);
        const sim::WindowsVersion nt4(m_dll.Module(), 4, 0);
        EXPECT_EQ(EXPORTED(PrDocumentProperties)(sim::INKJET_400.name), 1);
    }
    // The result 1 alone does not prove that a dialog was shown. This does prove that none of the
    // calls above showed one.
    EXPECT_EQ(g_seen.promptMode, 0u);
}

TEST_F(CallingProgram, OnWindows9xTheDriverStoresThePropertiesItself)
{
    const sim::WindowsVersion windows98(m_dll.Module(), 4, 10, VER_PLATFORM_WIN32_WINDOWS);
    EXPORTED(PrDocumentProperties)(sim::INKJET_400.name);
    // 5 is DM_IN_PROMPT (4) plus DM_OUT_DEFAULT (1), with which the driver itself saves the
    // settings; hence no SetPrinterW call.
    EXPECT_EQ(g_seen.promptMode, 5u);
    EXPECT_TRUE(g_seen.levels.empty());
}

TEST_F(CallingProgram, IsStartedAgainToOrderInkForEachPrinterOfTheDriver)
{
    const auto order = EXPORTED(PrDunxSameDrvs);
    // "Menu" in mixed case starts nothing although the call returns 1; the two command lines
    // expected below both come from "MENU".
    EXPECT_EQ(order(sim::INKJET_400.driver, L"SI-400", L"Menu"), 1);
    // The quotation mark would end the /M argument early and turn /X into a switch of its own, so
    // no program is started.
    order(sim::INKJET_400.driver, L"SI-400\" /X \"", L"MENU");
    order(sim::INKJET_400.driver, L"SI-400", L"MENU");
    sim::InstallOrderingKey();
    // The same call as before, but with the ordering key installed the switch changes from /A to
    // /ASMRT.
    order(sim::INKJET_400.driver, L"SI-400", L"MENU");

    const std::wstring rest =
        LR"( /T "MENU" /P "Sample Inkjet 400" /O"LPT1:" /D "Sample Inkjet 400 Series" /M "SI-400")";
    EXPECT_EQ(g_seen.commandLines, (std::vector{L" /A" + rest, L" /ASMRT" + rest}));
}
