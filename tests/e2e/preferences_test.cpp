#include "sim/driver/modules/usage_file.h"
#include "sim/printer/printer_codes.h"
#include "tests/e2e/preferences_fixture.h"

#include <commctrl.h>
#include <winspool.h>

namespace
{
constexpr wchar_t RUN_KEY[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr wchar_t RUN_VALUE[] = L"KOLTarget\\P0000000000000000";

// Rows of the notification list.
constexpr int ERRORS = 0;
constexpr int INK_LOW = 2;

class Preferences : public test::PreferencesTest
{
protected:
    static CRegistryKey RunKey() { return {HKEY_CURRENT_USER, RUN_KEY, OPEN_OR_CREATE_KEY}; }

    CString Cell(int row, int column) const
    {
        wchar_t text[MAX_PATH] = L"";
        ListView_GetItemText(Item(IDC_NOTIFY_LIST).Handle(), row, column, text, MAX_PATH);
        return text;
    }

    // The second column, from top to bottom.
    CString States() const
    {
        CString states;
        for (int row = 0; row < ListView_GetItemCount(Item(IDC_NOTIFY_LIST).Handle()); ++row)
            states += (row ? L" " : L"") + Cell(row, 1);
        return states;
    }

    void Select(int list, int index) const
    {
        ListView_SetItemState(Item(list).Handle(), index, LVIS_SELECTED, LVIS_SELECTED);
    }

    void PressSpaceOn(int row) const
    {
        Select(IDC_NOTIFY_LIST, row);
        Item(IDC_NOTIFY_LIST).Send(WM_KEYDOWN, VK_SPACE);
    }

    POINT CenterOf(int list, int index) const
    {
        RECT place = {};
        ListView_GetItemRect(Item(list).Handle(), index, &place, LVIR_ICON);
        return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    }

    void ClickAt(int list, POINT point) const
    {
        ClientToScreen(Item(list).Handle(), &point);
        SetCursorPos(point.x, point.y);
        // Each event carries the place, in 65536ths of the screen: a window that has just appeared under the pointer
        // may still be told of the pointer's old position.
        const DWORD x = (point.x * 0x10000 + 0x8000) / GetSystemMetrics(SM_CXSCREEN);
        const DWORD y = (point.y * 0x10000 + 0x8000) / GetSystemMetrics(SM_CYSCREEN);
        for (const DWORD button : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP})
            mouse_event(button | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, x, y, 0, 0);
    }

    // Whether the style's outermost frame is lit.
    bool IsFramed(int style) const
    {
        const POINT center = CenterOf(IDC_TRAY_STYLE_LIST, style);
        return Item(IDC_TRAY_STYLE_LIST).Pixel(center.x - 21, center.y) == GetSysColor(COLOR_HIGHLIGHT);
    }

    LRESULT Preview() const { return Item(IDC_TRAY_PREVIEW).Send(STM_GETIMAGE, IMAGE_BITMAP); }
};

TEST_F(Preferences, AChangeIsStoredShownAgainAndDecidesThePopUp)
{
    StartWithChannel();
    m_printer.RaiseError(sim::FAULT_PAPER_OUT);
    EXPECT_TRUE(GetStatus().popup);
    EXPECT_FALSE(GetStatus().sound);

    ASSERT_TRUE(Open());
    EXPECT_EQ(m_dialog.Text(), L"Monitoring Preferences : Sample Inkjet 400");
    EXPECT_EQ(Cell(ERRORS, 0), L"Errors");
    EXPECT_EQ(Cell(6, 0), L"Other warnings");
    m_dialog.Screenshot(L"preferences");
    m_dialog.Click(IDC_SOUND_CHECK);
    m_dialog.Click(IDC_SIMPLE_STATUS_CHECK);
    EXPECT_EQ(End(IDOK), 0);
    EXPECT_TRUE(GetStatus().sound);
    EXPECT_EQ(PrinterKey().QueryDWORD(L"EnableSimpleStatus"), 1u);

    ASSERT_TRUE(Open());
    EXPECT_TRUE(Item(IDC_SOUND_CHECK).IsChecked());
    EXPECT_TRUE(Item(IDC_SIMPLE_STATUS_CHECK).IsChecked());
    EXPECT_EQ(Cell(ERRORS, 1), L"On");
    PressSpaceOn(ERRORS);
    EXPECT_EQ(End(IDOK), 0);
    EXPECT_FALSE(GetStatus().popup);

    ASSERT_TRUE(Open());
    EXPECT_EQ(Cell(ERRORS, 1), L"Off");
    EXPECT_EQ(End(IDCANCEL), 1);
    EXPORTED(PrMonitoringEnd)();
}

TEST_F(Preferences, CancelKeepsOnlyTheFirstValues)
{
    test::InstallRecorder(sim::TRAY_ICON_PROGRAM);
    SetModelValue(L"EnableSimpleStatus", L"1");
    ASSERT_TRUE(Open());
    for (const int id : {IDC_SIMPLE_STATUS_CHECK, IDC_SOUND_CHECK, IDC_TRAY_CHECK})
        m_dialog.Click(id);
    m_dialog.Close();

    EXPECT_EQ(m_call->Result(), 1);
    EXPECT_EQ(PrinterKey().QueryDWORD(L"EnableSimpleStatus"), 1u);
    EXPECT_EQ(PrinterKey(L"\\Notify").QueryDWORD(L"501"), 0u);
    EXPECT_EQ(PrinterKey().QueryDWORD(L"SoundNotifyEnable"), 0u);
    EXPECT_EQ(RunKey().EnumValue(0), L"");
    EXPECT_TRUE(test::ListParamFiles().empty());
}

TEST_F(Preferences, TheMouseTogglesAnItemButNotTheSpaceBesideIt)
{
    ASSERT_TRUE(Open());
    const CString before = States();
    RECT client = {};
    GetClientRect(Item(IDC_NOTIFY_LIST).Handle(), &client);
    ClickAt(IDC_NOTIFY_LIST, {CenterOf(IDC_NOTIFY_LIST, INK_LOW).x, client.bottom - 1});
    ClickAt(IDC_NOTIFY_LIST, CenterOf(IDC_NOTIFY_LIST, ERRORS));
    EXPECT_TRUE(test::WaitUntil([&] { return Cell(ERRORS, 1) == L"Off"; }));
    EXPECT_EQ(States(), L"Off" + before.Mid(2));
}

TEST_F(Preferences, OddValuesShowAsOffAndDefaultsLeaveTheTrayIconAlone)
{
    Register().SetDWORD(L"SoundNotifyEnable", 2);
    PrinterKey().SetDWORD(L"EnableSimpleStatus", 1);
    PrinterKey().SetDWORD(L"TrayIconEnable", 1);
    PrinterKey().SetDWORD(L"TrayIconSelected", 3);
    for (const LPCWSTR item : {L"009", L"011", L"012", L"013", L"015", L"016", L"501"})
        PrinterKey(L"\\Notify").SetDWORD(item, 2);
    SetModelValue(L"SoundNotifyEnable", L"1");
    SetModelValue(L"ITEM015", L"7");

    ASSERT_TRUE(Open());
    EXPECT_FALSE(Item(IDC_SOUND_CHECK).IsChecked());
    EXPECT_EQ(States(), L"Off Off Off Off Off Off Off");
    m_dialog.Click(IDC_DEFAULTS_BTN);
    ASSERT_TRUE(test::WaitUntil([&] { return Item(IDC_SOUND_CHECK).IsChecked(); }));
    EXPECT_EQ(States(), L"On On On Off Off Off Off");
    EXPECT_EQ(PrinterKey(L"\\Notify").QueryDWORD(L"012"), 2u);

    EXPECT_EQ(End(IDOK), 0);
    EXPECT_EQ(PrinterKey(L"\\Notify").QueryDWORD(L"012"), 1u);
    EXPECT_EQ(PrinterKey(L"\\Notify").QueryDWORD(L"015"), 0u);
    EXPECT_EQ(PrinterKey().QueryDWORD(L"EnableSimpleStatus"), 0u);
    EXPECT_EQ(PrinterKey().QueryDWORD(L"TrayIconEnable"), 1u);
    EXPECT_EQ(PrinterKey().QueryDWORD(L"TrayIconSelected"), 3u);
}

TEST_F(Preferences, OptionsThatTheModelLacksAreHiddenAndStoredAsOff)
{
    Register().SetDWORD(L"SoundNotifyEnable", 1);
    PrinterKey().SetDWORD(L"EnableSimpleStatus", 1);
    test::SetProfileValue(L"English", L"SOUND", L"0");
    SetModelValue(L"SimpleStatus", nullptr);
    SetModelValue(L"ShowSharedChk", L"0");

    ASSERT_TRUE(Open());
    for (const int id : {IDC_SOUND_CHECK, IDC_SOUND_ICON, IDC_SIMPLE_STATUS_CHECK, IDC_SHARED_CHECK})
        EXPECT_FALSE(Item(id).IsVisible()) << id;
    EXPECT_EQ(End(IDOK), 0);
    EXPECT_EQ(PrinterKey().QueryDWORD(L"SoundNotifyEnable"), 0u);
    EXPECT_EQ(PrinterKey().QueryDWORD(L"EnableSimpleStatus"), 0u);
}

TEST_F(Preferences, TheRunEntryAndTheTrayProgramFollowTheTrayOption)
{
    const CString program = test::InstallRecorder(sim::TRAY_ICON_PROGRAM).c_str();
    RunKey().SetString(sim::INKJET_400.name, L"an older entry");

    ASSERT_TRUE(Open());
    const LRESULT withoutIcon = Preview();
    EXPECT_EQ(ListView_GetItemCount(Item(IDC_TRAY_STYLE_LIST).Handle()), 0);
    m_dialog.Click(IDC_TRAY_CHECK);
    const LRESULT firstStyle = Preview();
    EXPECT_NE(firstStyle, withoutIcon);
    ClickAt(IDC_TRAY_STYLE_LIST, CenterOf(IDC_TRAY_STYLE_LIST, 2));
    EXPECT_TRUE(test::WaitUntil([&] { return IsFramed(2) && !IsFramed(0); }));
    EXPECT_NE(Preview(), firstStyle);
    m_dialog.Screenshot(L"preferences_tray_icon");
    EXPECT_EQ(End(IDOK), 0);

    EXPECT_EQ(PrinterKey().QueryDWORD(L"TrayIconSelected"), 2u);
    EXPECT_EQ(RunKey().GetString(RUN_VALUE).CompareNoCase(program + L" /KOT \"KOLTarget\\P0000000000000000\""
                                                                    L" /M \"SI-400\" /EF \"HKCU\""),
              0);
    EXPECT_EQ(RunKey().EnumValue(1), L"");
    const std::wstring names = L"/P \"Sample Inkjet 400\"\n/O \"LPT1:\"\n/M \"SI-400\"\n";
    EXPECT_EQ(test::WaitForRuns()[0].paramFile, names);

    ASSERT_TRUE(Open());
    EXPECT_TRUE(test::WaitUntil([&] { return IsFramed(2); }));
    m_dialog.Click(IDC_TRAY_CHECK);
    EXPECT_EQ(End(IDOK), 0);
    EXPECT_EQ(RunKey().EnumValue(0), L"");
    EXPECT_EQ(test::WaitForRuns(2)[1].paramFile, names + L"/R\n");
}

TEST_F(Preferences, TheUsageFileHoldsTheSettings)
{
    test::SetProfileValue(L"SampleDriver", L"CachedSerial", L"AB12");
    ASSERT_TRUE(Open());
    m_dialog.Click(IDC_TRAY_CHECK);
    Select(IDC_TRAY_STYLE_LIST, 1);
    EXPECT_EQ(End(IDOK), 0);

    auto file = sim::ReadUsageFile(sim::INKJET_400.model, sim::PREFERENCE_USAGE_FILE);
    ASSERT_TRUE(file);
    file->counters.resize(20);
    EXPECT_EQ(file->counters, (std::vector<DWORD>{0, 1, 1, 1, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0}));
}

TEST_F(Preferences, ASecondDialogEndsAtOnceAndLeavesTheFirstItsPlace)
{
    ASSERT_TRUE(Open());
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(test::BlockingCall([this] { return StartPreference(); }).Result(), 1);
    EXPECT_EQ(End(IDOK), 0);
}

TEST_F(Preferences, SettingsThatCannotBeStoredAreAFailure)
{
    test::InstallRecorder(sim::TRAY_ICON_PROGRAM);
    RunKey().SetString(sim::INKJET_400.name, L"an older entry");
    ASSERT_TRUE(Open());
    m_dialog.Click(IDC_TRAY_CHECK);
    ASSERT_TRUE(CRegistryKey(HKEY_CURRENT_USER, L"Software", OPEN_OR_CREATE_KEY).DeleteKeyTree(L"KOLVE"));

    EXPECT_EQ(End(IDOK), -3);
    EXPECT_EQ(RunKey().GetString(sim::INKJET_400.name), L"an older entry");
    EXPECT_TRUE(test::ListParamFiles().empty());
}

TEST_F(Preferences, NoDialogWithoutResourcesOrWithMonitoringOff)
{
    m_resources = sim::DriverFile(L"NO_SUCH.DLL");
    Begin();
    const test::Window box = test::WaitForDialogTitled(L"KOLVE WMX3");
    ASSERT_TRUE(box);
    box.Close();
    EXPECT_EQ(m_call->Result(), -1);

    // A library without the template.
    m_resources = sim::DriverFile(sim::DRIVER_LIBRARY);
    EXPECT_EQ(StartPreference(), -3);

    Unique<HANDLE, ClosePrinter> printer;
    DWORD off = 1;
    ASSERT_TRUE(OpenPrinterW(m_name.data(), printer.put(), nullptr));
    SetPrinterDataW(printer.get(), const_cast<LPWSTR>(L"WMXSetting"), REG_DWORD, reinterpret_cast<BYTE*>(&off),
                    sizeof off);
    EXPECT_EQ(StartPreference(), 1);
}
} // namespace
