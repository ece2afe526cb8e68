/*
 * Queues device commands from the caller's thread and sends them one by one from a worker thread.
 * A request takes its final network or local form when it is queued, not when it is sent. The
 * worker opens a channel if none is open, copies the oldest request, exchanges it with the
 * printer, queues the reply, reports to the owner and only then drops the request. The two queues
 * and the worker's run flag are what both threads share, and a new start first joins the thread
 * before it.
 */
#include "comm/transport/command_channel.h"

#include "comm/transport/device_command.h"
#include "core/app/model_info.h"
#include "core/base/window_messages.h"

#include <utility>

namespace
{
// A printer that answers at all gets this long to finish an exchange, so that no reply is left for the next command.
constexpr DWORD STOP_GRACE_MS = 1000;
constexpr DWORD CANCEL_REPEAT_MS = 200;
} // namespace

CKxCmdChnl::CKxCmdChnl(KxNameType nameType, LPCWSTR name, uint32_t channel) : CKxApiEx2(nameType, name, channel) {}

CKxCmdChnl::~CKxCmdChnl()
{
    // The thread's body works on this object, so it must have ended before the members are
    // destroyed.
    EndBlockingThread(true);
}

bool CKxCmdChnl::StartBlockingThread(HWND window, DWORD intervalMs, ChannelCallback callback)
{
    return StartBlockingThread(window, {}, intervalMs, std::move(callback), m_bTrustChannelMode);
}

bool CKxCmdChnl::StartBlockingThread(HWND window, std::span<const uint32_t> channels, DWORD intervalMs,
                                     ChannelCallback callback, bool trustChannelMode)
{
    if (m_worker.IsRunning())
        return false;

    // Joins a thread that was stopped without waiting, and drops its leftovers, before the members
    // that it reads are written.
    EndBlockingThread(true);
    m_channelTable.insert(m_channelTable.end(), channels.begin(), channels.end());
    m_dwInterval = intervalMs;
    m_bTrustChannelMode = trustChannelMode;
    return m_worker.Start(window, std::move(callback), [this] { KxBlockingThreadMain(); });
}

void CKxCmdChnl::EndBlockingThread(bool wait)
{
    const CTraceScope trace(L"Enter CKxCmdChnl::EndBlockingThread");
    m_worker.RequestStop();

    // A silent printer would keep the thread, and with it the caller's window, for the whole receive time-out.
    for (DWORD patience = STOP_GRACE_MS; wait && !m_worker.Join(patience); patience = CANCEL_REPEAT_MS)
    {
        // The first Join allows 1000 ms and each later one 200 ms, so a thread that needs 1300 ms
        // is cancelled at about 1000 and 1200 ms. One cancel may not be enough, as it can fall
        // outside a receive.
        if (IsChannelOpen())
            ReceiveCancel();
    }

    // Without `wait` the thread may still be in an exchange here. The queues have their own locks,
    // and a reply that it adds later is dropped by the next start.
    m_requests.RemoveAll();
    m_replies.RemoveAll();
    trace.Write(L"Exit CKxCmdChnl::EndBlockingThread\n");
}

void CKxCmdChnl::AddRequest(ByteSpan command)
{
    m_requests.Add({.sent = ToBytes(command)});
}

void CKxCmdChnl::RequestInkReturn()
{
    AddRequest(COMMAND_INK_RETURN);
}

void CKxCmdChnl::RequestDischargePaper()
{
    AddRequest(COMMAND_DISCHARGE_PAPER);
}

void CKxCmdChnl::RequestStop()
{
    AddRequest(COMMAND_STOP);
}

void CKxCmdChnl::GetCsicCartridgeInfoIA00()
{
    const CTraceScope trace(L"CKxCmdChnl::GetCsicCartridgeInfoIA00");
    AddRequest(Wrap(COMMAND_CARTRIDGE_CODES, ChooseForm(trace)));
}

void CKxCmdChnl::GetAppletData()
{
    const CTraceScope trace(L"CKxCmdChnl::GetAppletData");
    AddRequest(Wrap(COMMAND_APPLET_DATA, ChooseForm(trace)));
}

void CKxCmdChnl::RequestCsicReplacementReset()
{
    const CTraceScope trace(L"CKxCmdChnl::RequestCsicReplacementReset");
    AddRequest(WrapForQuolbinOnly(COMMAND_REPLACEMENT_RESET, ChooseForm(trace)));
}

bool CKxCmdChnl::RequestInkInfoII(int inkCount, int index)
{
    const CTraceScope trace(L"CKxCmdChnl::RequestInkInfoII");
    // With one cartridge the number of ink levels decides the cartridge byte; with more, `index`
    // does and the last argument has no effect.
    const Bytes command = MakeInkInfoCommand(inkCount, index, inkCount == 1 ? GetInkCountRemain() : inkCount);
    AddRequest(WrapForQuolbinOnly(command, ChooseForm(trace)));
    return !command.empty();
}

bool CKxCmdChnl::ResetPrinterRJ(uint32_t jobId, uint8_t jobNameType, ByteSpan jobName)
{
    const CTraceScope trace(L"CKxCmdChnl::ResetPrinterRJ");
    trace.Write(L"JobName table size = %d\n", jobName.size());
    trace.Write(L"JobNameType = %d\n", jobNameType);

    Bytes command;
    switch (ChooseForm(trace))
    {
    case Form::MibD4:
        command = BuildNetWkRJcommandMibD4(jobId, jobNameType, jobName);
        break;
    case Form::Counted:
        command = BuildNetWkRJcommand(jobId, jobNameType, jobName);
        break;
    case Form::Plain:
        command = BuildLocalRJcommand(jobId, jobNameType, jobName);
        break;
    }
    trace.Write(L"rj command length = %d\n", command.size());
    // Checked before queuing, since an empty request would reach the owner as a result of 0.
    if (command.empty())
        return false;

    AddRequest(command);
    return true;
}

CKxCmdChnl::Form CKxCmdChnl::ChooseForm(const CTraceScope& trace) const
{
    // The print server counts only on the SNMP channel. Every other channel is treated as having
    // an unknown one and gets the plain form, as does SNMP while its server type is unknown.
    switch (GetChannel() == KXCH_SNMP ? GetPrintServerType() : PRINT_SERVER_UNKNOWN)
    {
    case PRINT_SERVER_QUOLBIN:
        trace.Write(L"Network: Quolbin\n");
        return Form::MibD4;
    case PRINT_SERVER_OTHER:
        trace.Write(L"Network: not Quolbin\n");
        return Form::Counted;
    default:
        trace.Write(L"Local command\n");
        return Form::Plain;
    }
}

Bytes CKxCmdChnl::Wrap(ByteSpan command, Form form)
{
    switch (form)
    {
    case Form::MibD4:
        return BuildNetWkMibD4(command);
    case Form::Counted:
        return BuildNetWk(command);
    case Form::Plain:
        break;
    }
    return ToBytes(command);
}

Bytes CKxCmdChnl::WrapForQuolbinOnly(ByteSpan command, Form form)
{
    return form == Form::MibD4 ? MakeSnmpPacket(command) : ToBytes(command);
}

void CKxCmdChnl::KxBlockingThreadMain()
{
    const CTraceScope trace(L"CKxCmdChnl::KxBlockingThreadMain");
    // The first pause is START_DELAY_MS and the later ones the interval, so with 500 and 1000 ms
    // the passes begin at about 500, 1500 and 2500 ms, plus the time of the exchanges. A false
    // Pause is the loop's only way out.
    for (DWORD pause = CChannelWorker::START_DELAY_MS; m_worker.Pause(pause); pause = m_dwInterval)
    {
        // An open channel is kept. While none can be opened, the requests stay queued and the
        // table is tried again on the next pass.
        if (IsChannelOpen() || OpenFromTable(trace))
            SendFirstRequest(trace);
    }
    trace.Write(L"Exit CKxCmdChnl::KxBlockingThreadMain\n");
}

bool CKxCmdChnl::OpenFromTable(const CTraceScope& trace)
{
    if (m_channelTable.empty())
    {
        trace.Write(L"Channel selected table NULL\n");
        return false;
    }

    for (const uint32_t channel : m_channelTable)
    {
        if (channel == KXCH_NONE)
            break;
        // The order of the table is the order of preference: a channel that cannot be selected or
        // opened gives way to the next.
        if (SelectChannel(channel, KXMODE_COMMAND) != KXSELECT_OK || OpenChannel() <= 0)
            continue;
        if (channel == KXCH_SNMP)
            SettlePrintServerType(trace);
        return true;
    }
    trace.Write(L"Channel select error\n");
    return false;
}

void CKxCmdChnl::SettlePrintServerType(const CTraceScope& trace)
{
    if (!m_bTrustChannelMode)
    {
        CheckPrintServer();
        return;
    }

    trace.Write(L"Use KXGetAvailableChannel Mode.\n");
    // The network bit settles the type without a query; without the bit the check is made after
    // all.
    if (GetChannelMode() & KXMODE_NETWORK)
        SetPrintServerType(PRINT_SERVER_QUOLBIN);
    else
        CheckPrintServer();
    trace.Write(L"result : Print Server Type = %d\n", GetPrintServerType());
}

void CKxCmdChnl::SendFirstRequest(const CTraceScope& trace)
{
    // A copy, so the request stays at the head of the queue during the exchange.
    std::optional<CCmdChnlData> record = GetFirstRequest();
    if (!record)
        return;
    trace.Write(L"send request is found !!\n");
    if (!m_worker.IsRunning())
        return;

    if (!record->sent.empty())
    {
        TraceBinaryDump(trace, BlankCommunity(record->sent), TRACE_DUMP_LINE, L"send command data:");
        record->result = CommonKXSend(record->sent, record->reply);
    }
    // Read before the record is moved into the reply queue.
    const int result = record->result;
    // Queued before the report, so that the owner finds the reply when the message arrives.
    AddReply(std::move(*record));
    // After a stop during the exchange the owner is told nothing more.
    if (!m_worker.IsRunning())
        return;

    m_worker.Report(WM_KXSENDREV, GetChannelHandle(), result);
    // The callback may have ended the thread and emptied the queue by now; removing from an empty
    // queue does nothing.
    RemoveFirstRequest();
}
