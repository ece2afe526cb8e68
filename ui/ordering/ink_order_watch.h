// When a status is a reason to offer ink.
#pragma once

#include "core/base/string.h"

class CInkOrder;
class CPrinterStatus;
class CTraceScope;

// Compares the status's ink levels with the ones last seen under the printer's key. A refill starts the border lines
// anew; an ink below its order level, or used up, starts the ordering program unless something holds it back.
void WatchInkOrderLevels(CInkOrder& order, const CPrinterStatus& status, LPCWSTR key, LPCWSTR printerName,
                         const CTraceScope& trace);

// Starts the ordering program's invitation if the smart-ordering library wants one for this status.
void OfferInvitation(const CInkOrder& order, const CPrinterStatus& status, const CTraceScope& trace);
