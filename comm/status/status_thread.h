#pragma once

#include "comm/transport/channel_worker.h"
#include "comm/transport/kx_api_channel.h"
#include "core/base/crit_sec_lock.h"
#include "core/log/trace.h"

#include <atomic>

// A status reply that is no longer than this has no fields.
constexpr size_t STATUS_HEADER_SIZE = 10;

// Results of OpenStatusChannel, and the wParam of WM_RESULT_KXSTCHANNEL.
constexpr int STATUS_CHANNEL_OPENED = 1;
constexpr int STATUS_CHANNEL_NOT_OPENED = 0; // one was selected, but it did not open
constexpr int STATUS_CHANNEL_NONE = -1;

// Results of GetPrinterStatus, and the wParam of WM_RESULT_KXSTATUS.
constexpr int STATUS_READ_OK = 1;
constexpr int STATUS_READ_NOTHING = 0;
constexpr int STATUS_READ_FAILED = -1;
constexpr int STATUS_READ_TRY_LATER = -2; // no memory; from CDetailKxStatus also a busy printer

// Results of the checks of CDetailKxStatus. The negative ones are the wParam of WM_RESULT_KXDEVICEID.
constexpr int COM_CHECK_OK = 1;
constexpr int COM_CHECK_NOTHING_NEW = 0;
constexpr int COM_CHECK_FAILED = -1;
constexpr int COM_CHECK_WRONG_MODEL = -2;
constexpr int COM_CHECK_ERROR = -3;
constexpr int COM_CHECK_OTHER_ERROR = -4;

// Reads a printer's status once, on a thread of its own, and reports WM_RESULT_KXSTATUS or WM_RESULT_KXSTCHANNEL.
class CKxStatChannel : public CKxApiChannel
{
public:
    CKxStatChannel(KxNameType nameType, LPCWSTR name);
    ~CKxStatChannel() override;

    // False when the thread cannot be started, or has been started and not ended since, even if its work is done.
    virtual bool StartStatusThread(HWND window, ChannelCallback callback = {});
    // May be called from the callback.
    virtual void EndStatusThread(bool wait);
    // Writes the thread's handle unless `handle` is null. True when the thread reports to a callback.
    bool GetThreadHandle(HANDLE* handle = nullptr) const { return m_worker.GetThreadHandle(handle); }

    // The channels to try, in order; KXCH_NONE after the last.
    virtual uint32_t EnumChannel(size_t index) const;
    int OpenStatusChannel();

    // Blocks. Besides the results above it gives the library's negative codes.
    virtual int GetPrinterStatus();
    // The reply of the last good read.
    Bytes GetStatusData() const;

protected:
    struct StatusRead : KxBlock
    {
        bool secondCall = false; // the result is that of the read, not of the size query
    };

    virtual void KxStatusThreadMain();
    StatusRead ReadStatus(const CTraceScope& trace);
    // OpenStatusChannel, unless the channel is open. The thread and its owner may both call it.
    int OpenIfClosed();

    CChannelWorker m_worker;

private:
    uint32_t SelectStatusChannel();

    CCriticalSection m_openLock;
    mutable CCriticalSection m_statusLock;
    Bytes m_lastStatus;
};

// Polls a printer until it is stopped, and leaves each reply under the printer's monitoring target key. While the
// resident monitoring program follows a job on that printer, it reports what that program stores there instead.
// It posts the three WM_RESULT_ messages to its window, and never uses a callback.
class CDetailKxStatus : public CKxStatChannel
{
public:
    using CKxStatChannel::CKxStatChannel;
    ~CDetailKxStatus() override;

    // A null name leaves the one before. False, with nothing changed, while the thread runs.
    bool Initialize(LPCWSTR printerName, LPCWSTR portPath, LPCWSTR model, LPCWSTR mappingSuffix);

    // In seconds, for a local and for a network channel; 0 keeps the value.
    void SetInterval(DWORD interval, DWORD longInterval);
    // Makes it check every second, whatever the intervals are.
    void SetFastPoll(bool fast) { m_bFastPoll = fast; }
    // The seconds until the next check.
    DWORD GetInterval() const;
    // While an alert waits, and in the zoom form, another of the stored communication states applies.
    void SetWaitAlertFlag(bool waiting) { m_dwWaitAlertFlg = waiting; }
    void SetInkZModeFlag(bool zoomed) { m_bInkZModeFlg = zoomed; }

    // Whether the resident monitoring program follows a job on the printer.
    bool IsPrinting() const;

    // Each gives a COM_CHECK_ result.
    int CheckModelIDFromKXAPI();
    int CheckRegComStatus() const;
    int CheckRegComStatus2() const;
    int CheckRegComStatus3() const;
    // CheckRegComStatus while printing, else COM_CHECK_NOTHING_NEW.
    int CheckPrintingComStatus() const;

    uint32_t EnumChannel(size_t index) const override;
    // STATUS_READ_OK says that a reply is stored under the target key.
    int GetPrinterStatus() override;
    // One reply for the owner, not stored and read without waiting for other exchanges; empty when there is none.
    Bytes PeekStatus();

protected:
    void KxStatusThreadMain() override;

private:
    static constexpr DWORD DEFAULT_INTERVAL = 5;
    static constexpr DWORD DEFAULT_LONG_INTERVAL = 30;

    void Poll(const CTraceScope& trace, bool& modelConfirmed);
    int TakeStoredState();
    bool EnsureChannel(const CTraceScope& trace, int check);
    int FindStoredStatus(const CTraceScope& trace) const;
    int ReadAndStoreStatus(const CTraceScope& trace);

    CString m_csModel;
    CString m_csPrnName;
    CString m_csPrnPath;
    CString m_csMonitorMapFile;
    std::atomic<bool> m_bPrinting = false;
    std::atomic<bool> m_bFastPoll = false;
    std::atomic<DWORD> m_dwInterval = DEFAULT_INTERVAL;
    std::atomic<DWORD> m_dwLongInterval = DEFAULT_LONG_INTERVAL;
    std::atomic<bool> m_dwWaitAlertFlg = false;
    std::atomic<bool> m_bInkZModeFlg = false;
};
