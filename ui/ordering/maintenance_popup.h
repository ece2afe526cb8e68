// The smart-ordering library's offers of a maintenance box. Each returns when its window has closed, or at once when
// the driver has no such pop-up.
#pragma once

#include "ui/ordering/popup_params.h"

class CTraceScope;

// A program shows one at a time for a printer. Records whether the user wants to see it again.
void ShowMaintenancePopUp(const CMaintePopUpParam& printer, const CTraceScope& trace);

// The value is for the library.
void ShowMaintenancePopUpFY11(const CMaintePopUpParam& printer, DWORD value, const CTraceScope& trace);
