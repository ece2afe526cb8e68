/*
 * Shows the printer's status as a title, a picture with a blinking icon and a message, and offers
 * a troubleshooting button where the status calls for one. SetViewStatus refreshes all of this
 * from the status tables and the job record. SetMode switches between two title rectangles, which
 * Initialize measures and MoveControls keeps up to date. Whether the button can be used depends on
 * three things together: the view, the kind of trouble and the lock.
 */
#include "ui/status/status_view.h"

#include "ui/framework/gdi.h"
#include "ui/status/resource_ids.h"

namespace
{
constexpr auto STATUS_CONTROLS = {IDC_STATUS_LOGO, IDC_STATUS_PICTURE, IDC_STATUS_TITLE, IDC_STATUS_MESSAGE};
constexpr auto TROUBLE_CONTROLS = {IDC_TROUBLE_SHOOT_ICON, IDC_TROUBLE_SHOOT_BTN};

// The default also serves the types that have no button, since UpdateTroubleButton sets a caption
// even while it hides the button.
UINT TroubleCaptionId(TroubleType type)
{
    switch (type)
    {
    case TROUBLESHOOT_GOONLINE:
        return IDS_GO_ONLINE;
    case TROUBLESHOOT_RESUME:
        return IDS_RESUME;
    default:
        return IDS_HOW_TO;
    }
}
} // namespace

bool CStatusView::Initialize(HWND window, HMODULE module)
{
    CStatusViewBase::Initialize(window, module);
    AttachPicture(m_Logo, IDC_STATUS_LOGO, LOGO_SIZE);
    m_Logo.SetImage(IDB_LOGO);
    AttachPicture(m_Picture, IDC_STATUS_PICTURE, PRINTER_PICTURE_SIZE);
    SetItemIcon(IDC_TROUBLE_SHOOT_ICON, LoadViewIcon(IDI_HINT));
    m_Document.SetHwnd(Item(IDC_STATUS_DOCUMENT).GetHwnd());
    m_messageFont = ApplyMessageFont(IDC_STATUS_MESSAGE);

    // Both rectangles share their left, right and bottom edges. In the detail mode the title
    // starts level with the top of the picture instead.
    m_rcTitle = m_rcDetailTitle = Item(IDC_STATUS_TITLE).GetRectInParent();
    m_rcDetailTitle.top = m_Picture.GetRectInParent().top;
    SetBand(ClientOrigin().y, TakeMarker(IDC_STATUS_END));
    return true;
}

bool CStatusView::SetMode(ViewMode mode)
{
    // Relies on the order of the enumeration: the valid modes lie between these two.
    if (mode < VIEW_MODE_POPUP || mode > VIEW_MODE_ZOOM)
        return false;
    // An unchanged mode is valid too, so the answer is true, and the document name is not wiped.
    if (!CStatusViewBase::SetMode(mode))
        return true;

    const bool detail = mode == VIEW_MODE_DETAIL;
    const RECT& title = detail ? m_rcDetailTitle : m_rcTitle;
    MoveWindow(Item(IDC_STATUS_TITLE).GetHwnd(), title.left, title.top, Width(title), Height(title), TRUE);
    m_Document.SetWindowText(L"");
    m_Document.EnableWindow(!detail && IsEnabled());
    m_Document.Show(!detail && IsVisible());
    return true;
}

void CStatusView::SetViewStatus(const CPrinterStatus& status, const CProgressInfo& progress)
{
    const std::optional<PM_JOB_INFO> job = progress.GetProgressData();

    // The title is written only when it differs from the last one set here.
    if (const CString title = status.LoadStatusString(); title != m_csTitle)
    {
        Item(IDC_STATUS_TITLE).SetWindowText(title);
        m_csTitle = title;
    }

    const PrinterBmpRow& look = status.GetStatusParams();
    m_Picture.SetImage(look.pictureId);
    // The second argument is true only when the icon differs from the last one, so the stored id
    // may be replaced only after this call.
    m_Picture.SetBlinkIcon(look.blinkIconId, look.blinkIconId != m_uBlinkIconId);
    m_uBlinkIconId = look.blinkIconId;

    Item(IDC_STATUS_MESSAGE).SetWindowText(status.ReplacePaperPlaceholders());
    UpdateTroubleButton(status.GetTroubleType());
    // A job id of 0 counts as no job and empties the label.
    m_Document.SetFittedText(job && job->dwJobId != 0 ? job->szDocument : L"");
}

void CStatusView::UpdateTroubleButton(TroubleType type)
{
    // The window orders a maintenance box by itself, without a button.
    m_bOffersHelp = type != TROUBLESHOOT_NONE && type != TROUBLESHOOT_ORDER_BOX;
    EnableTroubleControls(IsVisible());
    ShowItems(TROUBLE_CONTROLS, m_bOffersHelp && IsVisible());
    Item(IDC_TROUBLE_SHOOT_BTN).SetWindowText(LoadResourceString(TroubleCaptionId(type)));
}

void CStatusView::LockTroubleButton(bool lock)
{
    // The lock is kept in a member because each status update enables the button anew and would
    // otherwise undo it. The icon beside the button is not affected.
    m_bTroubleLocked = lock;
    EnableTroubleControls(IsVisible());
}

void CStatusView::EnableTroubleControls(bool enable) const
{
    Item(IDC_TROUBLE_SHOOT_ICON).EnableWindow(enable && m_bOffersHelp);
    Item(IDC_TROUBLE_SHOOT_BTN).EnableWindow(enable && m_bOffersHelp && !m_bTroubleLocked);
}

void CStatusView::EnableControls(bool enable)
{
    EnableItems(STATUS_CONTROLS, enable);
    EnableTroubleControls(enable);
    m_Document.EnableWindow(enable && m_mode == VIEW_MODE_POPUP);
}

void CStatusView::ShowControls(bool show)
{
    ShowItems(STATUS_CONTROLS, show);
    ShowItems(TROUBLE_CONTROLS, show && m_bOffersHelp);
    m_Document.Show(show && m_mode == VIEW_MODE_POPUP);
}

void CStatusView::MoveControls(SIZE offset)
{
    MoveItems(STATUS_CONTROLS, offset);
    MoveItems(TROUBLE_CONTROLS, offset);
    // SetMode places the title by these rectangles, so they must move along. After a shift of 40
    // down, a title measured at top 20 belongs at 60; without this the next change of mode would
    // put it back at 20.
    OffsetRect(&m_rcTitle, offset.cx, offset.cy);
    OffsetRect(&m_rcDetailTitle, offset.cx, offset.cy);
}

CWndObject CStatusView::FindButton(int id) const
{
    return ItemAmong({IDC_STATUS_PICTURE, IDC_STATUS_TITLE, IDC_TROUBLE_SHOOT_BTN, IDC_TROUBLE_SHOOT_ICON,
                      IDC_STATUS_DOCUMENT, IDC_STATUS_LOGO, IDC_STATUS_MESSAGE},
                     id);
}
