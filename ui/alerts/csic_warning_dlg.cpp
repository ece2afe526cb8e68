/*
 * Shows a cartridge warning whose wording, colours, fonts and icon come from numbered strings of
 * the resource library, as laid out by a CsicWarningForm. OnAttach binds the controls, then
 * OnInitDialog takes over the meter's notices, fills in the texts, applies the styles and shows
 * what the form needs. The dialog ends through EndWarning, which gives the notices back first.
 * IDOK and IDCANCEL are the user's answers, and IDSTCHANGE means that the wait ended or changed
 * without one.
 */
#include "ui/alerts/csic_warning_dlg.h"

#include "comm/jobs/progress_meter.h"
#include "comm/status/logo_flags.h"
#include "core/app/app.h"
#include "core/app/model_info.h"
#include "core/app/usage_counters.h"
#include "core/base/text_checks.h"
#include "core/base/window_messages.h"
#include "core/config/csic_settings.h"
#include "core/config/ink_info.h"
#include "core/driver/dat_reader.h"
#include "core/driver/driver_paths.h"
#include "core/log/trace.h"
#include "ui/alerts/alert_codes.h"
#include "ui/alerts/alert_icon.h"
#include "ui/framework/gdi.h"
#include "ui/framework/html_help.h"

#include <algorithm>
#include <shellapi.h>

namespace
{
constexpr POINT DEFAULT_ICON_SIZE = {32, 32};
constexpr int DECIMAL = 10;
constexpr int HEXADECIMAL = 16;

CString LoadText(UINT id)
{
    return LoadResourceString(id, GetResourceModule());
}

std::optional<DWORD> LoadNumber(UINT id, int base)
{
    const CString text = LoadText(id);
    // A missing string gives no value, so the caller keeps its default; text that does not start
    // with a number gives 0, which counts as a value.
    return text.IsEmpty() ? std::nullopt : std::optional(wcstoul(text, nullptr, base));
}

POINT LoadPair(UINT id, POINT defaultPair)
{
    const auto pair = LoadNumber(id, HEXADECIMAL);
    // The text "00200030" is read as 0x00200030 and gives x = 0x0020 = 32 and y = 0x0030 = 48.
    return pair ? POINT{HIWORD(*pair), LOWORD(*pair)} : defaultPair;
}

void LoadStyle(CControlStyle& style, UINT firstString, std::optional<COLORREF> background)
{
    // A template need not have every control, and those it lacks have no window to style.
    if (!style.GetHwnd())
        return;
    if (background)
        style.SetBkColor(*background);
    if (const auto color = LoadNumber(firstString + CSIC_STYLE_COLOR, HEXADECIMAL))
        style.SetTextColor(*color);
    if (const auto points = LoadNumber(firstString + CSIC_STYLE_POINTS, DECIMAL))
        style.SetPointSize(*points);
    if (const CString face = LoadText(firstString + CSIC_STYLE_FACE); !face.IsEmpty())
        style.SetFaceName(face);
    if (const auto weight = LoadNumber(firstString + CSIC_STYLE_WEIGHT, DECIMAL))
        style.SetWeight(*weight);
    // Comes last, since the size, face and weight set above must be known before the font is made.
    // Those without a string keep what the style had.
    style.ApplyFont();
}

void Count(DetailUsage event)
{
    CountUsage(event, GetApp().m_BaseInfo.m_csPrinterName);
}
} // namespace

CCsicWarningDlg::CCsicWarningDlg(const CsicWarningForm& form) : CModalDialog(form.ChooseTemplate()), m_form(form)
{
    const CTraceScope trace(form.name);
    if (IsNewerForm())
        trace.Write(L"%s::IDD_FY11\n", form.name);
}

int CCsicWarningDlg::DoModal(uint32_t flaggedInks, CProgressMeter* meter, CsicMask mask)
{
    // Stored before the window exists, because OnInitDialog reads all three while the modal call
    // is still running.
    m_dwInkError = flaggedInks;
    m_pProgressMeter = meter;
    m_dwMask = mask;
    return CModalDialog::DoModal();
}

INT_PTR CCsicWarningDlg::DialogProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_INITDIALOG:
        OnInitDialog();
        return FALSE; // the focus is set
    case WM_COMMAND:
        return OnCommand(LOWORD(wParam));
    case WM_CLOSE:
        EndWarning(IDCANCEL);
        return TRUE;
    case WM_PAINT:
        OnPaint();
        return TRUE;
    case WM_CTLCOLORDLG:
        if (reinterpret_cast<HWND>(lParam) != m_hWnd)
            return FALSE;
        // The dialog keeps ownership of its brush, which must last as long as the window is
        // painted with it.
        return reinterpret_cast<INT_PTR>(m_background ? m_background.get() : GetSysColorBrush(COLOR_BTNFACE));
    case WM_CTLCOLORSTATIC:
        return OnCtlColorStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_PROGRESSIF_STATUS:
        EndWarning(IDSTCHANGE);
        return TRUE;
    case WM_PROGRESSIF_WAIT:
        OnProgressIFWait(wParam, lParam);
        return TRUE;
    default:
        return FALSE;
    }
}

// Fields beyond the form's olderTextCount stay unbound, whichever template is in use. Rows are
// bound by position, not by ink; FillInkRows decides later which ink a row names.
void CCsicWarningDlg::OnAttach(HWND window)
{
    m_message.SetHwnd(GetDlgItem(window, IDC_CSIC_MESSAGE));
    for (int row = 0; row < GetInkCount(); ++row)
        m_inkRows[row].SetHwnd(GetDlgItem(window, IDC_CSIC_INK_FIRST + row));
    for (int field = 0; field < m_form.olderTextCount; ++field)
        m_texts[field].SetHwnd(GetDlgItem(window, IDC_CSIC_TEXT_FIRST + field));
}

// The user has not answered, so this neither stops the job nor confirms the warning.
void CCsicWarningDlg::OnUnwind()
{
    EndWarning(IDSTCHANGE);
}

void CCsicWarningDlg::OnInitDialog()
{
    const CTraceScope trace(FormatString(L"%s::OnInitDialog", m_form.name));
    if (m_pProgressMeter)
    {
        m_hSavedNoticeWnd = m_pProgressMeter->ExchangeNoticeWindow(m_hWnd);
        // Asked after the exchange, not before: a wait that ended earlier shows here, and one that
        // ends later sends its notice to this window. The other order would leave a gap in which
        // the end goes unnoticed.
        if (!m_pProgressMeter->GetWaitReason())
        {
            EndWarning(IDSTCHANGE);
            return;
        }
    }

    SetWindowText(LoadText(IDS_CSIC_CAPTION));
    MakeMsgString();
    if (m_dwMask == CSICMASK_HELP)
    {
        m_csHelpFile = FindHelpFile(trace);
        trace.Write(L"HelpFileName = %s\n", m_csHelpFile);
    }
    if (m_form.offersHowToBuy)
        m_csHowToBuyLink = LoadText(IDS_CSIC_HOW_TO_BUY_LINK);

    // The help file and the link must be known by now, since ShowControls shows their buttons
    // according to them. Styling first lets the controls appear in their final look.
    SetControlAttributes();
    ShowControls();
    BringToForeground();
}

int CCsicWarningDlg::TextCount() const
{
    if (!IsNewerForm())
        return m_form.olderTextCount;
    // The text that names the inks, which the newer form always has, and the lead text before it when it has one.
    const int leadTexts = m_form.newerLeadText != 0 ? 1 : 0;
    return leadTexts + 1;
}

void CCsicWarningDlg::MakeMsgString()
{
    if (!IsNewerForm())
    {
        FillInkRows();
        m_message.SetWindowText(LoadText(m_form.olderMessage));
        // With olderMessage 33000, field 0 takes string 33002 and field 1 takes 33003.
        for (int field = 0; field < TextCount(); ++field)
            m_texts[field].SetWindowText(LoadText(m_form.olderMessage + CSIC_OLDER_TEXTS + field));
        return;
    }

    m_message.SetWindowText(LoadText(m_form.newerMessage));
    if (m_form.newerLeadText != 0)
        m_texts.front().SetWindowText(LoadText(m_form.newerLeadText));

    CString text = LoadText(m_form.newerText);
    // Without the placeholder the text is not about particular cartridges, so the flags are
    // cleared and FillInkRows, called below, leaves the rows blank.
    if (text.Find(INK_PLACEHOLDER) < 0)
        m_dwInkError = 0;
    // The names go into the ink rows rather than into the sentence, so the placeholder itself is
    // dropped.
    text.Replace(INK_PLACEHOLDER, L"");
    m_texts[TextCount() - 1].SetWindowText(text);
    FillInkRows();
}

void CCsicWarningDlg::FillInkRows() const
{
    for (const CControlStyle& row : m_inkRows)
        row.SetWindowText(L"");

    CPrnInkInfoEx inkInfo(GetApp().m_BaseInfo.m_csPrinterName);
    // The row moves on only when a name is written, so the names stand together from the top. With
    // inks 1 and 3 flagged they fill rows 0 and 1; if ink 1 has no name, ink 3 takes row 0.
    auto row = m_inkRows.begin();
    for (int ink = 0; ink < GetInkCount(); ++ink)
    {
        if (!IsFlagged(m_dwInkError, ink))
            continue;
        if (const auto name = inkInfo.GetCsicCartName(ink); name && !name->IsEmpty())
            (row++)->SetWindowText(*name);
    }
}

// A path from GetVifCsicHelp wins over the name in the resource library. That name is put under
// the driver's InstallPath, or returned bare when there is none. An empty result keeps the Help
// button hidden.
CString CCsicWarningDlg::FindHelpFile(const CTraceScope& trace) const
{
    const CBaseInfo& base = GetApp().m_BaseInfo;
    const CString path =
        GetVifCsicHelp(base.m_csPrinterName, base.m_csDriverName, base.m_csModelID, base.m_csProfileName);
    trace.Write(L"Alart Help (from wrapper) : %s\n", path);
    if (!path.IsEmpty())
        return path;

    const CString name = LoadText(m_form.help);
    trace.Write(L"Alart Help (from resource) : %s\n", name);
    if (name.IsEmpty())
        return {};
    const CString folder = CDatReader::GetPrivateRegString(base.m_csPrinterName, base.m_csWmxDriverKey, L"InstallPath");
    return folder.IsEmpty() ? name : folder + L"\\" + name;
}

void CCsicWarningDlg::SetControlAttributes()
{
    m_iconPosition = LoadPair(m_form.help + CSIC_HELP_ICON_POSITION, m_form.iconPosition);
    m_iconSize = LoadPair(m_form.look, DEFAULT_ICON_SIZE);

    const std::optional<COLORREF> background = LoadNumber(m_form.look + CSIC_LOOK_BACKGROUND, HEXADECIMAL);
    // The same colour goes to the controls below, so that they blend into the dialog. Without it
    // the dialog falls back to the system's button-face brush.
    if (background)
        m_background.reset(CreateSolidBrush(*background));

    UINT style = m_form.styles;
    LoadStyle(m_message, style, background);
    style += m_form.styleStep;
    for (CControlStyle& row : m_inkRows)
        LoadStyle(row, style, background);
    // The step is added before each field is loaded. With styles 33100 and a step of 10, the
    // message reads from 33100, all ink rows from 33110, the first text from 33120 and the second
    // from 33130.
    for (CControlStyle& text : m_texts)
        LoadStyle(text, style += m_form.styleStep, background);
}

void CCsicWarningDlg::ShowControls() const
{
    Item(IDC_CSIC_CONTINUE).Show(true);
    Item(IDCANCEL).Show(true);
    SetFocus(Item(IDC_CSIC_CONTINUE).GetHwnd());
    // The name is empty unless the mask was CSICMASK_HELP, so the button is hidden for other masks
    // as well as for a file that does not exist.
    Item(IDC_CSIC_HELP).Show(!m_csHelpFile.IsEmpty() && IsFileExist(m_csHelpFile));
    if (m_form.offersHowToBuy)
        Item(IDC_CSIC_HOW_TO_BUY).Show(!m_csHowToBuyLink.IsEmpty());

    m_message.Show(true);
    Item(IDC_CSIC_UNUSED_TEXT).Show(false);
    for (const CControlStyle& row : m_inkRows)
        row.Show(true);
    // Goes through all the fields, not just those in use, so that the template's spare ones are
    // hidden.
    for (int field = 0; field < MAX_TEXT_FIELDS; ++field)
        m_texts[field].Show(field < TextCount());
}

void CCsicWarningDlg::OnPaint() const
{
    const CPaintDC dc(m_hWnd);
    const auto [x, y] = m_iconPosition;
    // A form without an icon number gets the system's information icon, drawn at the system's own
    // size; m_iconSize applies only to a loaded icon.
    if (m_form.icon == 0)
        DrawIcon(dc, x, y, LoadIconW(nullptr, IDI_INFORMATION));
    else if (const UniqueIcon icon = LoadAlertIcon(m_form.icon, m_form.modelIcon, {m_iconSize.x, m_iconSize.y}))
        DrawIconEx(dc, x, y, icon.get(), m_iconSize.x, m_iconSize.y, 0, nullptr, DI_NORMAL);
}

INT_PTR CCsicWarningDlg::OnCtlColorStatic(HDC dc, HWND control) const
{
    using Styles = std::span<const CControlStyle>;
    // The control is looked up by its window among the message, the ink rows and the texts. One
    // found in none of them gets FALSE, which leaves its colours to the system.
    for (const Styles styles : {Styles(&m_message, 1), Styles(m_inkRows), Styles(m_texts)})
    {
        if (const auto style = std::ranges::find(styles, control, &CControlStyle::GetHwnd); style != styles.end())
            return style->OnCtlColor(dc);
    }
    return FALSE;
}

bool CCsicWarningDlg::OnCommand(int id)
{
    if (id == IDC_CSIC_CONTINUE)
        OnOKBtn();
    else if (id == IDCANCEL)
        OnCancelBtn();
    else if (id == IDC_CSIC_HELP)
        OnHelpBtn();
    else if (id == IDC_CSIC_HOW_TO_BUY && m_form.offersHowToBuy)
        OnHowToBuyBtn();
    else
        return false;
    return true;
}

void CCsicWarningDlg::OnOKBtn()
{
    EndWarning(IDOK);
    Count(USAGE_CARTRIDGE_WARNING_OK);
}

void CCsicWarningDlg::OnCancelBtn()
{
    EndWarning(IDCANCEL);
    // Just the button is counted, and only for forms that ask for it; WM_CLOSE gives the same
    // IDCANCEL uncounted.
    if (m_form.countsStop)
        Count(USAGE_CARTRIDGE_WARNING_CANCEL);
}

void CCsicWarningDlg::OnHelpBtn() const
{
    // The two help formats need different viewers: a .chm file goes to HTML Help, anything else to
    // WinHelp.
    if (IsChmFile(m_csHelpFile))
        CallHtmlHelp(GetDesktopWindow(), m_csHelpFile, HH_DISPLAY_TOPIC, 0);
    else
        WinHelpW(GetDesktopWindow(), m_csHelpFile, HELP_FORCEFILE, 0);
    Count(USAGE_CARTRIDGE_WARNING_HELP);
}

void CCsicWarningDlg::OnHowToBuyBtn() const
{
    ShellExecuteW(m_hWnd, L"open", m_csHowToBuyLink, nullptr, nullptr, SW_SHOWNORMAL);
}

void CCsicWarningDlg::OnProgressIFWait(WPARAM wParam, LPARAM lParam)
{
    // The notice of the next wait reached this window because it holds the meter's notices, so it
    // is passed on unchanged. The warning itself belongs to the earlier wait and ends without an
    // answer.
    if (m_hForwardWnd)
        PostMessageW(m_hForwardWnd, WM_PROGRESSIF_WAIT, wParam, lParam);
    EndWarning(IDSTCHANGE);
}

void CCsicWarningDlg::EndWarning(int code)
{
    // Emptying the saved value makes the return happen once, even if EndWarning is called again. A
    // value is saved only when there is a meter, so the pointer is valid here, and the optional
    // tells "nothing saved" from a saved null window. Giving back comes before EndDialog, so that
    // no notice goes to a window about to vanish.
    if (const auto window = std::exchange(m_hSavedNoticeWnd, std::nullopt))
        m_pProgressMeter->ExchangeNoticeWindow(*window);
    EndDialog(code);
}
