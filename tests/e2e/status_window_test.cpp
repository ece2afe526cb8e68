// The forms of the status window, its place, and the calls that open none.

#include "core/printer/printer_handle.h"
#include "sim/driver/model/model_change.h"
#include "sim/driver/start_view.h"
#include "tests/support/status_window_fixture.h"
#include "ui/framework/gdi.h"
#include "ui/framework/wnd_object.h"

namespace
{
// WaitForCyan compares screen pixels with this exact value, so a row in another shade counts as
// unfilled.
constexpr COLORREF CYAN = RGB(0, 255, 255);

class StatusWindow : public test::StatusWindowTest
{
protected:
    // What a monitoring program does before it asks for a pop-up.
    void StoreStatus() const
    {
        // A failed ASSERT returns from this helper alone; the calling test goes on with the
        // failure recorded.
        ASSERT_TRUE(PrinterKey().IsOpen());
        int outputs[5];
        EXPORTED(PrMonitoringStart)
        (nullptr, m_sample.name, m_sample.driver, m_sample.port, m_sample.model, L"", L"", {});
        EXPORTED(PrGetChannel)(nullptr);
        EXPORTED(PrGetStatus)(0, &outputs[0], &outputs[1], &outputs[2], &outputs[3], &outputs[4]);
        EXPORTED(PrMonitoringEnd)();
    }

    // Until the cyan meter on the screen is filled to about that percentage.
    testing::AssertionResult WaitForCyan(int level) const
    {
        const test::Window meter = m_window.Item(IDC_INK_METER_FIRST + 1);
        const SIZE size = SizeOf(ClientRectOf(meter.Handle()));
        int shown = 0;
        // Walks down the meter's middle column and counts cyan rows. With 33 cyan rows of 50,
        // shown becomes 33 * 100 / 50 = 66, which passes for 65. The difference must stay below
        // 10, so 65 accepts 56 to 74.
        const auto matches = [&] {
            int filled = 0;
            for (int y = 0; y < size.cy; ++y)
                filled += meter.Pixel(size.cx / 2, y) == CYAN;
            shown = filled * 100 / size.cy;
            return meter.IsVisible() && std::abs(shown - level) < 10;
        };
        // The wait is evaluated before the right side of <<, so the message carries the last
        // sample taken.
        return testing::AssertionResult(test::WaitUntil(matches)) << "the meter shows " << shown;
    }

    RECT Place() const { return CWndObject(m_window.Handle()).GetRectInParent(); }
};

TEST_F(StatusWindow, DetailFormFollowsThePrinter)
{
    ASSERT_TRUE(OpenReady());
    EXPECT_EQ(m_window.Text(), L"Status Monitor : Sample Inkjet 400");
    EXPECT_EQ(m_window.Item(IDOK).Text(), L"OK");
    EXPECT_FALSE(m_window.Item(IDC_TROUBLE_SHOOT_BTN).IsVisible());
    EXPECT_TRUE(WaitForCyan(65));
    EXPECT_EQ(PrinterKey().GetDWORD(L"Timer", 0), 1u);
    m_window.Screenshot(L"status_detail");

    const HMENU menu = GetSystemMenu(m_window.Handle(), FALSE);
    EXPECT_EQ(GetMenuState(menu, IDM_ABOUTBOX, MF_BYCOMMAND), UINT{MF_ENABLED});
    // GetMenuState returns -1 for an item that does not exist, so the maximize item has to be
    // gone, not merely grayed.
    EXPECT_EQ(GetMenuState(menu, SC_MAXIMIZE, MF_BYCOMMAND), ~0u);
    EXPECT_NE(m_window.Send(WM_GETICON, ICON_SMALL), 0);

    // A drag that began in another form goes on with this form's size.
    RECT dragged = {10, 20, 11, 21};
    // WM_MOVING hands over a rectangle that the window may change. It comes in 1 by 1 at 10, 20,
    // so a window 400 wide has to set right to 410.
    m_window.Send(WM_MOVING, 0, reinterpret_cast<LPARAM>(&dragged));
    EXPECT_EQ(dragged.right, 10 + Width(Place()));
    EXPECT_EQ(dragged.bottom, 20 + Height(Place()));

    m_printer.SetInk(sim::COLOR_CYAN, 8);
    EXPECT_TRUE(WaitForStatus(L"Ink is running low"));
    EXPECT_TRUE(m_window.WaitForText(IDC_STATUS_TITLE, L"Cyan: SI4-C"));
    EXPECT_TRUE(m_window.Item(IDC_TROUBLE_SHOOT_BTN).IsVisible());
    EXPECT_TRUE(WaitForCyan(8));

    m_printer.SetInk(sim::COLOR_CYAN, 100);
    m_printer.RaiseError(sim::FAULT_PAPER_JAM);
    EXPECT_TRUE(WaitForStatus(L"Paper jam"));
    EXPECT_EQ(m_window.Item(IDC_SUB_BTN).Text(), L"&Eject Paper");
    EXPECT_TRUE(WaitForCyan(95));

    // The main button has to be answered.
    m_window.Close();
    // The close request above must not have ended the window, which still has to show the next
    // status once the jam is over.
    m_printer.BecomeIdle();
    EXPECT_TRUE(WaitForStatus(L"Ready to print"));
    EXPECT_FALSE(m_window.Item(IDC_SUB_BTN).IsVisible());
    EXPECT_EQ(Close(), 0);
}

TEST_F(StatusWindow, OtherModelShowsItsSixTanksAndItsBoxes)
{
    // The change has to be in place before the window opens, and the named object keeps it until
    // the test ends.
    const sim::ScopedModelChange change([](sim::ModelValues& model) {
        model.tankMeters = 1;
        model.switches.maintenanceView = 0;
    });
    UsePrinter(sim::INKJET_600);
    ASSERT_TRUE(OpenReady());
    EXPECT_TRUE(m_window.Item(IDC_INK_METER_FIRST + 5).IsVisible());
    EXPECT_TRUE(m_window.WaitForText(IDC_INK_CODE_FIRST + 5, L"SI6-LM"));
    EXPECT_TRUE(m_window.WaitForText(IDC_MAINTENANCE_LEVEL1, L"75"));
    m_window.Screenshot(L"status_tanks");
}

TEST_F(StatusWindow, SimpleFormUnfoldsToTheDetailsForGood)
{
    test::SetProfileValue(m_sample.model, L"EnableSimpleStatus", L"1");
    ASSERT_TRUE(OpenReady());
    // The test wrote the model's profile alone, so a 1 here shows that opening carried the default
    // into the printer's own key.
    EXPECT_EQ(PrinterKey().GetDWORD(L"EnableSimpleStatus", 0), 1u);
    EXPECT_FALSE(m_window.Item(IDC_INK_METER_FIRST).IsVisible());
    EXPECT_EQ(m_window.Item(IDC_SIMPLE_MAIN_BTN).Text(), L"OK");

    m_printer.SetInk(sim::COLOR_CYAN, 8);
    ASSERT_TRUE(WaitForStatus(L"Ink is running low"));
    EXPECT_TRUE(m_window.Item(IDC_SIMPLE_ICON).IsVisible());
    m_window.Screenshot(L"status_simple");

    ASSERT_TRUE(m_window.Click(IDC_SHOWDETAIL_BTN));
    EXPECT_TRUE(WaitForCyan(8));
    // A changed status could fold the window back. It must take in the new headline and still keep
    // the simple message hidden.
    m_printer.SetInk(sim::COLOR_CYAN, 50);
    EXPECT_TRUE(WaitForStatus(L"Ready to print"));
    EXPECT_FALSE(m_window.Item(IDC_SIMPLE_MESSAGE).IsVisible());
    EXPECT_EQ(Close(), 0);
    EXPECT_EQ(Usage(11), 1u);
}

TEST_F(StatusWindow, SimpleFormNeedsTheModelAndTheUser)
{
    test::SetProfileValue(m_sample.model, L"EnableSimpleStatus", L"1");
    // Each round lacks one of the two consents. With userWants 0 the model's SimpleStatus is 1 but
    // the printer's key says 0; with 1 it is the other way round.
    for (const DWORD userWants : {0, 1})
    {
        test::SetProfileValue(m_sample.model, L"SimpleStatus", userWants ? L"0" : L"1");
        PrinterKey().SetDWORD(L"EnableSimpleStatus", userWants);
        ASSERT_TRUE(Open());
        EXPECT_TRUE(m_window.Item(IDC_STATUS_MESSAGE).IsVisible());
        EXPECT_EQ(Close(), 0);
    }
}

TEST_F(StatusWindow, ZoomFormShowsOnlyTheInkAndOpensBesideTheOther)
{
    PrinterKey().SetDWORD(L"EnableSimpleStatus", 1);
    ASSERT_TRUE(Open(WMX_VIEW_ZOOM));
    EXPECT_EQ(m_window.Text(), L"Sample Inkjet 400");
    EXPECT_TRUE(WaitForCyan(65));
    m_window.Screenshot(L"status_zoom");
    // OpenEventW finds an event only while it exists, so a handle proves that the zoom window has
    // one under the printer's name with ZM at the end.
    EXPECT_TRUE(UniqueHandle(OpenEventW(SYNCHRONIZE, FALSE, L"WatchDogPeriodEvent_Sample Inkjet 400ZM")));

    // StartView blocks until its window closes, so it runs beside the test. The window is looked
    // up through this call, so that it is not mistaken for the zoom window.
    const test::BlockingCall other([this] { return StartView(WMX_VIEW_DETAIL); });
    const test::Window simple = test::WaitForStatusWindow(other);
    EXPECT_TRUE(simple.WaitForText(IDC_SIMPLE_MESSAGE, L"Ready to print"));
    simple.Close();
    EXPECT_EQ(other.Result(), 0);

    m_printer.SetInk(sim::COLOR_CYAN, 30);
    m_printer.RaiseError(sim::FAULT_PAPER_JAM);
    // Waiting for the new level first makes sure that a fresh status has arrived before the
    // headline is found empty.
    EXPECT_TRUE(WaitForCyan(30));
    EXPECT_EQ(test::GetHeadline(m_window), L"");
    EXPECT_EQ(m_window.Item(IDOK).Text(), L"OK");
    EXPECT_EQ(Close(), 0);
}

TEST_F(StatusWindow, PopupShowsTheStoredErrorAtOnceAndGoesWithIt)
{
    m_printer.RaiseError(sim::FAULT_PAPER_JAM);
    StoreStatus();
    // From here the status answers are held back, so the headline and the 65 percent have to come
    // from what StoreStatus left.
    sim::library::Hold(sim::Kx::GetStatus);
    ASSERT_TRUE(Open(WMX_VIEW_POPUP));
    EXPECT_TRUE(WaitForStatus(L"Paper jam"));
    EXPECT_TRUE(m_window.Item(IDC_SUB_BTN).IsVisible());
    EXPECT_TRUE(WaitForCyan(65));

    // The printer is idle before the answers are released, so the first live one is already good.
    // The window must then end by itself, as nothing here closes it.
    m_printer.BecomeIdle();
    sim::library::Heal();
    EXPECT_EQ(Result(), 0);
}

TEST_F(StatusWindow, PopupNamesTheStoredFailure)
{
    const std::pair<DWORD, LPCWSTR> states[] = {
        {0, L"does not answer"}, {3, L"is not available"}, {4, L"cannot be read"}, {5, L"is offline"}};
    for (const auto& [state, headline] : states)
    {
        PrinterKey().SetDWORD(L"ComStatus", state);
        // So the first status stands.
        sim::library::Hold(sim::Kx::GetDeviceID);
        ASSERT_TRUE(Open(WMX_VIEW_POPUP));
        EXPECT_TRUE(WaitForStatus(headline));
        sim::library::Heal();
        EXPECT_EQ(Result(), 0);
    }
}

TEST_F(StatusWindow, PopupStaysAwayUnlessTheSettingsAskForIt)
{
    // Stores the present status, asks for the pop-up and drops the call so that the next use
    // starts anew. A failed Open ends the && before m_window is read.
    const auto popsUp = [this] {
        StoreStatus();
        const bool shown = Open(WMX_VIEW_POPUP) && m_window.IsVisible();
        m_call.reset();
        return shown;
    };
    EXPECT_FALSE(popsUp()) << "all is well";
    m_printer.RaiseError(sim::FAULT_PAPER_OUT);
    EXPECT_TRUE(popsUp());

    CRegistryKey portal(HKEY_LOCAL_MACHINE, L"SOFTWARE\\KOLVE\\MyKolve Portal\\Popup Method\\Sample Inkjet 400",
                        OPEN_OR_CREATE_KEY);
    // These values hand notices to the support program, but the next two checks show that they
    // count only while its mutex exists. The mutex is therefore held to the end of the test.
    portal.SetDWORD(L"ER06", 1);
    portal.SetDWORD(L"WR13", 1);
    EXPECT_TRUE(popsUp()) << "the support program does not run";
    const UniqueHandle supportProgram(CreateMutexW(nullptr, FALSE, L"Global\\MyKolve Support"));
    EXPECT_FALSE(popsUp()) << "it takes the error";

    m_printer.BecomeIdle();
    m_printer.SetInk(sim::COLOR_CYAN, 8);
    EXPECT_TRUE(popsUp());
    m_printer.SetInk(sim::COLOR_YELLOW, 8);
    EXPECT_FALSE(popsUp()) << "it takes the second warning";

    // With yellow filled again the ink is as it was when the window last popped up, so the
    // switched-off 009 is the sole difference.
    m_printer.SetInk(sim::COLOR_YELLOW, 80);
    PrinterKey(L"\\Notify").SetDWORD(L"009", 0);
    EXPECT_FALSE(popsUp()) << "the user has switched it off";
}

TEST_F(StatusWindow, OnlyThePopupKeepsThePlaceThatTheUserGivesIt)
{
    const auto saved = [this] {
        return std::pair<LONG, LONG>(PrinterKey().GetDWORD(L"PopupPOSX", 0), PrinterKey().GetDWORD(L"PopupPOSY", 0));
    };
    const auto corner = [this] { return std::pair(Place().left, Place().top); };
    const auto moveTo = [this](int x, int y) {
        SetWindowPos(m_window.Handle(), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    };
    m_printer.SetInk(sim::COLOR_CYAN, 8);
    StoreStatus();
    PrinterKey().SetDWORD(L"PopupPOSX", 40);
    PrinterKey().SetDWORD(L"PopupPOSY", 50);

    ASSERT_TRUE(Open(WMX_VIEW_DETAIL));
    // The tolerance of 1 covers halves that are cut off. On a screen 1920 wide, a window 401 wide
    // runs from 759 to 1160, whose middle comes out as 959 and not 960.
    EXPECT_NEAR((Place().left + Place().right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    EXPECT_NEAR((Place().top + Place().bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
    moveTo(300, 200);
    EXPECT_EQ(Close(), 0);
    EXPECT_EQ(saved(), std::pair(40L, 50L));

    ASSERT_TRUE(Open(WMX_VIEW_POPUP));
    EXPECT_EQ(corner(), std::pair(40L, 50L));
    // The move is repeated at every poll, so the test does not depend on the first one being
    // stored.
    EXPECT_TRUE(test::WaitUntil([&] {
        moveTo(120, 90);
        return saved() == std::pair(120L, 90L);
    }));
}

TEST_F(StatusWindow, DoesNotRunWithoutWhatItNeeds)
{
    sim::SamplePrinter nameless = m_sample;
    nameless.model = L"";
    EXPECT_EQ(sim::StartView(EXPORTED(PrStartView), nameless, WMX_VIEW_DETAIL), 1);
    EXPECT_EQ(EXPORTED(PrStartView)(2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0), 1);

    // A fresh library cannot fall back on something kept from earlier calls once the file is gone.
    m_dll.Reload();
    test::RemoveDriverFile(sim::RESOURCE_LIBRARY);
    EXPECT_EQ(StartView(WMX_VIEW_DETAIL), 1);
}

TEST_F(StatusWindow, DoesNotRunWhileMonitoringIsSwitchedOff)
{
    DWORD off = 1;
    // Both temporaries live until the call returns, and data() gives the writable name that
    // SetPrinterDataW takes.
    ASSERT_EQ(SetPrinterDataW(CPrinterHandle(m_sample.name).Get(), std::wstring(L"WMXSetting").data(), REG_DWORD,
                              reinterpret_cast<BYTE*>(&off), sizeof off),
              0u);
    EXPECT_FALSE(Open());
    EXPECT_EQ(Result(), 1);
    // Not even the parent key of the registered printers may have been made.
    EXPECT_FALSE(CRegistryKey(HKEY_CURRENT_USER, L"Software\\KOLVE\\WMX3\\WMXData\\KOLTarget").IsOpen());
}

TEST_F(StatusWindow, SaysSoWhenItCannotRegister)
{
    test::SetDriverText(L"MapFileName", L"NoSuchTable");
    const test::BlockingCall call([this] { return StartView(WMX_VIEW_DETAIL); });
    const test::Window box = test::WaitForDialogWith(test::IDC_MESSAGE_BOX_TEXT);
    EXPECT_TRUE(box.WaitForText(test::IDC_MESSAGE_BOX_TEXT, L"cannot be opened"));
    box.Close();
    // The user has seen the message, and the call returns 0, not the 1 of the refused views above.
    // The empty call list shows that the printer was not asked.
    EXPECT_EQ(call.Result(), 0);
    EXPECT_TRUE(sim::library::Calls().empty());
}
} // namespace
