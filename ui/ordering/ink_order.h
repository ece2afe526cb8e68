#pragma once

#include "core/base/string.h"
#include "ui/ordering/order_values.h"

#include <windows.h>

class CPrinterStatus;
class CRegistryKey;

// Ink ordering for the application's printer: the driver's settings, the state that the automatic pop-up keeps between
// runs, and the start of the ordering program.
//
// `key` is the printer's key under HKEY_CURRENT_USER, which is never created. Without it, and for a driver that has no
// ink ordering, nothing is written and reads give 0.
class CInkOrder
{
public:
    // GetMinInkOrderLevel when no pop-up is due at any level.
    static constexpr DWORD NO_ORDER_LEVEL = 0xFFFFFFFF;

    CInkOrder();

    void ReadBorderLine(LPCWSTR driverName);
    // The lowest border line that the ink level has crossed, or 0.
    DWORD GetBorderLineBand(DWORD level) const;

    // Makes every ink's next pop-up due at the highest line that the level has yet to cross.
    bool SetInkOrderLevels(LPCWSTR key, DWORD level);
    // Gives the first line to the inks that have no order level.
    bool InitInkOrderLevels(LPCWSTR key);
    DWORD GetMinInkOrderLevel(LPCWSTR key) const;

    // For ink levels: a missing value is a full cartridge.
    DWORD ReadRegDword(LPCWSTR key, LPCWSTR name) const;
    void WriteRegDword(LPCWSTR key, LPCWSTR name, DWORD value) const;

    // Either flag, at 1, stops the automatic pop-up.
    DWORD GetDisableState(LPCWSTR key) const;
    void SetDisableState(LPCWSTR key, DWORD value) const;
    DWORD GetAlreadyPurchased(LPCWSTR key) const;
    void SetAlreadyPurchased(LPCWSTR key, DWORD value) const;

    // Tells an open pop-up that a cartridge was replaced meanwhile.
    void SetInkReplaced(LPCWSTR key, DWORD value) const;

    // Whether the ordering program shows an ink pop-up for the printer.
    static bool CheckPopupState(LPCWSTR printerName);

    // The level of the invitation that the smart-ordering library wants shown; 0 for none.
    static LONG IsPopupInvitation(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR modelId, bool lowInk, bool hasRank);

    // These start the ordering program when smart ordering is installed, and give false when it is not.
    bool CallInkOrder(const CPrinterStatus& status, DWORD band) const;
    bool CallInvitation(const CPrinterStatus& status, LONG level) const;

    // The starts themselves. True also when there is nothing to start.
    bool CallSmrtInkOrder(const CPrinterStatus& status, DWORD band) const;
    bool CallSmrtInvitation(const CPrinterStatus& status, LONG level) const;

private:
    bool OpenKey(CRegistryKey& opened, LPCWSTR key, REGSAM access) const;
    DWORD ReadValue(LPCWSTR key, LPCWSTR name, DWORD defaultValue) const;
    bool OpenOrderLevels(CRegistryKey& opened, LPCWSTR key);

    CString m_strInkTankType;
    CString m_strDepexe;
    bool m_bEnable = false;
    BorderLines m_dwBorderLine = DEFAULT_BORDER_LINES;
};
