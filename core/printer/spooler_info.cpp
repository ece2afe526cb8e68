#include "core/printer/spooler_info.h"

namespace
{

template <class Record>
CSpoolerInfo<Record> GetDriverInfo(HANDLE printer, DWORD level)
{
    return GetSpoolerInfo<Record>([&](BYTE* buffer, DWORD size, DWORD* needed) {
        return printer && GetPrinterDriverW(printer, nullptr, level, buffer, size, needed);
    });
}

template <class Record>
CSpoolerInfo<Record> EnumDriverInfo(DWORD level)
{
    return EnumSpoolerInfo<Record>([&](BYTE* buffer, DWORD size, DWORD* needed, DWORD* count) {
        return EnumPrinterDriversW(nullptr, nullptr, level, buffer, size, needed, count);
    });
}

} // namespace

CSpoolerInfo<PRINTER_INFO_2W> GetPrinterInfo2(HANDLE printer)
{
    return GetPrinterInfoOfLevel<PRINTER_INFO_2W>(printer, 2);
}

CSpoolerInfo<DRIVER_INFO_2W> GetDriverInfo2(HANDLE printer)
{
    return GetDriverInfo<DRIVER_INFO_2W>(printer, 2);
}

CSpoolerInfo<DRIVER_INFO_3W> GetDriverInfo3(HANDLE printer)
{
    return GetDriverInfo<DRIVER_INFO_3W>(printer, 3);
}

CSpoolerInfo<PRINTER_INFO_2W> EnumPrinterInfo2(DWORD flags)
{
    return EnumSpoolerInfo<PRINTER_INFO_2W>([&](BYTE* buffer, DWORD size, DWORD* needed, DWORD* count) {
        return EnumPrintersW(flags, nullptr, 2, buffer, size, needed, count);
    });
}

CSpoolerInfo<DRIVER_INFO_2W> EnumDriverInfo2()
{
    return EnumDriverInfo<DRIVER_INFO_2W>(2);
}

CSpoolerInfo<DRIVER_INFO_3W> EnumDriverInfo3()
{
    return EnumDriverInfo<DRIVER_INFO_3W>(3);
}
