// Where the ordering exports record what came of the smart-ordering library's pop-ups.
#pragma once

#include "core/base/string.h"
#include "ui/ordering/border_lines.h"

#include <windows.h>

class CRegistryKey;

// The printer that a pop-up is about. Without a per-user key for it, nothing is written and reads give 0.
class CPopUpParam
{
public:
    CPopUpParam(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR portName, LPCWSTR modelId);

    CString m_csPrinterName;
    CString m_csDriverName;
    CString m_csPortName;
    CString m_csModelID;

protected:
    bool OpenTargetKey(CRegistryKey& key) const;
    void WriteTargetValue(LPCWSTR name, DWORD value) const;
};

// Why the ink pop-up is shown: from a menu, or at one of the four border lines.
enum OrderMode
{
    ORDER_MODE_NONE = 0,
    ORDER_MODE_MENU = 3,
    ORDER_MODE_AUTO20 = 4,
    ORDER_MODE_AUTO10 = 5,
    ORDER_MODE_AUTO05 = 6,
    ORDER_MODE_AUTO00 = 7,
};

class CSmrtDunekaParam : public CPopUpParam
{
public:
    using CPopUpParam::CPopUpParam;

    // Any text but the four of BORDER_LINE_MODES, in exactly their letter case, is the menu.
    void SetOrderMode(const CString& modeText);
    void ReadBorderLine();

    // Stops the automatic pop-up for good.
    void SetDisableState() const;
    void SetAlreadyPurchased(DWORD value) const;
    void SetInkReplaced(DWORD value) const;
    DWORD GetInkReplaced() const;

    // After a pop-up at one line, makes the next due at the line below. False when there is none, or no key.
    bool UpdateInkOrderLevels();

private:
    OrderMode m_nMode = ORDER_MODE_NONE;
    BorderLines m_dwBorderLine = DEFAULT_BORDER_LINES;
};

class CMaintePopUpParam : public CPopUpParam
{
public:
    using CPopUpParam::CPopUpParam;

    void SetDisableState(DWORD value) const;
};
