#include "ui/ordering/popup_params.h"

#include "core/app/model_info.h"
#include "core/app/monitoring_targets.h"
#include "core/base/registry_key.h"
#include "ui/ordering/order_values.h"

#include <algorithm>

namespace
{
constexpr DWORD MAX_BORDER_LINE_TEXT = 256;
}

CPopUpParam::CPopUpParam(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR portName, LPCWSTR modelId)
    : m_csPrinterName(printerName), m_csDriverName(driverName), m_csPortName(portName), m_csModelID(modelId)
{
}

bool CPopUpParam::OpenTargetKey(CRegistryKey& key) const
{
    return key.Open(HKEY_CURRENT_USER, FindTargetKey(m_csPrinterName), KEY_ALL_ACCESS);
}

void CPopUpParam::WriteTargetValue(LPCWSTR name, DWORD value) const
{
    if (CRegistryKey key; OpenTargetKey(key))
        key.SetDWORD(name, value);
}

void CSmrtDunekaParam::SetOrderMode(const CString& modeText)
{
    m_nMode = ORDER_MODE_MENU;
    for (size_t line = 0; line < BORDER_LINE_MODES.size(); ++line)
    {
        if (modeText == BORDER_LINE_MODES[line])
            m_nMode = static_cast<OrderMode>(ORDER_MODE_AUTO20 + line);
    }
}

void CSmrtDunekaParam::ReadBorderLine()
{
    ReadDriverBorderLines(m_csDriverName, MAX_BORDER_LINE_TEXT, m_dwBorderLine);
}

void CSmrtDunekaParam::SetDisableState() const
{
    WriteTargetValue(REG_VALUE_INK_ORDER_DISABLE, TRUE);
}

void CSmrtDunekaParam::SetAlreadyPurchased(DWORD value) const
{
    WriteTargetValue(REG_VALUE_ALREADY_PURCHASED, value);
}

void CSmrtDunekaParam::SetInkReplaced(DWORD value) const
{
    WriteTargetValue(REG_VALUE_INK_REPLACED, value);
}

DWORD CSmrtDunekaParam::GetInkReplaced() const
{
    CRegistryKey key;
    return OpenTargetKey(key) ? key.GetDWORD(REG_VALUE_INK_REPLACED, FALSE) : FALSE;
}

bool CSmrtDunekaParam::UpdateInkOrderLevels()
{
    ReadBorderLine();
    CRegistryKey key;
    if (!OpenTargetKey(key) || m_nMode < ORDER_MODE_AUTO20 || m_nMode >= ORDER_MODE_AUTO00)
        return false;

    const DWORD nextLine = m_dwBorderLine[m_nMode - ORDER_MODE_AUTO20 + 1];
    for (int ink = 0; ink < std::min(GetInkCountMax(), MAX_ORDERED_INKS); ++ink)
        key.SetDWORD(GetOrderLevelValueName(ink), nextLine);
    return true;
}

void CMaintePopUpParam::SetDisableState(DWORD value) const
{
    WriteTargetValue(REG_VALUE_MAINTE_ORDER_DISABLE, value);
}
