// Registering printers with the tray-icon program, and the two dialogs that the runner program shows.

#include "core/base/object_names.h"
#include "core/base/paths.h"
#include "core/base/registry_key.h"
#include "sim/driver/modules/usage_file.h"
#include "sim/driver/ordering/ordering_control.h"
#include "sim/windows/internet_connection.h"
#include "tests/support/print_string.h"
#include "tests/support/status_window_fixture.h"
#include "ui/status/notice_resource_ids.h"

using namespace std::string_literals;

namespace
{

constexpr wchar_t RUN_KEY[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
// Serves as the name of a value under the Run key, where a backslash is allowed, and matches the
// end of the key path below.
constexpr wchar_t FIRST_ENTRY[] = L"KOLTarget\\P0000000000000000";
constexpr wchar_t FIRST_TARGET[] = L"Software\\KOLVE\\WMX3\\WMXData\\KOLTarget\\P0000000000000000";

class TrayIcon : public test::StatusWindowTest
{
protected:
    TrayIcon()
    {
        // Tests that expect no startup command would otherwise find one left by an earlier test.
        CRegistryKey(HKEY_CURRENT_USER, RUN_KEY, OPEN_OR_CREATE_KEY).DeleteValue(FIRST_ENTRY);
        test::SetDriverText(L"DepExe", GetModulePath(nullptr).GetString());
        // The key has to be there from the start, because an installation without it waits for
        // some seconds.
        sim::InstallOrderingKey();
    }

    // Gives an empty string when there is no entry, which several tests check for.
    static CString StartupCommand() { return CRegistryKey(HKEY_CURRENT_USER, RUN_KEY).GetString(FIRST_ENTRY); }

    // How often the offer was accepted and declined. The dialog and the export each count an answer.
    std::vector<DWORD> CountedAnswers() const
    {
        constexpr size_t ACCEPTED = 20;
        constexpr size_t DECLINED = 21;
        // An unreadable file or a missing counter throws here, which fails the test instead of
        // counting as zero.
        const auto file = sim::ReadUsageFile(m_sample.model, sim::PREFERENCE_USAGE_FILE).value();
        return {file.counters.at(ACCEPTED), file.counters.at(DECLINED)};
    }

    template <typename Export>
    test::BlockingCall Show(Export dialog) const
    {
        // The dialog blocks until it is answered, so it runs beside the test. The export is
        // captured by value because the call outlives this function's parameter, while the fixture
        // outlives the call.
        return test::BlockingCall(
            [=, this] { return dialog(m_sample.name, m_sample.driver, m_sample.port, m_sample.model); });
    }
};

} // namespace

TEST_F(TrayIcon, InstallationRegistersThePrinterAndStartsTheProgram)
{
    const std::wstring program = test::InstallRecorder(sim::TRAY_ICON_PROGRAM);
    // With an empty name the printer is found by its driver, and with an empty model the model's
    // name is looked up: the results below show the sample's name and SI-400.
    EXPECT_EQ(EXPORTED(PrIconInstall)(L"", m_sample.driver, L""), 1);

    CRegistryKey target(HKEY_CURRENT_USER, FIRST_TARGET, OPEN_EXISTING_KEY, KEY_ALL_ACCESS);
    EXPECT_EQ(target.GetString(L"Name"), L"Sample Inkjet 400");
    EXPECT_EQ(target.QueryDWORD(L"Timer"), 10u);
    EXPECT_EQ(StartupCommand(), (program + L" /KOT \"KOLTarget\\P0000000000000000\" /M \"SI-400\"").c_str());
    // The number after P and M is the length of the text that follows: Sample Inkjet 400 has 17
    // characters and SI-400 has 6. The s suffix keeps the final null character in the compared
    // string.
    EXPECT_EQ(test::WaitForRuns()[0].paramFile, L"/P17 \"Sample Inkjet 400\"\n/M6 \"SI-400\"\n/R\n/I\n\0"s);

    // A registered printer keeps its settings, and may be named by a device string.
    target.SetDWORD(L"TrayIconEnable", 1);
    // The device string differs in case and has a space before the comma, yet the run must show
    // the name as it was registered. The model X is passed on as given, with length 1.
    EXPORTED(PrIconInstall)(L"sample inkjet 400 ,winspool,LPT1:", m_sample.driver, L"X");
    EXPECT_EQ(test::WaitForRuns(2)[1].paramFile, L"/P17 \"Sample Inkjet 400\"\n/M1 \"X\"\n/I\n\0"s);
}

TEST_F(TrayIcon, APrinterNamedOnAServerThatCannotBeAskedIsTakenByItsOwnName)
{
    // The part after the server's name is what gets registered.
    EXPECT_EQ(EXPORTED(PrIconInstall)(L"\\\\ELSEWHERE\\Sample Inkjet 400", m_sample.driver, m_sample.model), 1);
    EXPECT_EQ(CRegistryKey(HKEY_CURRENT_USER, FIRST_TARGET).GetString(L"Name"), L"Sample Inkjet 400");
}

TEST_F(TrayIcon, InstallationLeavesOtherProgramsPrintersAlone)
{
    // Neither another driver nor a printer whose driver does not match the one given may lead to a
    // registration.
    EXPORTED(PrIconInstall)(L"", sim::INKJET_600.driver, L"");
    EXPORTED(PrIconInstall)(sim::INKJET_600.name, m_sample.driver, m_sample.model);
    EXPECT_FALSE(CRegistryKey(HKEY_CURRENT_USER, FIRST_TARGET).IsOpen());
}

TEST_F(TrayIcon, InstallationWithoutAProgramLeavesNoEntryAndNoFile)
{
    // A count taken beforehand, so that files from elsewhere do not matter.
    const size_t filesBefore = test::ListParamFiles().size();
    test::RemoveDriverValue(L"K_WICN");
    EXPORTED(PrIconInstall)(m_sample.name, m_sample.driver, m_sample.model);
    EXPECT_EQ(StartupCommand(), L"");

    test::SetDriverText(L"K_WICN", L"C:\\No Such\\Icon.exe");
    EXPORTED(PrIconInstall)(m_sample.name, m_sample.driver, m_sample.model);
    // The entry is written although the program does not exist; just the parameter file must not
    // stay behind. The 27 characters are the path's 19, two quotes and the six of the switch with
    // its spaces.
    EXPECT_EQ(StartupCommand().Left(27), L"\"C:\\No Such\\Icon.exe\" /KOT ");
    EXPECT_EQ(test::ListParamFiles().size(), filesBefore);
}

// A driver installer may write the ordering key a moment later, or never, where no shop serves.
TEST_F(TrayIcon, InstallationGivesTheOrderingKeyAFewSecondsAndThenGoesOn)
{
    test::InstallRecorder(sim::TRAY_ICON_PROGRAM);
    // Undoes what the constructor has prepared.
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, (L"Software\\KOLVE\\"s + m_sample.driver + L" IO_URL").c_str());
    const test::BlockingCall call([&] { return EXPORTED(PrIconInstall)(L"", m_sample.driver, L""); });
    // The printer is registered before the wait for the ordering key begins, so its key shows that
    // the call has come that far. It must still be waiting after the following check.
    EXPECT_TRUE(test::WaitUntil([] { return CRegistryKey(HKEY_CURRENT_USER, FIRST_TARGET).IsOpen(); }, 5000));
    EXPECT_FALSE(test::WaitUntil([&] { return call.HasReturned(); }, 1500)) << "it waits for the key";

    EXPECT_EQ(call.Result(), 1);
    EXPECT_NE(StartupCommand(), L"");
    EXPECT_EQ(test::WaitForRuns()[0].paramFile, L"/P17 \"Sample Inkjet 400\"\n/M6 \"SI-400\"\n/R\n/I\n\0"s);
}

TEST_F(TrayIcon, InstallationWaitsForAnotherOne)
{
    // A mutex belongs to a thread, and its owner could claim it again at once. The installation
    // has to run apart from this thread to be held up by it.
    MutexClaim other = ClaimMutex(L"WMX3 StartCallingIcon /I");
    const test::BlockingCall call([&] { return EXPORTED(PrIconInstall)(L"", m_sample.driver, L""); });
    // Nothing may be registered while the other one holds the mutex, so the claim comes before the
    // first write.
    EXPECT_FALSE(test::WaitUntil([] { return CRegistryKey(HKEY_CURRENT_USER, FIRST_TARGET).IsOpen(); }, 2000));

    other.mutex.reset();
    EXPECT_EQ(call.Result(), 1);
    EXPECT_NE(StartupCommand(), L"");
}

TEST_F(TrayIcon, TheOfferIsShownOnceAndAcceptingItStartsTheProgram)
{
    test::InstallRecorder(sim::TRAY_ICON_PROGRAM);
    const test::BlockingCall call = Show(EXPORTED(PrEntryIconDlg));
    const test::Window dialog = test::WaitForDialogWith(IDC_ENTRY_ICON_TEXT);
    ASSERT_TRUE(dialog.WaitForText(IDC_ENTRY_ICON_TEXT, L"taskbar"));
    dialog.Screenshot(L"entry_icon");
    // The first dialog is still open, so the second call has to fail without showing one.
    EXPECT_EQ(Show(EXPORTED(PrEntryIconDlg)).Result(), -1);

    dialog.Click(IDOK);
    EXPECT_EQ(call.Result(), 0);
    // Find gives -1 when the text is absent and 0 at the very start, so a positive result means
    // that it follows the program's path.
    EXPECT_GT(StartupCommand().Find(L" /EF \"HKCU\""), 0);
    EXPECT_EQ(test::WaitForRuns()[0].paramFile.find(L"/R\n"), std::wstring::npos);
    // One click makes 2, since the answer is counted in two places.
    EXPECT_EQ(CountedAnswers(), (std::vector<DWORD>{2, 0}));
}

TEST_F(TrayIcon, DecliningTheOfferSwitchesTheIconOff)
{
    // Starts as switched on, so that the 0 below can be put down to the refusal.
    PrinterKey().SetDWORD(L"TrayIconEnable", 1);
    const test::BlockingCall call = Show(EXPORTED(PrEntryIconDlg));
    test::WaitForDialogWith(IDC_ENTRY_ICON_TEXT).Click(IDCANCEL);
    EXPECT_EQ(call.Result(), 0);
    EXPECT_EQ(PrinterKey().QueryDWORD(L"TrayIconEnable"), 0u);
    EXPECT_EQ(StartupCommand(), L"");
    EXPECT_EQ(CountedAnswers(), (std::vector<DWORD>{0, 2}));
}

TEST_F(TrayIcon, ThePrintNoticeStartsItsIntervalAndCanFillTheScreen)
{
    for (const bool fullScreen : {false, true})
    {
        test::SetProfileValue(m_sample.model, L"PrintNotifyFullScreen", fullScreen ? L"1" : L"0");
        // Removed in each round, so that the 8 bytes found below were written by this dialog and
        // not by the one before.
        PrinterKey().DeleteValue(L"PrintNotifyLastCheck");
        const test::BlockingCall call = Show(EXPORTED(PrPrintNotifyDlg));
        const test::Window dialog = test::WaitForDialogWith(IDC_PRINT_NOTIFY_TEXT);
        ASSERT_TRUE(dialog.WaitForText(IDC_PRINT_NOTIFY_TEXT, L"on its way"));
        dialog.Screenshot(fullScreen ? L"print_notify_full" : L"print_notify");

        RECT frame;
        GetWindowRect(dialog.Handle(), &frame);
        // Compares two truth values: the width must equal the screen's in the full-screen round
        // and differ from it in the other.
        EXPECT_EQ(frame.right - frame.left == GetSystemMetrics(SM_CXSCREEN), fullScreen);
        EXPECT_EQ(dialog.Text(), m_sample.name);
        EXPECT_EQ(PrinterKey().GetValueSize(L"PrintNotifyLastCheck"), 8u);
        dialog.Click(IDC_PRINT_NOTIFY_CLOSE);
        EXPECT_EQ(call.Result(), 0);
    }
}

TEST_F(TrayIcon, EitherDialogNeedsItsPrinterAndLibraryAndIsShownOnce)
{
    using Dialog = int (*)(LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR);
    // The exports are wrapped in functions because reloading the library can move them. An address
    // fetched before the reload could no longer be called.
    const std::tuple<std::function<Dialog()>, UINT, UINT> dialogs[] = {
        {[] { return EXPORTED(PrEntryIconDlg); }, IDC_ENTRY_ICON_TEXT, IDCANCEL},
        {[] { return EXPORTED(PrPrintNotifyDlg); }, IDC_PRINT_NOTIFY_TEXT, IDC_PRINT_NOTIFY_CLOSE}};
    for (const auto& [dialog, text, close] : dialogs)
    {
        // Clears what the former round left in the library, so the dialog shown below counts as
        // the first.
        m_dll.Reload();
        EXPECT_EQ(dialog()(nullptr, m_sample.driver, m_sample.port, m_sample.model), -1);
        const test::BlockingCall first = Show(dialog());
        const test::Window shown = test::WaitForDialogWith(text);
        EXPECT_EQ(Show(dialog()).Result(), -1);
        shown.Click(close);
        EXPECT_EQ(first.Result(), 0);
    }

    // The file is removed after the reload, so neither dialog can use a copy that is already
    // loaded.
    m_dll.Reload();
    test::RemoveDriverFile(sim::RESOURCE_LIBRARY);
    for (const auto& [dialog, text, close] : dialogs)
        EXPECT_EQ(Show(dialog()).Result(), -1);
}

TEST_F(TrayIcon, EitherDialogNeedsThePrintersKey)
{
    using Dialog = int (*)(LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR);
    const std::function<Dialog()> dialogs[] = {[] { return EXPORTED(PrEntryIconDlg); },
                                               [] { return EXPORTED(PrPrintNotifyDlg); }};
    for (const auto& dialog : dialogs)
    {
        // The second round needs a library that has not stored the printer yet. Otherwise there
        // would be no key for RegDeleteTreeW to delete.
        m_dll.Reload();
        // The printer is stored once per process, so its key is not made again.
        EXPECT_EQ(
            EXPORTED(PrSetRegDefaultValue)(m_sample.name, m_sample.driver, m_sample.port, m_sample.model, nullptr), 0);
        ASSERT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, FIRST_TARGET), ERROR_SUCCESS);
        EXPECT_EQ(Show(dialog()).Result(), -1);
        // Failing is not enough: the dialogs must not bring the key back either.
        EXPECT_FALSE(CRegistryKey(HKEY_CURRENT_USER, FIRST_TARGET).IsOpen());
    }
}

TEST_F(TrayIcon, TheStatusWindowAsksForTheOfferWhileNothingStartsTheIcon)
{
    test::InstallRecorder(sim::RUNNER_PROGRAM);
    PrinterKey().SetDWORD(L"TrayIconEnable", 1);
    ASSERT_TRUE(Open());
    // The icon is switched on but has no entry under the Run key, and that is what leads to the
    // request.
    EXPECT_EQ(test::WaitForRuns()[0].paramFile, L"/TD\n/P17 \"Sample Inkjet 400\"\0"s);
    Close();

    const size_t filesBefore = test::ListParamFiles().size();
    // Some command under the printer's entry is enough; the program it names need not exist.
    CRegistryKey(HKEY_CURRENT_USER, RUN_KEY, OPEN_OR_CREATE_KEY).SetString(FIRST_ENTRY, L"icon.exe");
    ASSERT_TRUE(Open());
    // A further request would have left one more parameter file.
    EXPECT_EQ(test::ListParamFiles().size(), filesBefore);
}

TEST_F(TrayIcon, TheFirstViewAsksForThePromotion)
{
    // Lives to the end of the test, so the library finds a connection when the window opens.
    const sim::InternetConnection online(m_dll.Module());
    test::InstallRecorder(sim::RUNNER_PROGRAM);
    test::SetProfileValue(m_sample.model, L"PromotionDlg", L"1");
    ASSERT_TRUE(Open());

    // The icon's switch is not set here, and the first recorded run is the one for the promotion.
    EXPECT_EQ(test::WaitForRuns()[0].paramFile, L"/PR\n/P17 \"Sample Inkjet 400\"\0"s);
    EXPECT_EQ(PrinterKey().QueryDWORD(L"First_time_start"), 1u);
    EXPECT_EQ(PrinterKey().QueryDWORD(L"SO_GetBanner"), 1u);
    EXPECT_EQ(CRegistryKey(HKEY_LOCAL_MACHINE, L"SOFTWARE\\KOLVE\\UsageInformation").QueryDWORD(L"Accept"), 0u);
}
