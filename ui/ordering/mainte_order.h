#pragma once

#include "core/base/bytes.h"
#include "core/base/string.h"

class CPrinterStatus;

// The kind of order that tells the program how full the boxes are. Any other is a plain maintenance order.
constexpr int MAINTE_ORDER_WASTE_PAD = 11;

// Has the ordering program offer a maintenance box for the application's printer.
class CMainteOrder
{
public:
    CMainteOrder();

    // Whether the ordering program shows its maintenance-box pop-up for the printer.
    static bool CheckPopupStateFY11(LPCWSTR printerName);

    // Starts the program when smart ordering is installed, and gives false when it is not. `status` may be null.
    bool CallMainteOrder(const CPrinterStatus* status, int kind) const;
    // The start itself. True also when the driver names no program.
    bool CallMainteOrderMain(const CPrinterStatus* status, int kind) const;

    // Two upper-case digits for each of the first 511 bytes.
    static CString ToHexString(ByteSpan bytes);

private:
    CString m_strDepexe;
};
