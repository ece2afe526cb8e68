#include "ui/framework/printer_queue_window.h"

#include "core/base/os_version.h"

#include <shellapi.h>

namespace
{
bool InvokePrinterOpen(HWND window, bool local, LPCWSTR printerName)
{
    const UINT action = local ? PRINTACTION_OPEN : PRINTACTION_OPENNETPRN;
    return printerName && SHInvokePrinterCommandW(window, action, printerName, nullptr, TRUE);
}
} // namespace

bool OpenPrinterQueueWindow(HWND window, LPCWSTR printerName)
{
    return InvokePrinterOpen(window, true, printerName) || (IsWinNT() && InvokePrinterOpen(window, false, printerName));
}
