/*
 * Keeps the registry state that says when an ink's next pop-up is due, together with the driver's
 * border lines that this state is measured against. The constructor reads the driver's tank type
 * once, and an empty one leaves the object disabled. Reads and writes of the printer's key go
 * through OpenKey, which refuses while disabled, so callers need no test of their own. The methods
 * that write order levels first read the border lines again, then store one value per ink.
 */
#include "ui/ordering/ink_order.h"

#include "comm/status/status_record.h"
#include "core/app/app.h"
#include "core/app/model_info.h"
#include "core/base/registry_key.h"
#include "core/driver/dat_reader.h"
#include "core/driver/driver_paths.h"
#include "core/log/trace.h"
#include "ui/ordering/ordering_program.h"

#include <algorithm>

namespace
{
// The first ink has an order level even in a model that reports no levels.
int CountOrderLevels()
{
    return std::clamp(GetInkCountRemain(), 1, MAX_ORDERED_INKS);
}
} // namespace

CInkOrder::CInkOrder() : m_strDepexe(GetOrderingProgramPath())
{
    const CBaseInfo& base = GetApp().m_BaseInfo;
    const CString path = GetDriverKey(base.m_csDriverName) + L"\\InkOrder";
    // A path of MAX_PATH characters or more is not looked up. The tank type then stays empty,
    // which disables ink ordering just as a missing value does.
    if (path.GetLength() < MAX_PATH)
        m_strInkTankType = CDatReader::GetPrivateRegString(base.m_csPrinterName, path, L"InkTankType");
    m_bEnable = !m_strInkTankType.IsEmpty();
    ReadBorderLine(base.m_csDriverName);
}

void CInkOrder::ReadBorderLine(LPCWSTR driverName)
{
    ReadDriverBorderLines(driverName, MAX_PATH, m_dwBorderLine);
}

DWORD CInkOrder::GetBorderLineBand(DWORD level) const
{
    return FindCrossedLine(m_dwBorderLine, level);
}

bool CInkOrder::SetInkOrderLevels(LPCWSTR key, DWORD level)
{
    CRegistryKey levels;
    if (!OpenOrderLevels(levels, key))
        return false;
    // Each ink gets the same line, worked out from the one level passed in. The result only tells
    // that the key was opened, not that each value was written.
    for (int ink = 0; ink < CountOrderLevels(); ++ink)
        levels.SetDWORD(GetOrderLevelValueName(ink), FindNextLine(m_dwBorderLine, level));
    return true;
}

bool CInkOrder::InitInkOrderLevels(LPCWSTR key)
{
    CRegistryKey levels;
    if (!OpenOrderLevels(levels, key))
        return false;
    for (int ink = 0; ink < CountOrderLevels(); ++ink)
    {
        const CString name = GetOrderLevelValueName(ink);
        // A size of 0 stands for a missing value. Levels already stored are left alone, so calling
        // this again does not make old pop-ups due once more.
        if (levels.GetValueSize(name) == 0)
            levels.SetDWORD(name, m_dwBorderLine.front());
    }
    return true;
}

// Unlike the other reads, this gives NO_ORDER_LEVEL rather than 0 when the key cannot be opened.
DWORD CInkOrder::GetMinInkOrderLevel(LPCWSTR key) const
{
    CRegistryKey levels;
    if (!OpenKey(levels, key, KEY_READ))
        return NO_ORDER_LEVEL;
    // The largest DWORD is neutral for the minimum, so missing values drop out: 30, missing and 10
    // give 10, and all missing gives NO_ORDER_LEVEL.
    DWORD lowest = NO_ORDER_LEVEL;
    for (int ink = 0; ink < CountOrderLevels(); ++ink)
        lowest = std::min(lowest, levels.GetDWORD(GetOrderLevelValueName(ink), NO_ORDER_LEVEL));
    return lowest;
}

DWORD CInkOrder::ReadRegDword(LPCWSTR key, LPCWSTR name) const
{
    return ReadValue(key, name, INK_LEVEL_FULL);
}

void CInkOrder::WriteRegDword(LPCWSTR key, LPCWSTR name, DWORD value) const
{
    if (CRegistryKey opened; OpenKey(opened, key, KEY_ALL_ACCESS))
        opened.SetDWORD(name, value);
}

DWORD CInkOrder::GetDisableState(LPCWSTR key) const
{
    return ReadValue(key, REG_VALUE_INK_ORDER_DISABLE, FALSE);
}

void CInkOrder::SetDisableState(LPCWSTR key, DWORD value) const
{
    WriteRegDword(key, REG_VALUE_INK_ORDER_DISABLE, value);
}

DWORD CInkOrder::GetAlreadyPurchased(LPCWSTR key) const
{
    return ReadValue(key, REG_VALUE_ALREADY_PURCHASED, FALSE);
}

void CInkOrder::SetAlreadyPurchased(LPCWSTR key, DWORD value) const
{
    WriteRegDword(key, REG_VALUE_ALREADY_PURCHASED, value);
}

void CInkOrder::SetInkReplaced(LPCWSTR key, DWORD value) const
{
    WriteRegDword(key, REG_VALUE_INK_REPLACED, value);
}

bool CInkOrder::CheckPopupState(LPCWSTR printerName)
{
    const CTraceScope trace(L"CInkOrder::CheckPopupState");
    return IsOrderingPopupOpen(L"K_WORD04_", printerName, trace);
}

bool CInkOrder::OpenKey(CRegistryKey& opened, LPCWSTR key, REGSAM access) const
{
    return m_bEnable && opened.Open(HKEY_CURRENT_USER, key, access);
}

DWORD CInkOrder::ReadValue(LPCWSTR key, LPCWSTR name, DWORD defaultValue) const
{
    CRegistryKey opened;
    // There are two fallbacks: an opened key without the value gives defaultValue, but a key that
    // does not open gives 0 whatever the default is.
    return OpenKey(opened, key, KEY_READ) ? opened.GetDWORD(name, defaultValue) : 0;
}

// Opens the key for writing, and brings the lines up to date that are about to be written.
bool CInkOrder::OpenOrderLevels(CRegistryKey& opened, LPCWSTR key)
{
    if (m_bEnable)
        ReadBorderLine(GetApp().m_BaseInfo.m_csDriverName);
    return OpenKey(opened, key, KEY_ALL_ACCESS);
}
