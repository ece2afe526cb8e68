#pragma once

#include "comm/transport/kx_api.h"

#include <atomic>
#include <optional>

// Results of CKxApiChannel::SelectChannel.
enum KxSelectResult : int
{
    KXSELECT_FAILED = -1, // A channel is open, or the printer's channels cannot be read.
    KXSELECT_NOT_OFFERED = 0,
    KXSELECT_OK = 1,
};

// One channel of one printer: first selected, then opened. The destructor leaves it open.
// A worker may select and open while its owner reads the accessors.
class CKxApiChannel : public CKxApi
{
public:
    // Selects the channel at once unless it is KXCH_NONE.
    CKxApiChannel(KxNameType nameType, LPCWSTR name, uint32_t channel = KXCH_NONE, uint16_t mode = KXMODE_COMMAND);

    // The status channels in the order in which they are tried; KXCH_NONE after the last.
    static uint32_t EnumStatusChannel(size_t index);

    // Reads the printer's channels; false when it has none.
    bool KXGetAvailableChannel();
    // The first record with that number if it has all the mode bits, else a record of zeros.
    KxChannelInfo FindChannel(uint32_t channel, uint16_t mode) const;
    KxSelectResult SelectChannel(uint32_t channel, uint16_t mode);
    // Selects the first of the status channels that is offered with that mode, and returns it; else KXCH_NONE.
    uint32_t SelectFirstChannel(uint16_t mode);

    // Returns the library's result, a handle above 0 when opened; 0 when no channel is selected.
    int OpenChannel();
    void CloseChannel();
    // Cancels a receive that may be under way first. Does nothing unless the channel is open.
    void CancelAndClose();

    int GetStatus(void* buffer, int* size) { return KXGetStatus(m_hChannel, buffer, size); }
    int Send(ByteSpan data) { return KXSend(m_hChannel, data); }
    int Receive(void* buffer, int* size, uint32_t timeoutMs) { return KXReceive(m_hChannel, buffer, size, timeoutMs); }
    int ReceiveCancel() { return KXReceiveCancel(m_hChannel); }

    // Each is 0 while no channel is selected, or none is open.
    uint32_t GetChannel() const { return m_bSelected ? m_dwChannel.load() : KXCH_NONE; }
    uint16_t GetChannelMode() const { return m_bSelected ? m_wMode.load() : 0; }
    int GetChannelHandle() const;

    bool IsChannelSelected() const { return m_bSelected; }
    bool IsChannelOpen() const { return m_hChannel != CLOSED; }

protected:
    KxNameType GetNameType() const { return m_nameType; }
    // Null when the route was not ready at construction.
    LPCWSTR GetPrinterName() const { return m_name ? static_cast<LPCWSTR>(*m_name) : nullptr; }

private:
    static constexpr int CLOSED = -1;

    const KxNameType m_nameType;
    std::optional<CString> m_name;
    std::atomic<bool> m_bSelected = false;
    std::atomic<uint32_t> m_dwChannel = KXCH_NONE;
    std::atomic<uint16_t> m_wMode = 0;
    std::atomic<int> m_hChannel = CLOSED;
};
