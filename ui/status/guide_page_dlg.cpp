/*
 * Shows a step guide in a modal dialog, one page at a time. Run stores the resource handle, and
 * OnInitDialog parses it into m_guide, which the paging relies on. Back and Next go through
 * ShowPage, which records the page and renews text, animation and buttons together.
 */
#include "ui/status/guide_page_dlg.h"

#include "core/app/app.h"
#include "ui/framework/resource_data.h"
#include "ui/status/guide_resource_ids.h"

#include <numeric>

namespace
{
constexpr int PICTURE_WIDTH = 160;
constexpr int PICTURE_HEIGHT = 120;
} // namespace

CGuidePageDlg::CGuidePageDlg(HWND parent) : CModalDialog(IDD_GUIDE, parent) {}

int CGuidePageDlg::Run(HRSRC guide)
{
    // Must be stored before DoModal, because WM_INITDIALOG arrives inside that call and reads it.
    m_hGuide = guide;
    return DoModal();
}

INT_PTR CGuidePageDlg::DialogProc(UINT message, WPARAM wParam, LPARAM)
{
    switch (message)
    {
    case WM_INITDIALOG:
        OnInitDialog();
        return FALSE; // the page has set the focus
    case WM_CLOSE:
        OnOK();
        return TRUE;
    case WM_COMMAND:
        return OnCommand(LOWORD(wParam));
    default:
        return FALSE;
    }
}

void CGuidePageDlg::OnAttach(HWND window)
{
    m_picture.Attach(GetDlgItem(window, IDC_GUIDE_PICTURE));
}

void CGuidePageDlg::OnInitDialog()
{
    std::optional<StepGuide> guide = ParseStepGuide(LoadResourceBytes(GetResourceModule(), m_hGuide));
    // An unreadable guide ends the dialog before any page is touched.
    if (!guide)
    {
        OnOK();
        return;
    }
    m_guide = std::move(*guide);
    SetWindowText(CString(m_guide.title.c_str()));
    m_picture.SetImageSize(PICTURE_WIDTH, PICTURE_HEIGHT);
    ShowPage(0);
    ShowWindow(SW_SHOW);
}

bool CGuidePageDlg::OnCommand(int id)
{
    switch (id)
    {
    case IDOK:
    case IDC_GUIDE_CLOSE:
        OnOK();
        return true;
    case IDC_GUIDE_BACK:
        // m_nPage is unsigned, so stepping back from page 0 would wrap to a huge index.
        if (m_nPage > 0)
            ShowPage(m_nPage - 1);
        return true;
    case IDC_GUIDE_NEXT:
        // Adding on the left avoids size() - 1, which would wrap for an empty list. With three
        // pages, Next works on 0 and 1 and does nothing on 2.
        if (m_nPage + 1 < m_guide.pages.size())
            ShowPage(m_nPage + 1);
        return true;
    default:
        return false;
    }
}

// The index must lie below m_guide.pages.size(), as it is used unchecked; OnCommand tests it for
// both moves.
void CGuidePageDlg::ShowPage(size_t index)
{
    m_nPage = index;
    const GuidePage& page = m_guide.pages[index];
    Item(IDC_GUIDE_TEXT).SetWindowText(LoadResourceString(page.textId, GetResourceModule()));
    ShowAnimation(page);
    ShowButtons(page);
}

void CGuidePageDlg::ShowAnimation(const GuidePage& page)
{
    // A page's frames have consecutive ids: first id 500 and count 3 give 500, 501, 502.
    std::vector<UINT> frames(page.frameCount);
    std::iota(frames.begin(), frames.end(), page.firstFrameId);
    m_picture.StopAnimation();
    m_picture.Show(m_picture.SetImageSequence(frames));
}

void CGuidePageDlg::ShowButtons(const GuidePage& page)
{
    const auto offer = [this](int id, bool shown, bool enabled) {
        Item(id).Show(shown);
        Item(id).EnableWindow(enabled);
    };
    // The Next flag wins over the Last flag. A page with neither still shows Next, but disabled;
    // Finish appears only in its place.
    const bool next = page.flags & GUIDE_PAGE_NEXT;
    const bool finish = !next && (page.flags & GUIDE_PAGE_LAST);
    offer(IDC_GUIDE_CLOSE, page.flags & GUIDE_PAGE_CLOSE, true);
    offer(IDC_GUIDE_BACK, true, page.flags & GUIDE_PAGE_BACK);
    offer(IDC_GUIDE_NEXT, !finish, next);
    offer(IDOK, finish, true);

    // Back from the last page must not leave Enter to the hidden Finish.
    if (finish)
        MakeDefaultButton(IDOK);
    else if (m_nPage == 0 || LOWORD(SendMessageW(m_hWnd, DM_GETDEFID, 0, 0)) == IDOK)
        MakeDefaultButton(IDC_GUIDE_NEXT);
}

void CGuidePageDlg::MakeDefaultButton(int id)
{
    // DM_SETDEFID changes what Enter does but does not reliably redraw the other buttons, so the
    // loop leaves exactly one with the default border. The focus moves too, since a focused push
    // button takes Enter for itself.
    SendMessageW(m_hWnd, DM_SETDEFID, id, 0);
    for (int button : {IDC_GUIDE_CLOSE, IDC_GUIDE_BACK, IDC_GUIDE_NEXT, IDOK})
        SendDlgItemMessageW(m_hWnd, button, BM_SETSTYLE, button == id ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    SetFocus(Item(id).GetHwnd());
}
