// The exports that hand out a raw status reply, some with a verdict on the cartridges.

#include "comm/direct/cartridge_verdict.h"
#include "comm/direct/status_queue.h"
#include "core/app/model_info.h"
#include "core/base/thread.h"
#include "core/printer/printer_handle.h"
#include "exports/boundary.h"
#include "exports/global_block.h"

#include <k_rn73w2.h>

namespace
{
// 0, or what is wrong with the arguments.
int CheckArguments(bool hasName, BYTE** block)
{
    if (!hasName)
        return WMX_DEVICE_NO_NAME;
    return block ? 0 : WMX_DEVICE_NULL_ARGUMENT;
}

// Passes on the result of the read, or a lack of memory.
int HandOut(int result, ByteSpan status, BYTE*& block)
{
    block = MakeGlobalBlock(status);
    return block || result <= 0 ? result : WMX_DEVICE_NO_MEMORY;
}

struct JudgedStatus
{
    int result;
    std::optional<CartridgeVerdict> verdict;
};

JudgedStatus ReadStatus(LPCWSTR printerName, HANDLE printer, BYTE** block, bool judge)
{
    if (const int error = CheckArguments(!IsNullOrEmpty(printerName), block))
        return {error};

    CGetPrinterStatus reader;
    Bytes status;
    JudgedStatus read{reader.ProcMain(printerName, status, printer)};
    if (read.result > 0 && judge)
        read.verdict = JudgeCartridges(printerName, printer, reader, status);
    read.result = HandOut(read.result, status, *block);
    return read;
}

int ReadStatusWithFlag(LPCWSTR printerName, HANDLE printer, BYTE** block, BYTE* genuine)
{
    const JudgedStatus read = ReadStatus(printerName, printer, block, genuine != nullptr);
    if (read.verdict)
        *genuine = read.verdict->IsAllGenuine() ? WMX_GENUINE_YES : WMX_GENUINE_NO;
    return read.result;
}

int ExGetStatus2(LPCWSTR printerName, BYTE** block, BYTE* genuine)
{
    const CTraceScope trace(L"Enter : ExGetStatus2");
    const int result = ReadStatusWithFlag(printerName, nullptr, block, genuine);
    trace.Write(L"leave ExGetStatus2\n");
    return result;
}

int ExGetGenuine(LPCWSTR printerName, BYTE** block, DWORD* mask)
{
    const CTraceScope trace(L"Enter : ExGetGenuine");
    const JudgedStatus read = ReadStatus(printerName, nullptr, block, mask != nullptr);
    if (read.verdict)
        *mask = read.verdict->flaggedInks;
    trace.Write(L"leave ExGetGenuine\n");
    return read.verdict ? GetInkCount() : 0;
}

// Waits for the work's result. `brokenOff` stands for it after an exception.
int RunOnWorker(const CTraceScope& trace, int brokenOff, const std::function<int()>& work)
{
    int result = brokenOff;
    CWorkerThread worker;
    if (!worker.Start([&] { result = work(); }))
    {
        trace.Write(L"Error _beginthreadex\n");
        return WMX_DEVICE_NO_THREAD;
    }
    trace.Write(L"Enter WaitForSingleObject(hThread)\n");
    worker.Join();
    trace.Write(L"Leave WaitForSingleObject(hThread)\n");
    return result;
}
} // namespace

int WMXAPI PrGetPrinterStatus(LPCSTR PrinterName, BYTE** ppStatus)
{
    ClearOutputs(ppStatus);
    return GuardExport(WMX_DEVICE_EXCEPTION, [&] {
        const CTraceScope trace(L"PrGetPrinterStatus : Start");
        int result = CheckArguments(PrinterName && *PrinterName, ppStatus);
        if (result == 0)
        {
            Bytes status;
            result = QueryPrinterStatus(PrinterName, status);
            result = HandOut(result, status, *ppStatus);
        }
        trace.Write(L"PrGetPrinterStatus : end\n");
        return result;
    });
}

int WMXAPI PrGetPrinterStatus2(LPCWSTR PrinterName, BYTE** ppStatus, BYTE* pGenuine)
{
    ClearOutputs(ppStatus, pGenuine);
    return GuardExport(WMX_DEVICE_EXCEPTION, [&] {
        const CTraceScope trace(L"PrGetPrinterStatus2");
        return RunOnWorker(trace, WMX_DEVICE_EXCEPTION, [&] { return ExGetStatus2(PrinterName, ppStatus, pGenuine); });
    });
}

int WMXAPI PrGetPrinterStatus3(LPCWSTR PrinterName, BYTE** ppStatus, BYTE* pGenuine, HANDLE hPrinter)
{
    ClearOutputs(ppStatus, pGenuine);
    return GuardExport(WMX_DEVICE_EXCEPTION, [&] {
        const CTraceScope trace(L"PrGetPrinterStatus3");
        const CStatusQueue queue(PrinterName);
        CPrinterHandle ownPrinter;
        if (!hPrinter && !IsNullOrEmpty(PrinterName))
            ownPrinter.OpenPlain(PrinterName);

        const int result = ReadStatusWithFlag(PrinterName, hPrinter ? hPrinter : ownPrinter.Get(), ppStatus, pGenuine);
        trace.Write(L"PrGetPrinterStatus3 : end\n");
        return result;
    });
}

int WMXAPI PrGetGenuineCartridge(LPCWSTR PrinterName, BYTE** ppStatus, DWORD* pMask)
{
    ClearOutputs(ppStatus, pMask);
    return GuardExport(0, [&] {
        const CTraceScope trace(L"PrGetGenuineCartridge : Start");
        const int result = RunOnWorker(trace, 0, [&] { return ExGetGenuine(PrinterName, ppStatus, pMask); });
        trace.Write(L"PrGetGenuineCartridge : end\n");
        return result;
    });
}

void WMXAPI PrReleasePrinterStatus(BYTE* pStatus)
{
    GuardExport([&] {
        const CTraceScope trace(L"PrReleasePrinterStatus : Start");
        FreeGlobalBlock(trace, pStatus);
        trace.Write(L"PrReleasePrinterStatus : end\n");
    });
}
