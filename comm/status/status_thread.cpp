#include "comm/status/status_thread.h"

#include "comm/transport/kxapi_section_lock.h"
#include "core/base/window_messages.h"

#include <utility>

namespace
{
constexpr uint32_t ONE_SHOT_CHANNELS[] = {KXCH_SNMP, KXCH_D4_COMMAND, KXCH_LOCAL_STATUS_1};
} // namespace

CKxStatChannel::CKxStatChannel(KxNameType nameType, LPCWSTR name) : CKxApiChannel(nameType, name) {}

CKxStatChannel::~CKxStatChannel()
{
    CKxStatChannel::EndStatusThread(true);
    CloseChannel();
}

bool CKxStatChannel::StartStatusThread(HWND window, ChannelCallback callback)
{
    if (m_worker.IsRunning())
        return false;

    EndStatusThread(true);
    return m_worker.Start(window, std::move(callback), [this] { KxStatusThreadMain(); });
}

void CKxStatChannel::EndStatusThread(bool wait)
{
    m_worker.RequestStop();
    if (wait)
        m_worker.Join();
}

uint32_t CKxStatChannel::EnumChannel(size_t index) const
{
    return index < std::size(ONE_SHOT_CHANNELS) ? ONE_SHOT_CHANNELS[index] : KXCH_NONE;
}

uint32_t CKxStatChannel::SelectStatusChannel()
{
    for (size_t index = 0; const uint32_t channel = EnumChannel(index); ++index)
    {
        const KxSelectResult result = SelectChannel(channel, KXMODE_STATUS);
        if (result != KXSELECT_NOT_OFFERED)
            return result == KXSELECT_OK ? channel : KXCH_NONE;
    }
    return KXCH_NONE;
}

int CKxStatChannel::OpenStatusChannel()
{
    const CTraceScope trace(L"CKxStatChannel::OpenStatusChannel");
    const uint32_t channel = SelectStatusChannel();
    trace.Write(L"SelChannelNo. = %#x\n", channel);
    if (channel == KXCH_NONE)
        return STATUS_CHANNEL_NONE;
    return OpenChannel() > 0 ? STATUS_CHANNEL_OPENED : STATUS_CHANNEL_NOT_OPENED;
}

int CKxStatChannel::OpenIfClosed()
{
    const CAutoLock lock(m_openLock);
    return IsChannelOpen() ? STATUS_CHANNEL_OPENED : OpenStatusChannel();
}

CKxStatChannel::StatusRead CKxStatChannel::ReadStatus(const CTraceScope& trace)
{
    bool secondCall = false;
    KxBlock block = ReadKxBlock([&](void* buffer, int* size) {
        secondCall = buffer != nullptr;
        const int result = GetStatus(buffer, size);
        trace.Write(secondCall ? L"KXGetStatus(2nd) : %d\n" : L"KXGetStatus(1st) : %d\n", result);
        return result;
    });

    // A count without bytes is no reply.
    if (block.result > 0 && block.bytes.empty())
        block.result = 0;
    return {std::move(block), secondCall};
}

int CKxStatChannel::GetPrinterStatus()
{
    CTraceScope trace(L"CKxStatChannel::GetPrinterStatus");
    if (!IsChannelOpen())
        return STATUS_READ_FAILED;

    const CKxapiSectionLock sectionLock(trace, L"CKxStatChannel::GetPrinterStatus");
    StatusRead read = ReadStatus(trace);
    if (read.noMemory)
        return STATUS_READ_TRY_LATER;
    if (read.result <= 0)
        return read.result;

    const CAutoLock lock(m_statusLock);
    m_lastStatus = std::move(read.bytes);
    return STATUS_READ_OK;
}

Bytes CKxStatChannel::GetStatusData() const
{
    const CAutoLock lock(m_statusLock);
    return m_lastStatus;
}

void CKxStatChannel::KxStatusThreadMain()
{
    const CTraceScope trace(L"CKxStatChannel::KxStatusThreadMain");
    if (!m_worker.Pause(CChannelWorker::START_DELAY_MS))
        return;

    if (const int opened = OpenIfClosed(); opened != STATUS_CHANNEL_OPENED)
    {
        m_worker.Report(WM_RESULT_KXSTCHANNEL, opened);
        return;
    }
    if (!m_worker.IsRunning())
        return;

    const int result = GetPrinterStatus();
    if (!m_worker.IsRunning())
        return;
    m_worker.Report(WM_RESULT_KXSTATUS, result);
    trace.Write(L"CKxStatChannel::Status loop end\n");
}
