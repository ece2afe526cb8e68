/*
 * Plays a user who changes a printer's preferences and then visits the dialogs around them. A
 * paper fault makes the monitoring session ask for a pop-up, and storing the changed preferences
 * has to end that request while the same session is still being polled. The session is gone before
 * a status window leads to the version box, and the extended preferences come last.
 * PrStartPreference runs as a blocking call beside the story, which finds the dialog, works it and
 * then checks the result.
 */
#include "sim/agent/status_agent.h"
#include "sim/driver/driver_folder.h"
#include "sim/host/monitoring_session.h"
#include "sim/host/scenarios.h"
#include "sim/host/story.h"
#include "sim/printer/printer_control.h"
#include "ui/preferences/resource_ids.h"
#include "ui/status/resource_ids.h"

#include <commctrl.h>

namespace sim
{
namespace
{
constexpr int ERRORS_ROW = 0;
constexpr int INK_DROP_STYLE = 1;
constexpr wchar_t SHOP[] = L"https://shop.example/";

int StartPreference()
{
    return PrStartPreference(INKJET_400.name, INKJET_400.driver, INKJET_400.port, INKJET_400.model,
                             DriverFile(PROFILE_FILE).c_str(), DriverFile(RESOURCE_LIBRARY).c_str());
}

void Select(test::Window list, int index)
{
    // State and mask are the same bit, so focus and check state stay as they are. The message
    // carries a pointer, so the list has to belong to this process.
    ListView_SetItemState(list.Handle(), index, LVIS_SELECTED, LVIS_SELECTED);
}

void ExpectResult(const test::BlockingCall& call, int expected)
{
    Expect("the preferences to close", [&] { return call.HasReturned(); });
    Require("PrStartPreference", *call.Result(), expected);
}

void ChangePreferences()
{
    Tell("The user opens the preferences");
    const test::BlockingCall call(StartPreference);
    const test::Window dialog = ExpectDialog(IDC_NOTIFY_LIST);
    Show(dialog, L"opened");

    Tell("Errors are not to open the status window; the printer gets a taskbar icon and may be monitored from afar");
    Select(dialog.Item(IDC_NOTIFY_LIST), ERRORS_ROW);
    // The key names no row itself, so the row is selected beforehand.
    dialog.Item(IDC_NOTIFY_LIST).Send(WM_KEYDOWN, VK_SPACE);
    Press(dialog, IDC_TRAY_CHECK);
    Select(dialog.Item(IDC_TRAY_STYLE_LIST), INK_DROP_STYLE);
    Press(dialog, IDC_SHARED_CHECK);
    Show(dialog, L"changed");
    Press(dialog, IDOK);
    ExpectResult(call, WMX_PREFERENCE_STORED);
    Expect("the status agent to run", [] { return GetStatusAgent().state != 0; });
    Tell("    The status agent runs");
}

void ShowOrderingOptions()
{
    Tell("In a region with a shop, the preferences have more options");
    const CString orderingKey = FormatString(L"Software\\KOLVE\\%s IO_URL", INKJET_400.driver);
    // The size is in bytes and includes the terminator, as REG_SZ data requires. Nothing here
    // takes back this value or the profile entry, so a dialog opened later would find them too.
    RegSetKeyValueW(HKEY_LOCAL_MACHINE, orderingKey, L"INK_OrderURL", REG_SZ, SHOP, sizeof SHOP);
    WritePrivateProfileStringW(INKJET_400.model, L"PromotionDlg", L"1", DriverFile(PROFILE_FILE).c_str());
    const test::BlockingCall call(StartPreference);
    const test::Window dialog = ExpectDialog(IDC_BANNER_CHECK);
    Show(dialog, L"extended");
    Press(dialog, IDCANCEL);
    ExpectResult(call, WMX_PREFERENCE_UNCHANGED);
}

void ShowVersions()
{
    Tell("The status window's system menu leads to the versions");
    const StatusWindow status(INKJET_400);
    status.Show(L"Out of paper", L"status");
    // Posting returns at once, which leaves this thread free to find the box and press its button.
    status.Window().Post(WM_SYSCOMMAND, IDM_ABOUTBOX);
    const test::Window box = ExpectDialog(IDC_ABOUT_LIBRARY_VERSION);
    Show(box, L"versions");
    Press(box, IDOK);
}
} // namespace

void RunPreferencesScenario()
{
    MakeShareProvider();
    {
        MonitoringSession session(INKJET_400);
        Tell("The paper runs out");
        Printer(INKJET_400.name).RaiseError(FAULT_PAPER_OUT);
        Expect("a request for the status window", [&] { return session.Poll().popup; });
        Tell("    PrGetStatus asks for the status window");

        ChangePreferences();
        Expect("the request to end", [&] { return !session.Poll().popup; });
        Tell("    PrGetStatus no longer asks for the status window");
    }
    ShowVersions();
    ShowOrderingOptions();
}
} // namespace sim
