// The questions that come before the ink shop's web page. Their texts are the module's. Each gives the user's IDOK or
// IDCANCEL, and IDOK without asking when the model does not ask or the arguments name no module or no known printer.
#pragma once

#include <windows.h>

int PrBuyInkMsgDlgSub(HWND parent, HINSTANCE module, LPCWSTR printerName);

// About ordering by mobile phone.
int PrBuyInkMsgDlgSubEx(HWND parent, HINSTANCE module, LPCWSTR printerName, bool withTitle);
