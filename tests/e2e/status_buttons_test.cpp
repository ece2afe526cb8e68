// The status window's buttons for pages, help and other windows.

#include "core/printer/printer_handle.h"
#include "sim/driver/ordering/ordering_control.h"
#include "sim/help/help_recorder.h"
#include "tests/e2e/status_buttons_fixture.h"

#include <shellapi.h>
#include <winspool.h>

using namespace std::string_literals;

namespace
{
class StatusButtons : public test::ButtonTest
{
protected:
    // With the recorder as the browser, an opened page becomes a recorded run whose arguments hold
    // the address.
    StatusButtons() { sim::InstallRecorderAsBrowser(); }

    static void SetMachineText(LPCWSTR key, LPCWSTR name, LPCWSTR text)
    {
        // The key is added directly to the text that ends in a space. IO_URL therefore names a key
        // beside the series' own, and TS_URL\E a key below such a neighbour.
        CRegistryKey(HKEY_LOCAL_MACHINE, CString(L"Software\\KOLVE\\Sample Inkjet 400 Series ") + key,
                     OPEN_OR_CREATE_KEY)
            .SetString(name, text);
    }

    // Gives the text of the message box that has this button, and presses it.
    static CString Answer(int button)
    {
        // Title and text are read before the click because the box no longer exists afterwards.
        // Waiting for it to go keeps the next call from finding the same box again.
        const test::Window box = test::WaitForDialogWith(test::IDC_MESSAGE_BOX_TEXT);
        const CString text = box.Text() + L": " + box.Item(test::IDC_MESSAGE_BOX_TEXT).Text();
        EXPECT_TRUE(box.Click(button));
        EXPECT_TRUE(box.WaitUntilGone());
        return text;
    }
};

// Opens nothing, and notes what it was to open.
CString g_refusedFile;
HINSTANCE WINAPI RefuseToOpen(HWND, LPCWSTR, LPCWSTR file, LPCWSTR, LPCWSTR, int)
{
    g_refusedFile = file;
    // ShellExecuteW reports failure by a value of 32 or less, and this is one of them.
    return reinterpret_cast<HINSTANCE>(SE_ERR_NOASSOC);
}

TEST_F(StatusButtons, SupportAndBuyInkNeedTheDriversKeysAndTheInstallersLeave)
{
    // Opens and closes the window for each reading, so that every case starts with the keys and
    // switches as they are at that moment.
    const auto offered = [this] {
        EXPECT_TRUE(OpenReady());
        const std::pair shown(m_window.Item(IDC_SUPPORT_BTN).IsVisible(), m_window.Item(IDC_INKORDER_BTN).IsVisible());
        EXPECT_TRUE(Close());
        return shown;
    };
    const auto setSwitches = [](BYTE support, BYTE buyInk) {
        // Only the last two bytes vary. With both addresses in place, a 0 in one of them hides its
        // button and leaves the other alone.
        BYTE switches[] = {1, 1, 1, 1, 1, 1, 0xFF, 0xFF, support, buyInk};
        const CPrinterHandle printer(sim::INKJET_400.name);
        wchar_t name[] = L"KO_DISABLE_WMXFUNC";
        SetPrinterDataW(printer.Get(), name, REG_BINARY, switches, sizeof switches);
    };
    // The support value exists but is empty, and the ordering key has not been installed, so
    // neither button may appear.
    SetMachineText(L"TS_URL\\E", L"TSupportURL", L"");
    EXPECT_EQ(offered(), std::pair(false, false));

    sim::InstallOrderingKey();
    test::SetInfoValue(L"Addresses", L"software\\KOLVE\\Sample Inkjet 400 Series TS_URL\\E\\TSupportURL", L"https://a");
    setSwitches(1, 0);
    EXPECT_EQ(offered(), std::pair(true, false));
    setSwitches(0, 1);
    EXPECT_EQ(offered(), std::pair(false, true));
}

TEST_F(StatusButtons, SupportPageOpensWhenTheUserAgrees)
{
    SetMachineText(L"TS_URL\\F", L"TSupportURL", L"GOKOLVE");
    sim::InstallOrderingKey();
    ASSERT_TRUE(OpenReady());
    m_window.Screenshot(L"buttons_support_and_buy_ink");

    m_window.Click(IDC_SUPPORT_BTN);
    EXPECT_EQ(Answer(IDNO), L"Support: Open the support page in your web browser?");
    m_window.Click(IDC_SUPPORT_BTN);
    Answer(IDYES);
    EXPECT_EQ(test::WaitForRuns()[0].Arguments(), L"\"https://support.example/go?page=6&printer=Sample+Inkjet+400\"");

    // Without an address there is nothing to ask about.
    Settle();
    // The address is made with the help of this module. Once it is gone the press must end without
    // a question, and the handler is reached by a posted command since no box marks its end.
    test::RemoveDriverFile(sim::URL_REDIRECT_MODULE);
    Command(IDC_SUPPORT_BTN);
    // Three presses lead to a count of one: the refused question and the press without an address
    // are not counted.
    EXPECT_EQ(CloseAndCount({15}), Counts{1});
    EXPECT_EQ(sim::ReadRecordedRuns().size(), 1u);
}

TEST_F(StatusButtons, SupportFileOpensUnaskedAndAFailureNamesTheKindOfLink)
{
    // The shell call is replaced so that opening fails every time, which brings up the message
    // with the code of the link's kind.
    const sim::ImportRedirect shell(m_dll.Module(), "ShellExecuteW", &RefuseToOpen);
    const std::wstring file = sim::DriverFile(sim::HELP_FILE);
    test::SetProfileValue(L"SI-400", L"Language", L"4");
    SetMachineText(L"TS_URL\\E", L"TSupportURL", L"https://old.example/");
    SetMachineText(L"VOzidad\\A", L"KeyFile", sim::DriverFile(sim::PROFILE_FILE).c_str());
    SetMachineText(L"VOzidad\\E", L"KeyFile", file.c_str());
    // The first box to appear must already be the failure message. A question before it would be
    // answered by the same IDOK and its text returned instead.
    const auto press = [this] {
        EXPECT_TRUE(OpenReady());
        m_window.Click(IDC_SUPPORT_BTN);
        const CString message = Answer(IDOK);
        EXPECT_TRUE(Close());
        return message;
    };

    EXPECT_EQ(press(), L"Online Support: The support page cannot be opened. Make sure that a web browser is "
                       L"installed. Code: 3");
    EXPECT_EQ(g_refusedFile, file.c_str());

    // The file under E does not exist, so the one under A is tried. The web address under TS_URL
    // is also set, but comes after both.
    SetMachineText(L"VOzidad\\E", L"KeyFile", L"C:\\Missing.htm");
    press();
    EXPECT_EQ(g_refusedFile, sim::DriverFile(sim::PROFILE_FILE).c_str());

    SetMachineText(L"VOzidad\\A", L"KeyFile", L"");
    // With no file left the web address is used, and the code changes from 3 to 4. The zero
    // suppresses the question that an address otherwise brings.
    test::SetProfileValue(L"SI-400", L"SupportDialog", L"0");
    EXPECT_EQ(press().Right(7), L"Code: 4");
}

TEST_F(StatusButtons, BuyInkOpensTheShopAndKeepsTheWindowAliveMeanwhile)
{
    SetMachineText(L"IO_URL", L"Custom_BtnWhereToBuy", L"Find a Shop");
    ASSERT_TRUE(OpenReady());
    EXPECT_EQ(m_window.Item(IDC_INKORDER_BTN).Text(), L"Find a Shop");
    // Nothing has been stored as the shop's address yet. A box would disable the window, so an
    // enabled window shows that no question came up.
    Command(IDC_INKORDER_BTN);
    EXPECT_TRUE(m_window.IsEnabled()) << "no address, no question";

    SetMachineText(L"IO_URL", L"INK_OrderURL", L"https://shop.example/ink");
    m_window.Click(IDC_INKORDER_BTN);
    Answer(IDCANCEL);
    m_window.Click(IDC_INKORDER_BTN);
    Answer(IDOK);
    const std::wstring address = test::WaitForRuns(1)[0].Arguments();
    // The end of the address tells which button was used: 1 for this one and 3 for the button of
    // the progress form further down.
    EXPECT_TRUE(address.starts_with(L"\"https://shop.example/ink") && address.ends_with(L"&CLK=1\"")) << address;

    Command(IDC_PROGRESS_INKORDER_BTN);
    ASSERT_TRUE(test::WaitForDialogWith(test::IDC_MESSAGE_BOX_TEXT));
    // Closing during a question only hides the window. It must live until the box is answered,
    // because the page is still opened after that.
    m_window.Send(WM_CLOSE);
    WaitForPolls();
    EXPECT_FALSE(m_window.IsVisible());
    Answer(IDOK);
    EXPECT_TRUE(test::WaitForRuns(2)[1].Arguments().ends_with(L"&CLK=3\""));
    EXPECT_TRUE(Result());
    // All three questions count, the cancelled one included, while only two pages are opened.
    EXPECT_EQ(Usage(19), 3u);
    EXPECT_EQ(sim::ReadRecordedRuns().size(), 2u);
}

// The support page is counted when it is opened, the shop's question when it is asked.
TEST_F(StatusButtons, EndingTheWindowDuringAQuestionOpensNoPage)
{
    SetMachineText(L"IO_URL", L"INK_OrderURL", L"https://shop.example/ink");
    SetMachineText(L"TS_URL\\E", L"TSupportURL", L"https://old.example/");
    const sim::ImportRedirect shell(m_dll.Module(), "ShellExecuteW", &RefuseToOpen);
    // The variable is global and may still hold the file of an earlier test.
    g_refusedFile.Empty();
    for (const auto& [button, counted] : {std::pair(IDC_SUPPORT_BTN, Counts{0, 0}), {IDC_INKORDER_BTN, {0, 1}}})
    {
        ASSERT_TRUE(OpenReady());
        m_window.Click(button);
        ASSERT_TRUE(test::WaitForDialogWith(test::IDC_MESSAGE_BOX_TEXT));
        // The session's end arrives while the box is open. The window must finish without treating
        // that as consent, which the empty file name below confirms.
        EXPECT_EQ(CloseAndCount({15, 19}), counted) << button;
        EXPECT_EQ(g_refusedFile, L"");
    }
}

TEST_F(StatusButtons, PrintQueueGoesThroughTheRunner)
{
    PrinterKey().SetDWORD(L"EnableSimpleStatus", 1);
    ASSERT_TRUE(OpenReady());
    m_window.Click(IDC_SIMPLE_QUEUE_BTN);
    Settle();
    // Without the runner's program the press must not leave a parameter file behind.
    EXPECT_EQ(test::ListParamFiles().size(), 0u) << "there is no runner";

    const std::wstring runner = test::InstallRecorder(sim::RUNNER_PROGRAM);
    m_window.Click(IDC_SHOWDETAIL_BTN);
    m_window.Click(IDC_QUEUE_BTN);
    const sim::RecordedRun run = test::WaitForRuns()[0];
    EXPECT_EQ(run.program, runner);
    EXPECT_EQ(run.Arguments(), L"/FU \"" + test::ListParamFiles().at(0) + L'"');
    // The s suffix keeps the null character at the end of the text as part of the comparison. A
    // plain literal would stop before it.
    EXPECT_EQ(run.paramFile,
              L"/P17 \"Sample Inkjet 400\"\n/D24 \"Sample Inkjet 400 Series\"\n/M6 \"SI-400\"\n/HWND \"" +
                  std::to_wstring(HandleToLong(m_window.Handle())) + L"\"\n/SPL\0"s);
    EXPECT_EQ(CloseAndCount({10, 16}), (Counts{1, 1}));
}

TEST_F(StatusButtons, ServiceCallShowsTheStoredMessage)
{
    ASSERT_TRUE(OpenReady());
    Command(IDC_SERVICE_CALL_BTN);
    EXPECT_TRUE(m_window.IsEnabled()) << "no message, no box";
    // The message is stored for the user under the printer's name, and the handler reads it at the
    // press, as the window stays open between the two.
    CRegistryKey(HKEY_CURRENT_USER, L"Software\\KOLVE\\WMX3\\WMXData", OPEN_OR_CREATE_KEY)
        .SetString(m_sample.name, L"Error 0x41");
    Command(IDC_SERVICE_CALL_BTN);
    EXPECT_EQ(Answer(IDOK), L"Service Call Error!: Error 0x41");
}

TEST_F(StatusButtons, FoldButtonsToggleAndHelpOpensTheTipsTopic)
{
    test::SetProfileValue(L"SI-400", L"InkTankViewCtrl", L"1");
    const sim::HelpRecorder help;
    ASSERT_TRUE(OpenForJob(sim::QueueJob()));
    WaitForPolls();

    const CString folded = m_window.Item(IDC_INKTANKVIEW_CTRL_BTN).Text();
    Command(IDC_INKTANKVIEW_CTRL_BTN);
    EXPECT_NE(m_window.Item(IDC_INKTANKVIEW_CTRL_BTN).Text(), folded);
    // The style bit belongs to the control itself, so it can be set even while a parent window is
    // hidden.
    EXPECT_TRUE(GetWindowLongW(m_window.Item(IDC_INK_METER_FIRST).Handle(), GWL_STYLE) & WS_VISIBLE);

    Command(IDC_TIP_BTN);
    EXPECT_EQ(PrinterKey().QueryDWORD(L"DisplayTips"), 1u);
    Command(IDC_TIP_HELP_BTN);
    ASSERT_EQ(help.Calls().size(), 1u);
    const sim::HelpCall call = help.Calls()[0];
    // The topic number is copied from the call into the expected value, which leaves it out of
    // this comparison. The next line checks it by its range instead, since any of the four tips
    // may be on show.
    EXPECT_EQ(call, (sim::HelpCall{GetDesktopWindow(), sim::DriverFile(sim::HELP_FILE), 15, call.data}));
    EXPECT_TRUE(call.data >= 101 && call.data <= 104) << call.data;
    Command(IDC_TIP_BTN);
    EXPECT_EQ(PrinterKey().QueryDWORD(L"DisplayTips"), 0u);

    StartView(WMX_VIEW_DETAIL);
    // The command is posted although the detail form does not offer it, and the count of help
    // calls has to stay at one.
    Command(IDC_TIP_HELP_BTN);
    EXPECT_EQ(help.Calls().size(), 1u) << "the detail form has no tip";
}
} // namespace
