#pragma once

#include "comm/transport/channel_worker.h"
#include "core/base/string.h"

#include <windows.h>

#include <atomic>
#include <cstdint>

class CTraceScope;

// The results of the cartridge checks. Exports hand them to their callers.
enum CsicCheckResult : int
{
    CSIC_CHECK_OK = 0,
    CSIC_CHECK_NO_PRINTER_NAME = -51,
    CSIC_CHECK_NO_MEMORY = -59,
    CSIC_CHECK_NO_CHANNEL = -61, // also a print server that does not pass the commands on
    CSIC_CHECK_NO_LIBRARY = -62,
    CSIC_CHECK_NO_STATUS = -63,
    CSIC_CHECK_NOTHING_TO_ASK = -64,
    CSIC_CHECK_EXCHANGE_FAILED = -65,
    CSIC_CHECK_BAD_REPLIES = -66,
    CSIC_CHECK_INTERRUPTED = -99,
};

// What the two cartridge checks share. A check object runs once, and its caller waits until a channel's thread has
// brought the answers. Without a window that thread evaluates them too, and the caller just blocks. With one
// (ui/alerts/csic_check_window.h) the caller's thread does, and goes on serving its other windows.
class CCsicCheck
{
public:
    // Makes a window, calls Start with it, and gives its messages to OnChannelMessage until the check has ended or
    // the thread's loops are unwound. False when the window cannot be created.
    using WindowLoop = bool (*)(CCsicCheck& check);

    CCsicCheck(const CCsicCheck&) = delete;
    CCsicCheck& operator=(const CCsicCheck&) = delete;

    // Null, as at first, for no window.
    void SetUseWindow(WindowLoop loop) { m_pWindowLoop = loop; }

    // Bit i is set when the cartridge of the model's ink i is not genuine. Valid after CSIC_CHECK_OK.
    uint32_t GetLogoResult() const { return m_bLogoResult; }

    // For the WindowLoop.
    void Start(HWND window);
    virtual void OnChannelMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    bool HasEnded() const { return m_bEnded; }

protected:
    CCsicCheck() = default;
    ~CCsicCheck() = default;

    // Opens the channel and starts its thread, which reports to the window or else to MakeCallback's function.
    virtual CsicCheckResult OnInitDialog(HWND window) = 0;
    virtual void StopChannel(bool wait) = 0;
    virtual HANDLE GetChannelThread() const = 0;

    // Blocks from OnInitDialog to End. The line is traced when the window cannot be created.
    CsicCheckResult Run(const CTraceScope& trace, LPCWSTR noWindowLine);
    // The first result stands.
    void End(CsicCheckResult result);
    ChannelCallback MakeCallback();

    WindowLoop m_pWindowLoop = nullptr;
    uint32_t m_bLogoResult = 0;

private:
    void RunWithoutWindow(const CTraceScope& trace);

    bool m_bInWindow = false;
    std::atomic<bool> m_bEnded = false;
    std::atomic<CsicCheckResult> m_result = CSIC_CHECK_OK;
};
