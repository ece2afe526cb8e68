#include "core/printer/printer_dev_mode.h"

namespace
{
template <class Record>
bool StoreRecord(HANDLE printer, DWORD level, Record record)
{
    return SetPrinterW(printer, level, reinterpret_cast<BYTE*>(&record), 0);
}
} // namespace

DEVMODEW* DevModeOfRecord(DWORD level, const void* record)
{
    if (!record)
        return nullptr;
    switch (level)
    {
    case PRINTER_LEVEL_PRINTER:
        return static_cast<const PRINTER_INFO_2W*>(record)->pDevMode;
    case PRINTER_LEVEL_GLOBAL_DEFAULTS:
        return static_cast<const PRINTER_INFO_8W*>(record)->pDevMode;
    case PRINTER_LEVEL_USER_DEFAULTS:
        return static_cast<const PRINTER_INFO_9W*>(record)->pDevMode;
    default:
        return nullptr;
    }
}

bool StoreDefaultDevMode(HANDLE printer, PrinterInfoLevel level, DEVMODEW* devMode)
{
    switch (level)
    {
    case PRINTER_LEVEL_GLOBAL_DEFAULTS:
        return StoreRecord(printer, level, PRINTER_INFO_8W{devMode});
    case PRINTER_LEVEL_USER_DEFAULTS:
        return StoreRecord(printer, level, PRINTER_INFO_9W{devMode});
    default:
        return false;
    }
}
