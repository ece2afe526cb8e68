#pragma once

#include "ui/ordering/order_inks.h"
#include "ui/ordering/popup_params.h"

class CTraceScope;

// Has the smart-ordering library offer ink, and records the user's answer. In the automatic modes it does so only when
// an order is due. Returns when the window has closed.
void ShowSmartPopUp(CSmrtDunekaParam printer, const CString& mode, const OrderInkTexts& callersInks,
                    const CTraceScope& trace);
