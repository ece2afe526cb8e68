/*
 * Lets the user edit a printer's default settings in the driver's own dialog. The entry function
 * turns away foreign printers and picks the path by platform. On the 9x path one driver call both
 * shows and stores; on the NT path the settings are read, shown and written back in separate
 * steps.
 */
#include "ui/preferences/document_properties.h"

#include "core/base/bytes.h"
#include "core/base/os_version.h"
#include "core/config/calling_program.h"
#include "core/printer/printer_dev_mode.h"
#include "core/printer/printer_handle.h"

namespace
{
LONG AskDriver(HANDLE printer, LPCWSTR printerName, DEVMODEW* output, DEVMODEW* input, DWORD mode)
{
    return DocumentPropertiesW(nullptr, printer, const_cast<LPWSTR>(printerName), output, input, mode);
}

// Zeroed room for the driver's settings; empty when the driver does not tell their size.
Bytes AllocateDevMode(HANDLE printer, LPCWSTR printerName)
{
    // Mode 0 makes the driver return the byte count; a negative result, its error, becomes an
    // empty block.
    return Bytes(std::max(AskDriver(printer, printerName, nullptr, nullptr, 0), 0L));
}

DEVMODEW* AsDevMode(Bytes& block)
{
    return reinterpret_cast<DEVMODEW*>(block.data());
}

// Stores as widely as the user's rights allow.
bool SetPrinterDevMode(HANDLE printer, LPCWSTR printerName, const PRINTER_INFO_2W& info, bool readOnly)
{
    // One buffer is both input and output, so the confirmed settings replace the old ones in
    // place. Cancelling ends here with nothing stored.
    if (AskDriver(printer, printerName, info.pDevMode, info.pDevMode, DM_IN_PROMPT | DM_IN_BUFFER | DM_OUT_BUFFER) !=
        IDOK)
        return false;
    PRINTER_INFO_2W whole = info;
    // The first store that succeeds ends the chain: the printer itself, then the defaults for all
    // users, then this user's.
    return (!readOnly && SetPrinterW(printer, PRINTER_LEVEL_PRINTER, reinterpret_cast<BYTE*>(&whole), 0)) ||
           StoreDefaultDevMode(printer, PRINTER_LEVEL_GLOBAL_DEFAULTS, info.pDevMode) ||
           StoreDefaultDevMode(printer, PRINTER_LEVEL_USER_DEFAULTS, info.pDevMode);
}

// There the driver stores the settings itself.
bool ShowDocumentProperties9x(LPCWSTR printerName)
{
    const CPrinterHandle printer(printerName);
    Bytes settings = printer ? AllocateDevMode(printer.Get(), printerName) : Bytes();
    return !settings.empty() &&
           AskDriver(printer.Get(), printerName, AsDevMode(settings), nullptr, DM_IN_PROMPT | DM_OUT_DEFAULT) == IDOK;
}

bool ShowDocumentPropertiesNT(LPCWSTR printerName)
{
    CPrinterHandle printer;
    const bool readOnly =
        !printer.OpenWithAccess(printerName, PRINTER_ACCESS_ADMINISTER | PRINTER_ACCESS_USE) || !printer;
    // Without administrator access the printer is still opened, so that its settings can be shown
    // and kept at a narrower level.
    if (readOnly)
        printer.Open(printerName);
    const auto info = GetPrinterInfo2(printer.Get());
    Bytes settings = info ? AllocateDevMode(printer.Get(), printerName) : Bytes();
    if (settings.empty())
        return false;

    if (const DEVMODEW* stored = info->pDevMode)
    {
        // The stored settings may come from another version of the driver, and be smaller than what this one writes.
        const size_t driverSize = settings.size();
        // If 900 bytes are stored and the driver needs 1000, the block grows to 1000; if 1200 are
        // stored, it stays at 1200.
        settings = ToBytes(AsBytes(stored, stored->dmSize + stored->dmDriverExtra));
        settings.resize(std::max(settings.size(), driverSize));
    }
    else if (AskDriver(printer.Get(), printerName, AsDevMode(settings), nullptr, DM_OUT_BUFFER) != IDOK)
        return false;

    // The block belongs to this function and must live until the store below is done.
    info->pDevMode = AsDevMode(settings);
    return SetPrinterDevMode(printer.Get(), printerName, *info.get(), readOnly);
}
} // namespace

bool CallDocumentProperties(LPCWSTR printerName)
{
    if (IsNullOrEmpty(printerName) || !IsMyTargetPrinter(printerName, PARAM_TYPE_PRINTERNAME))
        return false;
    if (GetOsVersion().platform == OsVersion::PLATFORM_9X)
        return ShowDocumentProperties9x(printerName);
    return IsWin2000OrLater() && ShowDocumentPropertiesNT(printerName);
}
