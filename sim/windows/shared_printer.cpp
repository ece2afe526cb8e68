#include "sim/windows/shared_printer.h"

#include "core/base/library_loader.h"

#include <cwchar>
#include <winspool.h>

namespace sim
{
namespace
{
BOOL WINAPI OpenSharedPrinter(LPWSTR name, HANDLE* printer, PRINTER_DEFAULTSW* defaults)
{
    // The running program's own import may be the one that is redirected.
    static const auto open = GetExport<decltype(&OpenPrinterW)>(GetModuleHandleW(L"winspool.drv"), "OpenPrinterW");
    LPWSTR serverEnd = name ? std::wcsrchr(name, L'\\') : nullptr;
    return open(serverEnd ? serverEnd + 1 : name, printer, defaults);
}
} // namespace

std::wstring SharedName(const std::wstring& printer, const std::wstring& server)
{
    return L"\\\\" + server + L'\\' + printer;
}

SharedPrinters::SharedPrinters(HMODULE module) : m_openPrinter(module, "OpenPrinterW", &OpenSharedPrinter) {}
} // namespace sim
