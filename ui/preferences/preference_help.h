#pragma once

#include "core/base/string.h"
#include "ui/framework/html_help.h"

#include <windows.h>

#include <vector>

enum HelpTopic : DWORD
{
    TOPIC_NONE = 0,
    TOPIC_PREFERENCES = 0x3000,
    TOPIC_NOTIFICATION = 0x3005,
    TOPIC_TRAY_ICON = 0x3010,
    TOPIC_SHARED_MONITORING = 0x3015,
    TOPIC_ORDER_POPUP = 0x3020,
    TOPIC_BANNER = 0x3025,
    TOPIC_USAGE_INFO = 0x3030,
    TOPIC_SIMPLE_STATUS = 0x3035,
    // For a model with "MonitorPreference".
    TOPIC_ORDER_POPUP_2 = 0x3040,
    TOPIC_USAGE_INFO_2 = 0x3045,
};

// A row as the help systems take it.
struct ControlTopic
{
    DWORD control;
    HelpTopic topic;
};
static_assert(sizeof(ControlTopic) == 2 * sizeof(DWORD));

struct HelpTables
{
    std::vector<ControlTopic> controls; // to find a control's topic
    std::vector<ControlTopic> handed;   // for the help system to find it
    std::vector<ControlTopic> areas;    // for a click on no listed control: the last that holds the point
};

// The help of a preferences dialog, from an HTML Help file or from one of the older kind.
class CPreferenceHelp
{
public:
    // Starts HTML Help. The menu's text comes from `resources`; its use is counted for `printer`.
    void Open(HWND dialog, const CString& helpFile, HelpTables tables, HMODULE resources, const CString& printer);
    void Close();

    void OnContextMenu(HWND clicked, POINT point);
    void OnHelpInfo(const HELPINFO& info);
    void OnHelpButton();

private:
    bool IsHtml() const;
    bool IsInside(int control, POINT point) const;
    bool IsOnButton(POINT point) const;
    HelpTopic TopicOfControl(int control) const;
    HelpTopic TopicOfArea(POINT point) const;
    DWORD_PTR HandedTable() const { return reinterpret_cast<DWORD_PTR>(m_tables.handed.data()); }

    bool PopUpHelpMenu() const;
    void SetHelpWinType() const;
    void DisplayTopic(HWND window, HelpTopic topic) const;

    HWND m_hDialog = nullptr;
    HMODULE m_hResources = nullptr;
    CString m_csHelpFile;
    CString m_csPrinter;
    HelpTables m_tables;
    DWORD m_dwCookie = 0;
    HH_WINTYPE m_winType = {}; // the help file's own; its texts belong to HTML Help
};
