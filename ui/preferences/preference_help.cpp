/*
 * Answers the help requests of a preferences dialog, choosing between HTML Help and WinHelp by the
 * kind of help file. Open must run first, as it keeps the tables, the dialog and the help file's
 * window type for the handlers; Close ends the HTML Help session. A right click or a help key
 * leads from a control to a topic, shown in a small window of its own type at the cursor. The help
 * button opens the main topic in the file's own window type instead.
 */
#include "ui/preferences/preference_help.h"

#include "core/app/usage_counters.h"
#include "core/base/handles.h"
#include "core/base/text_checks.h"
#include "core/log/trace.h"
#include "ui/framework/gdi.h"
#include "ui/preferences/resource_ids.h"

#include <algorithm>
#include <numeric>

namespace
{

// The structure's size is passed to HTML Help, so a build with another layout must not compile.
static_assert(sizeof(HH_WINTYPE) == 196);

constexpr wchar_t CONTEXT_WINDOW_TYPE[] = L"WmxHH_Context";
constexpr int SCREEN_FRACTION = 4;

constexpr int FIRST_UNUSED_TAB = 5;
constexpr int UNUSED_TABS = 6;
constexpr BYTE NO_TAB = 255;

// At the cursor, towards the right and down unless it would leave the screen that way.
RECT ContextWindowPlace()
{
    const CClientDC screen(nullptr);
    const SIZE screenSize = {GetDeviceCaps(screen, HORZRES), GetDeviceCaps(screen, VERTRES)};
    const SIZE size = {screenSize.cx / SCREEN_FRACTION, screenSize.cy / SCREEN_FRACTION};
    POINT corner = {};
    GetCursorPos(&corner);
    // On a screen of 1600 by 1200 the window is 400 by 300. With the cursor at (1300, 200) the
    // right edge would be 1700, so the left one moves to 900 while the top stays at 200.
    if (corner.x + size.cx > screenSize.cx)
        corner.x -= size.cx;
    if (corner.y + size.cy > screenSize.cy)
        corner.y -= size.cy;
    return {corner.x, corner.y, corner.x + size.cx, corner.y + size.cy};
}

CString CaptionOf(const HH_WINTYPE& type)
{
    // The member is declared as wide text, but without the flag it points to ANSI characters and
    // must be read as such.
    return type.fUniCodeStrings ? CString(type.pszCaption) : CString(reinterpret_cast<LPCSTR>(type.pszCaption));
}

} // namespace

void CPreferenceHelp::Open(HWND dialog, const CString& helpFile, HelpTables tables, HMODULE resources,
                           const CString& printer)
{
    m_hDialog = dialog;
    m_csHelpFile = helpFile;
    m_hResources = resources;
    m_csPrinter = printer;
    m_tables = std::move(tables);
    // The zero row ends the table for the help systems, which are given a bare pointer and no
    // length.
    m_tables.handed.push_back({});

    // Done for an older help file too, so that the call in Close always has its counterpart.
    CallHtmlHelp(nullptr, nullptr, HH_INITIALIZE, reinterpret_cast<DWORD_PTR>(&m_dwCookie));
    if (!IsHtml())
        return;

    const HH_WINTYPE* own = nullptr;
    const HWND result = CallHtmlHelp(dialog, helpFile, HH_GET_WIN_TYPE, reinterpret_cast<DWORD_PTR>(&own));
    // HTML Help hands out a pointer to its own structure, which is copied for OnHelpButton. If it
    // finds none, the member stays zeroed.
    if (own)
        m_winType = *own;
    CTraceScope(nullptr).Write(L"m_hWnd = %#x, GetWinType return value : %#x\n", dialog, result);
}

void CPreferenceHelp::Close()
{
    // Ending what another dialog of this process has started would take its help away.
    if (std::exchange(m_hDialog, nullptr))
        CallHtmlHelp(nullptr, nullptr, HH_UNINITIALIZE, m_dwCookie);
}

void CPreferenceHelp::OnContextMenu(HWND clicked, POINT point)
{
    CTraceScope(nullptr).Write(L"hWnd=%d, m_hWnd=%d, x = %d, y = %d\n", clicked, m_hDialog, point.x, point.y);
    if (!IsHtml())
    {
        WinHelpW(clicked, m_csHelpFile, HELP_CONTEXTMENU, HandedTable());
        return;
    }

    HelpTopic topic = TopicOfControl(GetDlgCtrlID(clicked));
    if (topic == TOPIC_NONE)
        topic = TopicOfArea(point);
    // The order matters: the menu appears only where there is help to give, and nothing more
    // happens unless its entry is chosen.
    if ((topic == TOPIC_NONE && !IsOnButton(point)) || !PopUpHelpMenu())
        return;

    if (topic == TOPIC_NONE)
    {
        // OK, Cancel and Help have no topic of their own when this is reached, so HTML Help looks
        // them up in the handed table.
        CallHtmlHelp(clicked, m_csHelpFile, HH_TP_HELP_CONTEXTMENU, HandedTable());
        return;
    }
    SetHelpWinType();
    DisplayTopic(clicked, topic);
}

void CPreferenceHelp::OnHelpInfo(const HELPINFO& info)
{
    const HWND control = static_cast<HWND>(info.hItemHandle);
    if (!IsHtml())
    {
        WinHelpW(control, m_csHelpFile, HELP_WM_HELP, HandedTable());
        return;
    }

    // Here the user has already asked for help, so no menu comes first, and the areas are not
    // searched.
    SetHelpWinType();
    if (const HelpTopic topic = TopicOfControl(info.iCtrlId))
        DisplayTopic(control, topic);
    else if (IsOnButton(info.MousePos))
        CallHtmlHelp(control, m_csHelpFile, HH_TP_HELP_WM_HELP, HandedTable());
}

void CPreferenceHelp::OnHelpButton()
{
    if (IsHtml())
    {
        // The type read in Open is set again before the main topic is shown.
        CallHtmlHelp(m_hDialog, m_csHelpFile, HH_SET_WIN_TYPE, reinterpret_cast<DWORD_PTR>(&m_winType));
        CallHtmlHelp(m_hDialog, m_csHelpFile, HH_HELP_CONTEXT, TOPIC_PREFERENCES);
    }
    else
        WinHelpW(m_hDialog, m_csHelpFile, HELP_CONTEXT, TOPIC_PREFERENCES);
    CountUsage(USAGE_PREFERENCES_HELP, m_csPrinter);
}

bool CPreferenceHelp::IsHtml() const
{
    return IsChmFile(m_csHelpFile);
}

bool CPreferenceHelp::IsInside(int control, POINT point) const
{
    RECT place = {};
    // A control that the template lacks has no rectangle, so the call fails and the point counts
    // as outside. Points are in screen coordinates.
    return GetWindowRect(GetDlgItem(m_hDialog, control), &place) && PtInRect(&place, point);
}

bool CPreferenceHelp::IsOnButton(POINT point) const
{
    return IsInside(IDOK, point) || IsInside(IDCANCEL, point) || IsInside(IDHELP, point);
}

HelpTopic CPreferenceHelp::TopicOfControl(int control) const
{
    const auto row = std::ranges::find(m_tables.controls, static_cast<DWORD>(control), &ControlTopic::control);
    return row == m_tables.controls.end() ? TOPIC_NONE : row->topic;
}

HelpTopic CPreferenceHelp::TopicOfArea(POINT point) const
{
    HelpTopic topic = TOPIC_NONE;
    for (const ControlTopic& area : m_tables.areas)
    {
        // The search goes on after a hit, so an area lying within another must be listed after it
        // to win.
        if (IsInside(area.control, point))
            topic = area.topic;
    }
    return topic;
}

// Whether the menu's entry was chosen.
bool CPreferenceHelp::PopUpHelpMenu() const
{
    const CTraceScope trace(nullptr);
    const Unique<HMENU, DestroyMenu> menu(CreatePopupMenu());
    AppendMenuW(menu.get(), MF_STRING, IDM_WHATS_THIS, LoadResourceString(IDS_WHATS_THIS, m_hResources));
    POINT cursor = {};
    GetCursorPos(&cursor);
    // The chosen entry comes back as the result instead of a command message; it is 0 when the
    // menu is dismissed.
    const int chosen = TrackPopupMenu(menu.get(), TPM_RETURNCMD, cursor.x, cursor.y, 0, m_hDialog, nullptr);
    trace.Write(L"bTrack = %d\n", chosen);
    // Counted once the menu has been shown, even if nothing was chosen.
    CountUsage(USAGE_PREFERENCES_CONTEXT_HELP, m_csPrinter);
    trace.Write(L"Exit CWmxEnvDlg::PopUpHelpMenu\n");
    return chosen == IDM_WHATS_THIS;
}

void CPreferenceHelp::SetHelpWinType() const
{
    // The structure only points to this text, so it has to outlive the call below.
    const CString caption = CaptionOf(m_winType);
    HH_WINTYPE type = {
        .cbStruct = sizeof type,
        .fUniCodeStrings = TRUE,
        .pszType = CONTEXT_WINDOW_TYPE,
        .fsValidMembers = HHWIN_PARAM_EXSTYLES | HHWIN_PARAM_RECT | HHWIN_PARAM_SHOWSTATE | HHWIN_PARAM_TB_FLAGS |
                          HHWIN_PARAM_TABPOS | HHWIN_PARAM_TABORDER,
        .pszCaption = caption,
        .dwExStyles = WS_EX_TOOLWINDOW,
        .rcWindowPos = ContextWindowPlace(),
        .nShowState = SW_RESTORE,
        .hwndCaller = m_hDialog,
    };
    std::iota(std::begin(type.tabOrder), std::end(type.tabOrder), 0);
    // Each tab first gets its own number as its place; entries 5 to 10 are then overwritten with
    // 255.
    std::fill_n(type.tabOrder + FIRST_UNUSED_TAB, UNUSED_TABS, NO_TAB);
    CallHtmlHelp(m_hDialog, m_csHelpFile, HH_SET_WIN_TYPE, reinterpret_cast<DWORD_PTR>(&type));
}

void CPreferenceHelp::DisplayTopic(HWND window, HelpTopic topic) const
{
    // The part after ">" names the window type, so SetHelpWinType must have defined it before.
    // TOPIC_TRAY_ICON gives the page "HTML\0X3010.htm" within the help file.
    const CString page = FormatString(L"%s::HTML\\0X%04X.htm>%s", m_csHelpFile, topic, CONTEXT_WINDOW_TYPE);
    CallHtmlHelp(window, page, HH_DISPLAY_TOPIC, 0);
}
