/*
 * Asks the low-black-ink question, driven by one table that ties each button to its caption, its
 * result and its usage counter. OnInitDialog walks the table to caption the buttons, and OnCommand
 * searches it for the button pressed. Without an answer the result is PM_BLACK_CONTINUE, so a
 * closed window or a missing text does not hold up the job.
 */
#include "ui/alerts/black_ink_save_dlg.h"

#include "core/app/app.h"
#include "core/app/usage_counters.h"
#include "ui/alerts/alert_resource_ids.h"

#include <algorithm>

namespace
{
struct Answer
{
    int button;
    UINT caption;
    PM_INK_SAVE_CHOICE choice;
    DetailUsage usage;
};

constexpr Answer ANSWERS[] = {
    {IDC_BKINK_SAVE, IDS_BKINK_SAVE, PM_BLACK_SAVE, USAGE_BLACK_INK_SAVE_ANSWER_0},
    {IDC_BKINK_CONTINUE, IDS_BKINK_CONTINUE, PM_BLACK_CONTINUE, USAGE_BLACK_INK_SAVE_ANSWER_1},
    {IDC_BKINK_NO_MESSAGE, IDS_BKINK_NO_MESSAGE, PM_BLACK_CONTINUE_NO_MESSAGE, USAGE_BLACK_INK_SAVE_ANSWER_2},
};
} // namespace

CBkInkSaveDlg::CBkInkSaveDlg()
    : CJobWaitDlg(IDD_BKINK_SAVE, {.jobEvent = PM_BLACK_CONTINUE, .newWait = PM_BLACK_CONTINUE})
{
}

int CBkInkSaveDlg::DoModal(CProgressMeter* meter)
{
    return meter ? Run(*meter) : PM_BLACK_CONTINUE;
}

void CBkInkSaveDlg::OnInitDialog()
{
    const auto setCaption = [this](const Answer& answer) { return SetText(answer.button, answer.caption); };
    // The tests run in order and stop at the first failure, so no text is set unless the notices
    // were taken over.
    if (TakeOverNotices() && SetText(IDC_BKINK_SAVE_TEXT, IDS_BKINK_SAVE_TEXT) &&
        std::ranges::all_of(ANSWERS, setCaption))
        BringForward();
    else
        EndDialog(PM_BLACK_CONTINUE);
}

bool CBkInkSaveDlg::SetText(int control, UINT string) const
{
    const CString text = LoadResourceString(string);
    Item(control).SetWindowText(text);
    // An empty string counts as failure, which makes OnInitDialog give up the question rather than
    // show a blank button.
    return !text.IsEmpty();
}

bool CBkInkSaveDlg::OnCommand(int id)
{
    const Answer* answer = std::ranges::find(ANSWERS, id, &Answer::button);
    if (answer == std::end(ANSWERS))
        return false;
    EndDialog(answer->choice);
    CountUsage(answer->usage, GetApp().m_BaseInfo.m_csPrinterName);
    return true;
}

bool CBkInkSaveDlg::OnMessage(UINT message, WPARAM)
{
    if (message != WM_CLOSE)
        return false;
    EndDialog(PM_BLACK_CONTINUE);
    return true;
}
