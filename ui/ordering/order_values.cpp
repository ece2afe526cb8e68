#include "ui/ordering/order_values.h"

#include "core/app/app.h"
#include "core/app/current_user_key.h"
#include "core/config/ordering_settings.h"

CString GetOrderLevelValueName(int ink)
{
    return FormatString(L"InkOrderLevel_%d", ink + 1);
}

CString GetLastLevelValueName(int ink)
{
    return FormatString(L"InkOrderLast_%d", ink + 1);
}

void ReadDriverBorderLines(LPCWSTR driverName, DWORD maxCharacters, BorderLines& lines)
{
    const CString text = OpenIoUrlKey(driverName)->GetString(L"BorderLine", L"", maxCharacters * sizeof(wchar_t));
    if (!text.IsEmpty())
        lines = ParseBorderLines(text);
}

CString GetCustomBtnWhereToBuy(LPCWSTR driverName)
{
    return OpenIoUrlKey(driverName)->GetString(L"Custom_BtnWhereToBuy");
}

bool IsInkOrderPopupEnabled()
{
    const CRegistryKey key = OpenCurrentUserKey();
    if (!key.IsOpen())
        return false;
    const DWORD choice = key.GetDWORD(REG_VALUE_IO_ENABLE_POPUP, CRegistryKey::NO_VALUE);
    if (choice != CRegistryKey::NO_VALUE)
        return choice == TRUE;
    return OpenIoUrlKey(GetApp().m_BaseInfo.m_csDriverName)->GetDWORD(REG_VALUE_ENABLE_POPUP, FALSE) == TRUE;
}
