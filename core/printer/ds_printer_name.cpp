#include "core/printer/ds_printer_name.h"

#include <string>
#include <winspool.h>

namespace
{
constexpr std::wstring_view CLIENT_SIDE_PREFIX = L"\\\\CSR|";

DWORD ReadPublishedName(HANDLE printer, std::wstring& name, DWORD& size)
{
    return GetPrinterDataExW(printer, L"DsSpooler", L"printerName", nullptr,
                             name.empty() ? nullptr : reinterpret_cast<BYTE*>(name.data()), size, &size);
}
} // namespace

CString GetDsPrinterName(HANDLE printer, LPCWSTR printerName)
{
    const CString name = printerName;
    if (!printer || printer == INVALID_HANDLE_VALUE || !name.View().starts_with(CLIENT_SIDE_PREFIX))
        return {};
    const CString rest = name.Mid(CLIENT_SIDE_PREFIX.size());
    const int serverLength = rest.Find(L'\\');
    if (serverLength <= 0)
        return {};

    std::wstring published;
    DWORD size = 0;
    ReadPublishedName(printer, published, size);
    if (size == 0)
        return {};
    published.resize(size / sizeof(wchar_t) + 1);
    if (ReadPublishedName(printer, published, size) != ERROR_SUCCESS)
        return {};
    return L"\\\\" + rest.Left(serverLength + 1) + published.c_str();
}
