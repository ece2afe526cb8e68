#include "comm/transport/kx_api_channel.h"

#include "core/log/trace.h"

#include <algorithm>
#include <array>

namespace
{
constexpr std::array STATUS_CHANNELS = {KXCH_SNMP, KXCH_D4_COMMAND, KXCH_LOCAL_STATUS_1, KXCH_LOCAL_STATUS_2,
                                        KXCH_LOCAL_STATUS_3};
} // namespace

CKxApiChannel::CKxApiChannel(KxNameType nameType, LPCWSTR name, uint32_t channel, uint16_t mode) : m_nameType(nameType)
{
    if (!IsEnable() || (nameType != KXNAME_PORT && nameType != KXNAME_PRINTER))
        return;
    m_name = name;
    if (channel != KXCH_NONE)
        SelectChannel(channel, mode);
}

uint32_t CKxApiChannel::EnumStatusChannel(size_t index)
{
    return index < STATUS_CHANNELS.size() ? STATUS_CHANNELS[index] : KXCH_NONE;
}

bool CKxApiChannel::KXGetAvailableChannel()
{
    const CTraceScope trace(L"CKxApiChannel::KXGetAvailableChannel");
    if (!m_name || CKxApi::KXGetAvailableChannel(m_nameType, *m_name) <= 0)
        return false;
    for (const KxChannelInfo& record : GetChannelList())
        trace.Write(L"Channel = %#x, Mode = %#x\n", record.channel, record.mode);
    return true;
}

KxChannelInfo CKxApiChannel::FindChannel(uint32_t channel, uint16_t mode) const
{
    const KxChannelList& channels = GetChannelList();
    const auto record = std::ranges::find(channels, channel, &KxChannelInfo::channel);
    return record != channels.end() && (record->mode & mode) == mode ? *record : KxChannelInfo{};
}

KxSelectResult CKxApiChannel::SelectChannel(uint32_t channel, uint16_t mode)
{
    const CTraceScope trace(L"CKxApiChannel::SelectChannel");
    trace.Write(L"SelChannel = %#x, SelMode = %#x\n", channel, mode);
    if (IsChannelOpen())
        return KXSELECT_FAILED;
    if (GetChannelList().empty() && !KXGetAvailableChannel())
    {
        trace.Write(L"failed KXGetAvailableChannel()\n");
        m_bSelected = false;
        return KXSELECT_FAILED;
    }

    const KxChannelInfo record = FindChannel(channel, mode);
    trace.Write(L"result get channel: Channel = %#x, Mode = %#x\n", record.channel, record.mode);
    m_dwChannel = record.channel;
    m_wMode = record.mode;
    m_bSelected = record.channel == channel;
    return m_bSelected ? KXSELECT_OK : KXSELECT_NOT_OFFERED;
}

uint32_t CKxApiChannel::SelectFirstChannel(uint16_t mode)
{
    for (size_t index = 0; const uint32_t channel = EnumStatusChannel(index); ++index)
    {
        if (SelectChannel(channel, mode) == KXSELECT_OK)
            return channel;
    }
    return KXCH_NONE;
}

int CKxApiChannel::OpenChannel()
{
    const CTraceScope trace(L"CKxApiChannel::OpenChannel");
    if (!m_bSelected)
        return 0;
    const int handle = KXOpenChannel(m_nameType, GetPrinterName(), m_dwChannel);
    m_hChannel = handle > 0 ? handle : CLOSED;
    trace.Write(L"m_hChannel : %d\n", handle);
    return handle;
}

void CKxApiChannel::CloseChannel()
{
    if (const int handle = m_hChannel.exchange(CLOSED); handle != CLOSED)
        KXCloseChannel(handle);
}

void CKxApiChannel::CancelAndClose()
{
    if (IsChannelOpen())
        ReceiveCancel();
    CloseChannel();
}

int CKxApiChannel::GetChannelHandle() const
{
    return std::max(m_hChannel.load(), 0);
}
