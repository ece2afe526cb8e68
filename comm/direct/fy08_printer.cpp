#include "comm/direct/fy08_printer.h"

#include "comm/direct/get_printer_model_id.h"
#include "comm/status/status_info.h"
#include "comm/transport/device_command.h"
#include "core/app/app.h"
#include "core/base/thread.h"

#include <k_rn73w2.h>

#include <algorithm>

int CFY08Printer::GetSerialID(LPCWSTR printerName, void* buffer, DWORD* size, BYTE* kind)
{
    const CTraceScope trace(L"CFY08Printer::GetSerialID");
    const auto fail = [&](LPCWSTR reason, int result) {
        trace.Write(L"CFY08Printer::GetSerialID : %s\n", reason);
        return result;
    };

    Clear();
    if (kind)
        *kind = SERIAL_KIND_NONE;
    m_csPrinterName = printerName;
    if (m_csPrinterName.IsEmpty() || !size)
        return fail(L"ERR_NOT_PRINTERNAME", WMX_DEVICE_NO_NAME);
    if (!buffer || *size < SERIAL_BUFFER_SIZE)
    {
        *size = SERIAL_BUFFER_SIZE;
        return fail(L"ERR_SIZE_OF_MEMORY (1)", WMX_DEVICE_BUFFER_TOO_SMALL);
    }

    CWorkerThread worker;
    if (!worker.Start([this] { ThreadMain(); }))
        return fail(L"ERR_THREAD_FAILED", WMX_DEVICE_NO_THREAD);
    worker.Join();

    if (kind)
        *kind = m_bySerialKind;
    if (m_Serial.empty())
        return m_nError != 0 ? m_nError : WMX_DEVICE_NOT_AVAILABLE;

    // The buffer was checked against the longest kind.
    std::ranges::copy(m_Serial, static_cast<uint8_t*>(buffer));
    TraceHexTable(trace, m_Serial, L"*** SERIAL ID ***\n");
    *size = m_Serial.size() + 1;
    return static_cast<int>(m_Serial.size());
}

void CFY08Printer::Clear()
{
    *this = {};
}

void CFY08Printer::ThreadMain()
{
    const CTraceScope trace(L"CFY08Printer::ThreadMain");
    trace.Write(L"LFP version start\n");

    // Commands go only to a printer that answers, and is the driver's model.
    CGetPrinterStatus reader;
    Bytes status;
    if (const int result = reader.ProcMain(m_csPrinterName, status); result <= 0)
        m_nError = result;
    else
    {
        if (GetApp().m_nDisableCdCmd == 1)
            trace.Write(L"Disable cd command.\n");
        else if (SendCommand(COMMAND_APPLET_DATA))
            TakeSerialFromReply(trace);
        if (m_Serial.empty())
            TakeSerialFromStatus(trace, reader, status);
    }
    trace.Write(L"CFY08Printer::ThreadMain : leave\n");
}

bool CFY08Printer::SendCommand(ByteSpan command)
{
    const int result = CGetPrinterModelID().SendRecv(m_csPrinterName, command, m_Reply);
    m_nError = std::min(result, 0);
    return result > 0;
}

void CFY08Printer::TakeSerialFromReply(const CTraceScope& trace)
{
    const AppletData data = FindReplyData(m_Reply);
    if (data.answer == AppletAnswer::NotAvailable)
        m_nError = WMX_DEVICE_NOT_AVAILABLE;
    else if (data.answer == AppletAnswer::Busy)
        m_nError = WMX_DEVICE_BUSY;

    if (const ByteSpan serial = ExtractSerial(data, SERIAL_KIND_SHORT); !serial.empty())
        Accept(trace, serial, SERIAL_KIND_SHORT);
    else
        Accept(trace, ExtractSerial(data, SERIAL_KIND_LONG), SERIAL_KIND_LONG);
}

void CFY08Printer::TakeSerialFromStatus(const CTraceScope& trace, const CGetPrinterStatus& reader, Bytes& status)
{
    const std::unique_ptr<CPrinterStatus> decoded =
        CStatusInfo().CreateStatusObject(reader.GetChannel(), status, STATUSNO_NONE, reader.IsNetworkChannel());
    if (!decoded)
    {
        trace.Write(L"com/status/out of memory error\n");
        m_nError = WMX_DEVICE_NO_MEMORY;
        return;
    }

    const Bytes serial = decoded->GetSerialNo(SHORT_SERIAL_LENGTH);
    if (serial.empty())
    {
        trace.Write(L"com/status error\n");
        m_nError = WMX_DEVICE_NOT_AVAILABLE;
        return;
    }
    Accept(trace, serial, SERIAL_KIND_SHORT);
}

void CFY08Printer::Accept(const CTraceScope& trace, ByteSpan serial, SerialKind kind)
{
    if (!IsSerialNumber(serial))
    {
        trace.Write(L"CFY08Printer::bSeitousei = FALSE\n");
        return;
    }
    m_Serial = ToBytes(serial);
    m_bySerialKind = kind;
}
