/*
 * Drives a status window through its forms with simulated printers, statuses and jobs, and checks
 * what can be seen from outside: shown controls, captions, title, size and whether it can be
 * closed. A test opens the window, switches the form where needed, passes in a status with Show,
 * ShowJob or Ask, and reads the controls back. The job data sits in the fixture's progress object,
 * which goes to the view together with the status, so it carries over from one status to the next
 * until it is reset or replaced.
 */
#include "core/app/app.h"
#include "core/base/registry_key.h"
#include "sim/jobs/job_control.h"
#include "tests/ui/status/view_host.h"
#include "ui/framework/gdi.h"

#include <winspool.h>

// The cases change process-wide state, such as the user key path, the job queue and m_csRID, and
// leave it changed, so each needs a process of its own.
FRESH_PROCESS_PER_CASE;

namespace
{
using test::Reply;

constexpr uint8_t PAPER_JAM = 0x04;
constexpr uint8_t PAPER_OUT = 0x06;

class DialogView : public test::ViewHost
{
protected:
    RECT WindowRect() const
    {
        RECT rect;
        GetWindowRect(window.Handle(), &rect);
        return rect;
    }

    // Shows a status without a record that asks for these buttons.
    void Ask(UINT mainId, UINT subId = 0, DWORD classValue = 0, int statusNo = 5)
    {
        CPrinterStatus status(
            {.entry = {.realStatus = statusNo, .MainBtnID = mainId, .SubBtnID = subId}, .classValue = classValue});
        view->SetViewStatus(&status, progress);
    }
};

// Takes all 36 ordered pairs of the six forms, a form to itself included, so that a control left
// over from the form before shows up as an extra id.
TEST_F(DialogView, EachFormShowsItsOwnViewsWhateverCameBefore)
{
    struct Form
    {
        DialogType type;
        std::set<int> landmarks;
        LPCWSTR title;
    };
    // Only these ids are compared. Other shown controls are dropped from the set first, so a
    // control that is not listed here can come or go without touching the table.
    const std::set<int> landmarks = {210, 305, 307, 311, 317, 386, 410, 451, 30602, 31701, IDOK};
    const Form forms[] = {
        {WMX_DLGTYPE_DETAIL, {210, 386, 410, 451, 30602, IDOK}, L"Status Monitor : Sample Inkjet 600"},
        {WMX_DLGTYPE_POPUP, {210, 307, 311, 386, 410, 451, IDOK}, L"Status Monitor : Sample Inkjet 600"},
        {WMX_DLGTYPE_PROGRESS, {305, 311, 317, 386}, L"Sample Inkjet 600 - LPT2:"},
        {WMX_DLGTYPE_SIMPLE, {31701}, L"Status Monitor : Sample Inkjet 600"},
        {WMX_DLGTYPE_ZMODE, {30602, IDOK}, L"Sample Inkjet 600"},
        {DialogType{5}, {210, 386, 410, 451, 30602, IDOK}, L"Status Monitor : Sample Inkjet 600"},
    };
    Open(WMX_DLGTYPE_HIDEPROGRESS, sim::INKJET_600);
    // Asking for the window to be shown has no effect while it has the hidden form.
    view->ShowWindow(SW_SHOW);
    EXPECT_FALSE(window.IsVisible());

    for (const Form& before : forms)
    {
        for (const Form& form : forms)
        {
            SCOPED_TRACE(testing::Message() << before.type << " to " << form.type);
            view->ChangeDialogType(before.type);
            // The return value is the form that was left, also when old and new form are the same.
            EXPECT_EQ(view->ChangeDialogType(form.type), before.type);
            std::set<int> shown = ShownControls();
            std::erase_if(shown, [&](int id) { return !landmarks.contains(id); });
            EXPECT_EQ(shown, form.landmarks);
            EXPECT_EQ(window.Text(), form.title);
            EXPECT_EQ(Height(WindowRect()), view->GetWindowSize().cy);

            // Of the forms in the table, only the progress form has a minimize box, and only it
            // refuses to be closed.
            const bool progressForm = form.type == WMX_DLGTYPE_PROGRESS;
            EXPECT_EQ(CanClose(), !progressForm);
            EXPECT_EQ((GetWindowLongW(window.Handle(), GWL_STYLE) & WS_MINIMIZEBOX) != 0, progressForm);
        }
    }
}

TEST_F(DialogView, FourInkFormsAreTidy)
{
    Open(WMX_DLGTYPE_DETAIL);
    ShowSubstitute(STATUSNO_SEARCHING);
    ExpectTidy(L"views_searching");
    Show({});
    ExpectTidy(L"views_detail");
    EXPECT_EQ(Text(IDC_STATUS_MESSAGE), L"Ready to print");
    EXPECT_EQ(Text(IDC_STATUS_TITLE), L"The printer is on and waiting for a job.");
    EXPECT_FALSE(Item(IDC_TROUBLE_SHOOT_BTN).IsVisible());
    EXPECT_LT(PlaceOf(IDOK).top - PlaceOf(IDC_INKTANK_DETAIL_GROUP).bottom, 20) << "no room is left for boxes";

    view->ChangeDialogType(WMX_DLGTYPE_POPUP);
    ShowJob(SampleJob(), {.error = PAPER_JAM});
    ExpectTidy(L"views_popup");
    EXPECT_EQ(Text(IDC_STATUS_DOCUMENT), L"Quarterly report.pdf");
    EXPECT_EQ(Text(IDC_TROUBLE_SHOOT_BTN), L"&How To");
    EXPECT_TRUE(Item(IDC_TROUBLE_SHOOT_BTN).IsVisible());

    view->ChangeDialogType(WMX_DLGTYPE_SIMPLEPOPUP);
    Show({.error = PAPER_OUT});
    ExpectTidy(L"views_simple");
    EXPECT_EQ(Text(IDC_SIMPLE_MESSAGE), L"Out of paper");
    EXPECT_EQ(Text(IDC_SIMPLE_MAIN_BTN), L"Cancel &Printing");
    EXPECT_NE(Item(IDC_SIMPLE_ICON).Send(STM_GETICON), 0);
    Show({});
    ExpectTidy(L"views_simple_ready");
    // The icon set for the paper error has to be taken away again, or it would stand beside the
    // ready message.
    EXPECT_EQ(Item(IDC_SIMPLE_ICON).Send(STM_GETICON), 0);

    view->ChangeDialogType(WMX_DLGTYPE_ZMODE);
    Show({.warnings = {0x11}, .inks = {80, 8, 0, 'i'}, .logoResult = 0x08});
    ExpectTidy(L"views_zoom");
}

TEST_F(DialogView, SixInkFormsAreTidy)
{
    Open(WMX_DLGTYPE_DETAIL, sim::INKJET_600);
    view->ChangeDispTcode(L"IA:00;SI6-BK,SI6-C,SI6-M,SI6-Y,SI6-LC,SI6-LM;");
    Show({.warnings = {0x15}, .inks = {90, 72, 55, 40, 63, 9}, .boxes = {70, 85}});
    ExpectTidy(L"views_six_inks");

    view->ChangeDialogType(WMX_DLGTYPE_POPUP);
    // The parentheses in Bytes(6, 0) make six levels of zero; braces would make the two levels 6
    // and 0.
    ShowJob(SampleJob(), {.error = 0x05, .warnings = {0x20}, .inks = Bytes(6, 0), .boxes = {8, 85}});
    ExpectTidy(L"views_six_inks_out");
}

TEST_F(DialogView, TanksAndPercentagesAreTidy)
{
    // The model is changed before the window opens, so the form is built from the changed values,
    // and the change lasts until the end of the scope.
    const sim::ScopedModelChange change([](sim::ModelValues& model) {
        model.tankMeters = 1;
        model.switches.maintenanceView = 0;
    });
    Open(WMX_DLGTYPE_DETAIL, sim::INKJET_600);
    view->ChangeDispTcode(L"IA:00;SI6-BK,SI6-C,SI6-M,SI6-Y,SI6-LC,SI6-LM;");
    Show({.warnings = {0x15, 0x20}, .inks = {90, 72, 55, 'n', 63, 9}, .boxes = {8, 85}});
    ExpectTidy(L"views_tanks");
}

TEST_F(DialogView, MainButtonDependsOnTheFormAndTheJob)
{
    struct Case
    {
        DialogType type;
        UINT asked;
        DWORD classValue;
        bool hasJob;
        UINT shown;
        bool noJobData;
    };
    // The view may put OK in place of the button asked for. In the popup cases this happens when
    // classValue is 1 and there is no job, and HasNoJobData then reports it; with a job, or with
    // classValue 0, the button stays. In the detail cases the two cancel buttons stay at
    // classValue 0, while Stop, or Cancel at classValue 1, becomes OK even with a job. The simple
    // form and the zoom form show OK, but the simple popup keeps its button.
    const Case cases[] = {
        {WMX_DLGTYPE_POPUP, IDS_STOP, 0, false, IDS_STOP, false},
        {WMX_DLGTYPE_POPUP, IDS_STOP, 1, false, IDS_OK, true},
        {WMX_DLGTYPE_POPUP, IDS_INK_STOPRESET, 1, true, IDS_INK_STOPRESET, false},
        {WMX_DLGTYPE_POPUP, IDS_INK_CANCEL, 1, false, IDS_OK, true},
        {WMX_DLGTYPE_DETAIL, IDS_PRINTER_STOP, 0, true, IDS_OK, false},
        {WMX_DLGTYPE_DETAIL, IDS_INK_CANCEL, 0, false, IDS_INK_CANCEL, false},
        {WMX_DLGTYPE_DETAIL, IDS_INK_CANCEL, 1, true, IDS_OK, false},
        {WMX_DLGTYPE_DETAIL, IDS_INK_OFFLINE_CANCEL, 0, false, IDS_INK_OFFLINE_CANCEL, false},
        {WMX_DLGTYPE_SIMPLE, IDS_INK_STOPRESET, 0, false, IDS_OK, false},
        {WMX_DLGTYPE_SIMPLEPOPUP, IDS_INK_STOPRESET, 0, false, IDS_INK_STOPRESET, false},
        {WMX_DLGTYPE_ZMODE, IDS_DISCHARGE_PAPER, 0, false, IDS_OK, false},
    };
    const std::map<UINT, CString> captions = {{IDS_OK, L"OK"},
                                              {IDS_STOP, L"&Stop Printing"},
                                              {IDS_INK_CANCEL, L"Cancel &Printing"},
                                              {IDS_INK_STOPRESET, L"&Stop and Reset"},
                                              {IDS_INK_OFFLINE_CANCEL, L"Cancel &All"}};
    Open(WMX_DLGTYPE_POPUP);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "case " << &c - cases);
        // Job data would otherwise carry over from the case before and decide this one.
        progress.Reset();
        if (c.hasJob)
            progress.SetProgressData(SampleJob());
        // The form is set before the status arrives, because the same request gives different
        // buttons in different forms.
        view->ChangeDialogType(c.type);
        Ask(c.asked, 0, c.classValue);
        EXPECT_EQ(view->GetMainButtonId(), c.shown);
        // The simple forms have a main button control of their own, so the caption is read from a
        // different id there.
        EXPECT_EQ(Text(IsSimpleForm(c.type) ? IDC_SIMPLE_MAIN_BTN : IDOK), captions.at(c.shown));
        EXPECT_EQ(view->HasNoJobData(), c.noJobData);
        // Here the window can be closed exactly when its main button is OK; a stop or cancel
        // button keeps it open.
        EXPECT_EQ(CanClose(), c.shown == IDS_OK);
    }
}

TEST_F(DialogView, OfflineCancelOnTheMainButtonLeavesThePopupClosable)
{
    const sim::ScopedModelChange change([](sim::ModelValues& model) { model.switches.offlineCancelOnMainButton = 1; });
    Open(WMX_DLGTYPE_POPUP);
    Ask(IDS_INK_OFFLINE_CANCEL, 0, 0, STATUSNO_OFFLINE);
    EXPECT_EQ(view->GetMainButtonId(), IDS_INK_OFFLINE_CANCEL);
    // With the switch on, the popup can be closed although its main button is not OK, unlike in
    // the table of the test before.
    EXPECT_TRUE(CanClose());
    EXPECT_EQ(window.Text(), L"Sample Inkjet 400 - LPT1:");

    view->ChangeDialogType(WMX_DLGTYPE_DETAIL);
    // In that table, without this switch, the detail form keeps the same button; here it falls
    // back to OK.
    Ask(IDS_INK_OFFLINE_CANCEL);
    EXPECT_EQ(view->GetMainButtonId(), IDS_OK);
}

TEST_F(DialogView, ButtonsKeepTheirVisibilityWhenEnabledInAHiddenWindow)
{
    Open(WMX_DLGTYPE_POPUP);
    Ask(IDS_STOP, IDS_DISCHARGE_PAPER);
    EXPECT_EQ(Text(IDC_SUB_BTN), L"&Eject Paper");
    // Windows reports the children of a hidden window as not visible. Code that took that for the
    // button's own state would lose the Eject button here, which shows only once the window is
    // visible again.
    view->ShowWindow(SW_HIDE);
    view->EnableMainButtons(false);
    EXPECT_FALSE(Item(IDOK).IsEnabled());
    EXPECT_FALSE(Item(IDC_SUB_BTN).IsEnabled());
    view->EnableMainButtons(true);

    view->ChangeDialogType(WMX_DLGTYPE_DETAIL);
    EXPECT_FALSE(window.IsVisible());
    EXPECT_EQ(Text(IDOK), L"OK") << "the detail form takes no Stop over";
    view->EnableMainButtons(true);
    view->ShowWindow(SW_SHOW);
    EXPECT_TRUE(Item(IDC_SUB_BTN).IsVisible());
    EXPECT_TRUE(Item(IDC_SUB_BTN).IsEnabled());

    // Now no second button is asked for, and enabling the buttons must not bring it into view.
    Ask(IDS_OK, 0);
    view->EnableMainButtons(true);
    EXPECT_FALSE(Item(IDC_SUB_BTN).IsVisible());
}

TEST_F(DialogView, ContinueErrorsReadReadyUnlessAJobIsPrinting)
{
    const sim::ScopedModelChange change([](sim::ModelValues& model) { model.switches.readyToPrintRewrite = 2; });
    Open(WMX_DLGTYPE_POPUP);
    // The status asks for Cancel and Eject, but no job is printing, so the view turns it into a
    // ready message with OK and no second button.
    Ask(IDS_INK_CANCEL, IDS_DISCHARGE_PAPER, 0, STATUSNO_CONTINUE_ER27);
    EXPECT_EQ(Text(IDC_STATUS_MESSAGE), L"Ready to print");
    EXPECT_EQ(Text(IDC_STATUS_TITLE), L"Check the paper type before you print.");
    EXPECT_EQ(view->GetMainButtonId(), IDS_OK);
    EXPECT_EQ(view->GetSubButtonId(), 0u);
    Ask(IDS_OK, 0, 0, STATUSNO_BLACK_PRINT_MODE);
    EXPECT_EQ(view->GetMainButtonId(), IDS_OK);

    // With a printing job in the queue the same two statuses come out differently: the continue
    // error keeps its Eject button, and the black print mode, which asks for OK, gets Cancel.
    sim::QueueJob({.spoolStatus = JOB_STATUS_PRINTING});
    Ask(IDS_INK_CANCEL, IDS_DISCHARGE_PAPER, 0, STATUSNO_CONTINUE_ER27);
    EXPECT_EQ(view->GetSubButtonId(), IDS_DISCHARGE_PAPER);
    Ask(IDS_OK, 0, 0, STATUSNO_BLACK_PRINT_MODE);
    EXPECT_EQ(view->GetMainButtonId(), IDS_INK_CANCEL);

    GetApp().m_csRID = L"";
    Ask(IDS_OK, 0, 0, STATUSNO_INITIAL_FILL);
    EXPECT_EQ(Text(IDC_STATUS_MESSAGE), L"New ink cartridges are needed");
}

TEST_F(DialogView, JobsAreComparedByIdAndByNoMoreThanTheRoomForTheirName)
{
    Open(WMX_DLGTYPE_HIDEPROGRESS);
    const auto compare = [&](uint8_t printerJob, std::string_view printerName, BYTE type, BYTE length,
                             std::string_view name) {
        // The printer's reply starts with four bytes of job id, lowest byte first, and the name
        // follows at once.
        Reply reply = {.job = {printerJob, 0, 0, 0}};
        reply.job.insert(reply.job.end(), printerName.begin(), printerName.end());
        PM_JOB_INFO job = {.dwJobId = 7, .HostInfo = {length, type}, .dwHostInfoResult = 1};
        std::ranges::copy(name, job.HostInfo.Data);
        progress.SetProgressData(job);
        return CDialogView::CompareJobID(*Decode(reply), progress);
    };
    // The names are compared over 32 bytes at most, so a stated length of 255 is cut down and the
    // "y" in the 33rd place is not looked at. With type 0 the stated length is not used: the
    // comparison ends at a zero or at the same limit. The results are 1 for the same job and 2 for
    // another one.
    const std::string full(32, 'x');
    EXPECT_EQ(compare(7, "abcd", 1, 3, "abcz"), 1);
    EXPECT_EQ(compare(7, "abcd", 1, 4, "abcz"), 2);
    EXPECT_EQ(compare(8, "abcd", 1, 4, "abcd"), 2);
    EXPECT_EQ(compare(7, full + "y", 1, 255, full), 1);
    EXPECT_EQ(compare(7, full + "y", 0, 0, full), 1);
    EXPECT_EQ(compare(7, {"a\0\0\0b", 5}, 0, 0, {"a\0\0\0c", 5}), 1);
    EXPECT_EQ(compare(7, "ab", 0, 0, "ac"), 2);
    // A status without a record counts as another job. Once the progress data is empty the answer
    // is 0, whatever the printer reports.
    EXPECT_EQ(CDialogView::CompareJobID(CPrinterStatus({}), progress), 2);

    progress.SetProgressData({});
    EXPECT_EQ(CDialogView::CompareJobID(*Decode({}), progress), 0);
}

TEST_F(DialogView, AWindowBelowTheWorkAreaMovesUpUnlessItIsHidden)
{
    Open(WMX_DLGTYPE_HIDEPROGRESS);
    // The client height of a full-screen window plus its caption gives the lower edge of the work
    // area on the primary monitor.
    const int limit = GetSystemMetrics(SM_CYFULLSCREEN) + GetSystemMetrics(SM_CYCAPTION);
    const auto hangOver = [&] {
        // Puts the lower edge 40 pixels below the limit: with a limit of 1000 and a height of 300,
        // the top goes to 740 and the bottom to 1040.
        SetWindowPos(window.Handle(), nullptr, 50, limit + 40 - Height(WindowRect()), 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    };
    hangOver();
    EXPECT_FALSE(view->PositionAutoAdjust());

    // What holds a window back is the hidden form, not its visibility: this window is hidden by
    // SW_HIDE as well, but it has the detail form and so it is moved. The second call then finds
    // nothing to do and returns false.
    view->ShowWindow(SW_HIDE);
    view->ChangeDialogType(WMX_DLGTYPE_DETAIL);
    hangOver();
    EXPECT_TRUE(view->PositionAutoAdjust());
    EXPECT_EQ(WindowRect().bottom, limit);
    EXPECT_EQ(Height(WindowRect()), view->GetWindowSize().cy);
    EXPECT_FALSE(view->PositionAutoAdjust());
}

TEST_F(DialogView, AMinimizedProgressFormHasThePercentageInItsTitle)
{
    Open(WMX_DLGTYPE_PROGRESS);
    view->ShowWindow(SW_MINIMIZE);
    PM_JOB_INFO job = SampleJob();
    ShowJob(job);
    EXPECT_EQ(window.Text(), L"(25%) Sample Inkjet 400 - LPT1:");
    // 1500000000 of 2000000000 is 75 percent. Multiplied by 100 the first number no longer fits in
    // 32 bits, so the percentage has to be worked out in a wider type or in another order.
    job.dwProgress = {1500000000, 2000000000};
    ShowJob(job);
    EXPECT_EQ(window.Text(), L"(75%) Sample Inkjet 400 - LPT1:");
    view->RestoreTitle(SIZE_RESTORED);
    EXPECT_EQ(window.Text(), L"Sample Inkjet 400 - LPT1:");
    // With a total of zero there is no percentage to divide out, and the title goes without one.
    job.dwProgress = {5, 0};
    ShowJob(job);
    EXPECT_EQ(window.Text(), L"Sample Inkjet 400 - LPT1:");
}

TEST_F(DialogView, ARightToLeftTitleIsCutToFitAndKeepsItsMark)
{
    test::UseVariant(L"resources_right_to_left");
    Open(WMX_DLGTYPE_ZMODE);
    EXPECT_EQ(window.Text(), L"Sample Inkjet 400\u200E");
    // The cut leaves room for the left-to-right mark: 258 of the 400 characters and U+200E make a
    // title of 259.
    view->SetTitle(CString(L'x', 400));
    EXPECT_EQ(window.Text(), CString(L'x', 258) + L"\u200E");
}

TEST_F(DialogView, TheChoiceOfTipsIsKeptInThePrintersKeyAndNowhereElse)
{
    Open(WMX_DLGTYPE_PROGRESS);
    view->SetDisplayTips(true);
    // This is a reference to the application's own path, so emptying it below also changes where
    // the view stores its settings.
    CString& path = GetApp().m_BaseInfo.m_csCurrentUserKey;
    // The default of 9 tells a value that was never written from a stored 0 or 1.
    EXPECT_EQ(CRegistryKey(HKEY_CURRENT_USER, path).GetDWORD(L"DisplayTips", 9), 1u);
    Close();
    Open(WMX_DLGTYPE_PROGRESS);
    EXPECT_TRUE(Item(IDC_TIP_TEXT).IsVisible());

    // An empty path would lead to HKEY_CURRENT_USER itself. The choice must still take effect in
    // the window, but nothing may be written to that root.
    path.Empty();
    view->SetDisplayTips(false);
    EXPECT_FALSE(Item(IDC_TIP_TEXT).IsVisible());
    EXPECT_EQ(RegQueryValueExW(HKEY_CURRENT_USER, L"DisplayTips", nullptr, nullptr, nullptr, nullptr),
              ERROR_FILE_NOT_FOUND);
}
} // namespace
