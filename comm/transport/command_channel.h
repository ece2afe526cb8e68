#pragma once

#include "comm/transport/channel_worker.h"
#include "comm/transport/command_queue.h"
#include "comm/transport/kx_api_ex.h"
#include "core/log/trace.h"

#include <span>
#include <vector>

// Sends device commands on a thread of its own, so that windows never wait for a printer. After each command the reply
// is queued and the owner gets WM_KXSENDREV, with the channel handle and the result of the exchange.
class CKxCmdChnl : public CKxApiEx2
{
public:
    static constexpr DWORD DEFAULT_INTERVAL_MS = 1000;

    CKxCmdChnl(KxNameType nameType, LPCWSTR name, uint32_t channel = KXCH_NONE);
    ~CKxCmdChnl() override;

    // Starts the thread, which sends one command per interval, on a channel that the caller opens. Requests queued
    // before are dropped. False when it is running already, or cannot be started.
    bool StartBlockingThread(HWND window, DWORD intervalMs, ChannelCallback callback = {});
    // The same, but the thread opens the first of `channels` that it can (KXCH_NONE ends the list early). With
    // `trustChannelMode`, a network channel whose mode has KXMODE_NETWORK is taken for a Quolbin without asking.
    bool StartBlockingThread(HWND window, std::span<const uint32_t> channels, DWORD intervalMs,
                             ChannelCallback callback = {}, bool trustChannelMode = false);
    // Stops the thread and empties both queues. May be called from the callback.
    void EndBlockingThread(bool wait);
    // Writes the thread's handle unless `handle` is null. True when the thread reports to a callback.
    bool GetThreadHandle(HANDLE* handle = nullptr) const { return m_worker.GetThreadHandle(handle); }

    // Without bytes nothing is sent, and the owner is told 0.
    void AddRequest(ByteSpan command);
    // The oldest reply, which stays queued until RemoveFirstReply.
    std::optional<CCmdChnlData> GetReply() const { return m_replies.GetFirst(); }
    void RemoveFirstReply() { m_replies.RemoveFirst(); }

    // "pe", "pj" and "rs", which are plain on every channel.
    void RequestInkReturn();
    void RequestDischargePaper();
    void RequestStop();

    // "ia", "cd" and "ex". These and the two below take the form that suits the channel and the print server as known
    // at the time of the call.
    void GetCsicCartridgeInfoIA00();
    void GetAppletData();
    void RequestCsicReplacementReset();
    // "rj". False, with nothing queued, when the job name is too long.
    bool ResetPrinterRJ(uint32_t jobId, uint8_t jobNameType, ByteSpan jobName);
    // "ii". False when there is no command for this ink; the owner is then told 0.
    bool RequestInkInfoII(int inkCount, int index);

private:
    enum class Form
    {
        Plain,
        MibD4,
        Counted,
    };

    Form ChooseForm(const CTraceScope& trace) const;
    // "ia" and "cd", five-byte commands that both network forms carry.
    Bytes Wrap(ByteSpan command, Form form);
    // "ii" and "ex", which go unescaped in the MIB D4 form and plain to any other print server.
    Bytes WrapForQuolbinOnly(ByteSpan command, Form form);

    void KxBlockingThreadMain();
    bool OpenFromTable(const CTraceScope& trace);
    void SettlePrintServerType(const CTraceScope& trace);
    void SendFirstRequest(const CTraceScope& trace);

    std::optional<CCmdChnlData> GetFirstRequest() const { return m_requests.GetFirst(); }
    void RemoveFirstRequest() { m_requests.RemoveFirst(); }
    void AddReply(CCmdChnlData record) { m_replies.Add(std::move(record)); }

    CCmdChnlDataList m_requests;
    CCmdChnlDataList m_replies;
    DWORD m_dwInterval = DEFAULT_INTERVAL_MS;
    bool m_bTrustChannelMode = false;
    std::vector<uint32_t> m_channelTable;
    CChannelWorker m_worker;
};
