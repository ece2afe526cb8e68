#pragma once

#include <windows.h>

// Opens Windows' queue window of a local or shared printer. False when it did not open.
bool OpenPrinterQueueWindow(HWND window, LPCWSTR printerName);
