#include "core/config/promo_window.h"

#include "core/base/string.h"
#include "core/base/window_functions.h"

namespace
{

HWND FindPromoDlg(LPCWSTR property, UINT titleId, LPCWSTR printer)
{
    return FindWindowByProp(property, FormatPromoTitle(LoadResourceString(titleId), printer));
}

} // namespace

CString FormatPromoTitle(const CString& title, LPCWSTR printer)
{
    return title + L" : " + printer;
}

void ActivatePromoDlg(UINT titleId, UINT title2Id, LPCWSTR printer)
{
    HWND dialog = FindPromoDlg(PROMO_DIALOG_PROPERTY, titleId, printer);
    if (!dialog)
        dialog = FindPromoDlg(PROMO_DIALOG2_PROPERTY, title2Id, printer);
    if (!dialog || SetForegroundWindow(dialog))
        return;

    // A process that may not take the foreground can still raise a window above the others.
    for (const HWND order : {HWND_TOPMOST, HWND_NOTOPMOST})
        SetWindowPos(dialog, order, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}
