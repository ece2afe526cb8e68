/*
 * Shows the job being printed and keeps the pause button in step with it. Initialize must run
 * first, since it ties the pictures, the label, the bar and the ink order button to their
 * controls. SetViewStatus then takes the job record out of the progress info, and UpdateProgress
 * spreads it over the texts, the bar and the button. The paper text and the pause button are
 * rewritten only on a change.
 */
#include "ui/status/progress_view.h"

#include "ui/status/resource_ids.h"

namespace
{
constexpr auto JOB_CONTROLS = {IDC_PROGRESS_LOGO,    IDC_PROGRESS_DOCUMENT, IDC_PROGRESS_PAGES, IDC_PROGRESS_TIME,
                               IDC_PROGRESS_PICTURE, IDC_PROGRESS_BAR,      IDC_PROGRESS_PAPER};
constexpr auto JOB_BUTTONS = {IDC_PRNSTOP_BTN, IDC_PRNPAUSE_BTN, IDC_PROGRESS_QUEUE_BTN};

constexpr UINT PRINTING_PICTURES[] = {IDB_PRINTING1, IDB_PRINTING2, IDB_PRINTING3};
constexpr OverlayIcon PAUSE_SIGN = {.iconId = IDI_PAUSED, .x = 32, .y = 0, .width = 32, .height = 32, .blink = true};
// The total is 100 and not 0 so that the bar still gets a range when nothing is known.
constexpr KOM_COUNT NOTHING_DONE = {.done = 0, .total = 100};
constexpr COLORREF BAR_BACKGROUND = RGB(255, 255, 255);
constexpr DWORD SECONDS_PER_MINUTE = 60;

// Empty when dwExtraResult is 0. Minutes are used as soon as there is a whole one, and the
// remainder is dropped: 150 seconds give 2 minutes, while 59 stay 59 seconds.
CString TimeLeftText(const PM_JOB_INFO& job)
{
    CString text;
    if (job.dwExtraResult == 0)
        return text;
    if (const DWORD minutes = job.dwExtra / SECONDS_PER_MINUTE)
        text.Format(IDS_MINUTES_LEFT, minutes);
    else
        text.Format(IDS_SECONDS_LEFT, job.dwExtra);
    return text;
}

CString PaperLine(UINT labelId, LPCWSTR value)
{
    return LoadResourceString(labelId) + L" : " + value + L"\r\n";
}
} // namespace

bool CProgressView::Initialize(HWND window, HMODULE module)
{
    CStatusViewBase::Initialize(window, module);
    AttachPicture(m_Logo, IDC_PROGRESS_LOGO, LOGO_SIZE);
    m_Logo.SetImage(IDB_LOGO);
    AttachPicture(m_Picture, IDC_PROGRESS_PICTURE, PRINTER_PICTURE_SIZE);
    m_Picture.SetImageSequence(PRINTING_PICTURES);
    m_Document.SetHwnd(Item(IDC_PROGRESS_DOCUMENT).GetHwnd());
    m_Bar.Attach(Item(IDC_PROGRESS_BAR).GetHwnd());
    m_Bar.SetBarColor(GetSysColor(COLOR_ACTIVECAPTION));
    m_Bar.SetBkColor(BAR_BACKGROUND);
    m_InkOrder.Initialize(Item(IDC_PROGRESS_INKORDER_BTN).GetHwnd());
    ClearProgress();
    SetBand(TopOf(IDC_TIP_END), TakeMarker(IDC_PROGRESS_END));
    return true;
}

void CProgressView::SetViewStatus(const CPrinterStatus&, const CProgressInfo& progress)
{
    // Without a job record the figures of the last job stay on display.
    if (const std::optional<PM_JOB_INFO> job = progress.GetProgressData())
        UpdateProgress(*job);
}

void CProgressView::OnCommand(int id, const DRAWITEMSTRUCT& item)
{
    if (id == IDC_PROGRESS_INKORDER_BTN)
        m_InkOrder.DrawItem(item);
}

void CProgressView::ClearProgress()
{
    for (const int id : {IDC_PROGRESS_DOCUMENT, IDC_PROGRESS_PAGES, IDC_PROGRESS_PAPER, IDC_PROGRESS_TIME})
        Item(id).SetWindowText(L"");
    UpdateBar(NOTHING_DONE);
}

void CProgressView::UpdateProgress(const PM_JOB_INFO& job)
{
    m_Document.SetFittedText(job.szDocument);
    CString pages;
    pages.Format(IDS_PAGE_OF_PAGES, job.dwSheets.done, job.dwSheets.total);
    Item(IDC_PROGRESS_PAGES).SetWindowText(pages);
    UpdatePaper(job);
    Item(IDC_PROGRESS_TIME).SetWindowText(TimeLeftText(job));
    UpdateBar(job.dwProgress);
    UpdatePauseButton(job.dwJobStatus & KOM_JOBSTATUS_PAUSED);
}

void CProgressView::UpdatePaper(const PM_JOB_INFO& job)
{
    // The size code counts here although the text names only source and type. A change of size
    // alone passes this test and is stopped by the comparison of texts below.
    const std::array codes = {job.wPaperSource, job.wMediaType, job.wPaperSize};
    if (codes == m_paperCodes)
        return;
    m_paperCodes = codes;

    const CString text = PaperLine(IDS_PAPER_SOURCE, job.szPaperSource) + PaperLine(IDS_MEDIA_TYPE, job.szMediaType);
    const CWndObject edit = Item(IDC_PROGRESS_PAPER);
    if (text == edit.GetWindowText())
        return;
    edit.SetWindowText(text);
    HideCaret(edit.GetHwnd());
}

void CProgressView::UpdateBar(KOM_COUNT progress)
{
    // This comes before the test for a negative count, so -1 of 0 sets the bar to 0 of 100, while
    // -1 of 5 leaves it as it was.
    if (progress.total < 1)
        progress = NOTHING_DONE;
    if (progress.done < 0)
        return;
    m_Bar.SetRange(0, progress.total);
    m_Bar.SetPos(progress.done);
}

void CProgressView::UpdatePauseButton(bool paused)
{
    // The caption serves as the record of the state shown, so the overlay and the enabling below
    // are touched just when it changes.
    const CWndObject button = Item(IDC_PRNPAUSE_BTN);
    const CString caption = LoadResourceString(paused ? IDS_RESUME : IDS_PAUSE);
    if (caption == button.GetWindowText())
        return;
    button.SetWindowText(caption);
    m_Picture.SetOverlayIcon(paused ? PAUSE_SIGN : OverlayIcon());

    // A press disables the button until the job has obeyed; after a cancel it stays that way.
    if (IsEnabled() && !IsWindowEnabled(button.GetHwnd()) && IsWindowEnabled(Item(IDC_PRNSTOP_BTN).GetHwnd()))
    {
        button.EnableWindow(true);
        ::SetFocus(button.GetHwnd());
    }
}

void CProgressView::EnableControls(bool enable)
{
    EnableItems(JOB_CONTROLS, enable);
    EnableItems(JOB_BUTTONS, enable);
    m_InkOrder.EnableWindow(enable);
}

void CProgressView::ShowControls(bool show)
{
    ShowItems(JOB_CONTROLS, show);
    ShowItems(JOB_BUTTONS, show);
    m_InkOrder.ShowIfOffered(show);
}

// Leaves the buttons where they are. MoveButtons shifts them, and doing it here as well would
// shift them twice.
void CProgressView::MoveControls(SIZE offset)
{
    MoveItems(JOB_CONTROLS, offset);
}

void CProgressView::MoveButtons(SIZE offset) const
{
    MoveItems(JOB_BUTTONS, offset);
    PositionChild(m_InkOrder, offset);
}

CWndObject CProgressView::FindButton(int id) const
{
    // The logo, the queue button and the ink order button are left out, so GetButtonState answers
    // BUTTON_NOT_OWNED for them.
    return ItemAmong({IDC_PROGRESS_DOCUMENT, IDC_PROGRESS_PAGES, IDC_PROGRESS_TIME, IDC_PROGRESS_PICTURE,
                      IDC_PROGRESS_BAR, IDC_PROGRESS_PAPER, IDC_PRNSTOP_BTN, IDC_PRNPAUSE_BTN},
                     id);
}
