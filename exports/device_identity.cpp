// The exports that tell what a printer is: its device ID, model, firmware and region.

#include "comm/direct/firmware_reply.h"
#include "comm/direct/get_printer_model_id.h"
#include "comm/transport/device_command.h"
#include "core/driver/language_module.h"
#include "core/driver/printer_identity.h"
#include "exports/boundary.h"

#include <k_rn73w2.h>

#include <algorithm>

namespace
{
constexpr int REGION_FAILED = -1;

// Nothing, with the reason in the trace, when the printer does not tell.
std::optional<Bytes> ReadFirmwareVersion(const CTraceScope& trace, LPCWSTR printerName)
{
    Bytes reply;
    const int result = CGetPrinterModelID().SendRecv(printerName, COMMAND_FIRMWARE_VERSION, reply);
    const FirmwareReply firmware = ParseFirmwareReply(reply);
    if (result <= 0)
        trace.Write(L"Error cCom.SendRecv() : %d\n", result);
    else if (firmware.answer == FirmwareReply::NOT_AVAILABLE)
        trace.Write(L"Error cCom.SendRecv() NA: %d\n", result);
    else if (firmware.answer == FirmwareReply::BUSY)
        trace.Write(L"Error cCom.SendRecv() BUSY: %d\n", result);
    else if (firmware.answer == FirmwareReply::TOO_SHORT)
        trace.Write(L"Size Error: nSize = %d\n", result - static_cast<int>(FIRMWARE_FRAME_SIZE));
    else
        return ToBytes(firmware.version);
    return std::nullopt;
}
} // namespace

int WMXAPI PrGetModelIdByComminication(LPCWSTR PrinterName, LPWSTR pBuffer, DWORD* pSize)
{
    return GuardExport(false, [&] {
        const CTraceScope trace(L"PrGetModelIdByComminication");
        trace.Write(L"lpszPrinterName = %s\n", PrinterName);
        trace.Write(L"lpBuffer = %#x\n", static_cast<void*>(pBuffer));
        DWORD noSize = 0;
        return CGetPrinterModelID().GetModelID(PrinterName, pBuffer, pSize ? *pSize : noSize) > 0;
    });
}

BOOL WMXAPI PrGetDeviceID(LPCWSTR PrinterName, void* pBuffer, DWORD* pSize)
{
    return GuardExport(false, [&] {
        const CTraceScope trace(L"PrGetDeviceID");
        if (!pSize)
            return false;

        const DWORD capacity = *pSize;
        const int result = CGetPrinterModelID().GetDeviceID(PrinterName, pBuffer, *pSize);
        if (result == 0 && pBuffer)
            TraceBinaryDump(trace, AsBytes(pBuffer, std::min(*pSize, capacity)), TRACE_DUMP_LINE, L"Binary_Data:");
        trace.Write(L"StatusSize : %d\n", *pSize);

        const bool done = result == 0 || (result == KXER_BUFFERSIZE && !pBuffer);
        trace.Write(L"bRet : %d\n", done);
        return done;
    });
}

BOOL WMXAPI PrGetFirmwareVersion(LPCWSTR PrinterName, void* pBuffer, DWORD* pSize)
{
    return GuardExport(false, [&] {
        const CTraceScope trace(L"PrGetFirmwareVersion");
        const std::optional<Bytes> version = pSize ? ReadFirmwareVersion(trace, PrinterName) : std::nullopt;
        if (!version)
            return false;

        if (!pBuffer)
        {
            *pSize = version->size();
            return true;
        }
        if (*pSize < version->size())
        {
            trace.Write(L"Size Error: lpdwSize = %d nSize = %d\n", *pSize, version->size());
            return false;
        }
        std::ranges::copy(*version, static_cast<BYTE*>(pBuffer));
        return true;
    });
}

int WMXAPI PrGetREGION(LPCWSTR PrinterName, LPWSTR pBuffer, DWORD* pSize)
{
    return GuardExport(REGION_FAILED, [&] {
        const CTraceScope trace(L"PrGetREGION");
        if (!PrinterName)
        {
            trace.Write(L"PrGetREGION()  assumption check Err\r\n");
            return REGION_FAILED;
        }
        const std::optional<PrinterDriverAndPort> names = GetPrinterDriverAndPort(PrinterName);
        if (!names || names->driver.IsEmpty())
        {
            trace.Write(L"GetDriverPortName Err\r\n");
            return REGION_FAILED;
        }
        trace.Write(L"Driver = %s\n", names->driver);
        trace.Write(L"Port = %s\n", names->port);

        const CString model = GetPrivateModelID(PrinterName, names->driver);
        trace.Write(L"DeviceID = %s\n", model);
        return CMultiLangCtrl(PrinterName, names->driver, model).GetREGION(pBuffer, pSize);
    });
}
