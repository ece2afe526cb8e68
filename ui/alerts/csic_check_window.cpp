/*
 * Drives a cartridge check from a dialog's messages: WM_INITDIALOG starts it on the dialog's
 * window, messages from WM_USER up are passed on to it, and the dialog ends once the check has.
 */
#include "ui/alerts/csic_check_window.h"

#include "ui/alerts/csic_resource_ids.h"
#include "ui/framework/dialog.h"

namespace
{
class CCheckWindow : public CModelessDialog
{
public:
    explicit CCheckWindow(CCsicCheck& check) : CModelessDialog(IDD_CSIC_WAIT), m_check(check) {}

private:
    INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_INITDIALOG)
            m_check.Start(m_hWnd);
        else if (message >= WM_USER)
            OnChannelMessage(message, wParam, lParam);

        // Tested after whichever message came, since the check may already be over when Start
        // returns.
        if (m_check.HasEnded())
            EndDialog(IDOK);
        return FALSE;
    }

    void OnChannelMessage(UINT message, WPARAM wParam, LPARAM lParam)
    {
        try
        {
            m_check.OnChannelMessage(message, wParam, lParam);
        }
        catch (...)
        {
            // No further message would come.
            EndDialog(IDCANCEL);
        }
    }

    CCsicCheck& m_check;
};
} // namespace

bool RunInCheckWindow(CCsicCheck& check)
{
    // A check cut short by an exception still gives true; false means just that there was no
    // window to run it in.
    return CCheckWindow(check).DoModal() != DIALOG_NOT_CREATED;
}
