/*
 * Handles the reasons for which a job stands still, kept as bits in m_dwWaitReason. On the worker
 * thread, CheckWaitReason reads the flags, clears those nobody needs to see, publishes the rest
 * and posts a notice. It then polls until each published bit is gone. A window asks GetWaitReason
 * for the most urgent bit and answers through ClearWaitReason or a stored command, which
 * HandOverAnswers passes on to the interface. m_Lock guards the bits and the command between the
 * two sides.
 */
#include "comm/jobs/progress_meter.h"

#include "core/base/window_messages.h"
#include "core/log/trace.h"

#include <bit>

namespace
{
// The most urgent first. Reasons that are not listed come last, the lowest bit first.
constexpr KOM_WAIT WAIT_PRIORITY[] = {
    KOM_WAIT_CARTRIDGE_CHECK,  KOM_WAIT_CDDVD_TRAY,     KOM_WAIT_SHEET_FEEDER_TRAY,
    KOM_WAIT_RESERVED_40,      KOM_WAIT_PLATEN_GAP,     KOM_WAIT_SCRAPE_REDUCTION,
    KOM_WAIT_BLACK_INK_SAVE,   KOM_WAIT_COLOR_INK_SAVE, KOM_WAIT_ROLL_PAPER,
    KOM_WAIT_PHOTO_PAPER,      KOM_WAIT_INKSET,         KOM_WAIT_RESERVED_400,
    KOM_WAIT_DUPLEX_MEDIA,     KOM_WAIT_DUPLEX_TURN,    KOM_WAIT_REMAINPAPER,
    KOM_WAIT_RESERVED_10000,   KOM_WAIT_RESERVED_40000, KOM_WAIT_BLACK_PRINT_MODE_2,
    KOM_WAIT_BLACK_PRINT_MODE,
};

std::optional<KOM_WAIT> PickMostUrgent(DWORD waits)
{
    // Also guards the shift at the end: countr_zero of 0 is 32, and shifting a 32-bit value that
    // far is undefined.
    if (!waits)
        return std::nullopt;
    for (const KOM_WAIT reason : WAIT_PRIORITY)
    {
        if (waits & reason)
            return reason;
    }
    // If bits 0x0C were left and neither was listed, countr_zero would give 2 and the result would
    // be 0x04.
    return static_cast<KOM_WAIT>(DWORD{1} << std::countr_zero(waits));
}

// The interface ends these waits itself when it gets the command that answers them.
bool IsAnsweredByCommand(DWORD waits)
{
    return waits == KOM_WAIT_BLACK_INK_SAVE || waits == KOM_WAIT_COLOR_INK_SAVE;
}
} // namespace

// Works on a copy of the bits, so choosing and tracing happen outside the lock. Nothing is cleared
// here, and asking again gives the same reason until it is answered.
std::optional<KOM_WAIT> CProgressMeter::GetWaitReason() const
{
    CTraceScope trace(L"CProgressMeter::GetWaitReason");
    DWORD waits = 0;
    {
        CAutoLock lock(m_Lock);
        trace.Write(L"Enter CriticalSection m_dwWaitReason = %#x\n", m_dwWaitReason);
        waits = m_dwWaitReason;
    }
    trace.Write(L"Exit CriticalSection dwWaitReason = %#x\n", waits);

    const auto reason = PickMostUrgent(waits);
    if (reason)
        trace.Write(L"SelectReason : *lpdwWaitReason = 0x%08x\n", *reason);
    else
        trace.Write(L"Exit CProgressMeter::GetWaitReason no wait reason\n");
    return reason;
}

// Changes only the shared bits. The interface hears of it when HandOverAnswers next compares them
// with the set it is waiting for.
void CProgressMeter::ClearWaitReason(DWORD reasons)
{
    CTraceScope trace(L"CProgressMeter::ClearWaitReason");
    CAutoLock lock(m_Lock);
    m_dwWaitReason &= ~reasons;
}

void CProgressMeter::SetWaitReason(DWORD waits)
{
    CAutoLock lock(m_Lock);
    m_dwWaitReason = waits;
}

std::optional<DWORD> CProgressMeter::GetWaitFlag(CKomaClient& client) const
{
    CTraceScope trace(L"CProgressMeter::GetWaitFlag");
    return CurrentJob(client).Read<DWORD>(KOM_JOBINFO_WAIT);
}

// Blocks the worker until the waits are over. True lets the caller go on with the job; false means
// that the job is gone or the thread is stopping.
bool CProgressMeter::CheckWaitReason(CKomaClient& client, DWORD winJobId)
{
    CTraceScope trace(L"CProgressMeter::CheckWaitReason");
    const auto flags = GetWaitFlag(client);
    if (!flags)
        trace.Write(L"WaitReason Not Found\n");
    // Flags that cannot be read count as no wait at all, so the job goes on and old reasons are
    // removed.
    if (flags.value_or(0) == 0)
    {
        SetWaitReason(0);
        return true;
    }

    DWORD waits = ClearUnreportedWaits(client, *flags, trace);
    waits = ReceiveWaitDetails(client, winJobId, waits, trace);
    // Published before the notice is posted, so that a window which reacts at once already finds
    // its reason.
    SetWaitReason(waits);
    if (waits && PostNotice(WM_PROGRESSIF_WAIT, winJobId))
        trace.Write(L"PostMessage(WM_PROGRESSIF_WAIT), dwWinJobId = 0x%08x\n", winJobId);

    while (waits)
    {
        if (!client.KOMA_TestJob(m_hProgMeterIF, m_dwJobId))
        {
            trace.Write(L"*** Error *** : KOMA_TestJob\n");
            SetWaitReason(0);
            return false;
        }
        // The pause comes before the look at the answers, and the abort flag is tested even when
        // the last wait has just ended.
        Rest(POLL_INTERVAL_MS);
        waits = HandOverAnswers(client, winJobId, waits, trace);
        if (m_bThreadAbort)
            return false;
    }
    trace.Write(L"Complete : CheckWaitReason\n");
    return true;
}

// Writing bits to KOM_JOBINFO_WAIT ends those waits in the interface, and the result holds the
// ones that remain. With waits 0x0A and a mask of 0x02, 0x02 is written and 0x08 is returned.
DWORD CProgressMeter::ClearUnreportedWaits(CKomaClient& client, DWORD waits, const CTraceScope& trace)
{
    const CKomaJob job = CurrentJob(client);
    if (waits & KOM_WAIT_HANDSHAKE)
    {
        // Ended regardless of the option, and taken out before the mask is applied so that it is
        // not written twice.
        waits &= ~KOM_WAIT_HANDSHAKE;
        job.Write(KOM_JOBINFO_WAIT, KOM_WAIT_HANDSHAKE);
    }

    const DWORD mask = GetOption(PM_OPTION_WAIT_CLEAR);
    const DWORD unreported = waits & mask;
    if (!unreported)
        return waits;
    trace.Write(L"AutoClear : m_dwWaitClear = 0x%08x\n", mask);
    trace.Write(L"AutoClear : dwWaitFlag    = 0x%08x\n", waits);
    trace.Write(L"AutoClear : dwAutoClearFlag = 0x%08x\n", unreported);
    job.Write(KOM_JOBINFO_WAIT, unreported);
    waits &= ~unreported;
    trace.Write(L"AutoClear (after): dwWaitFlag    = 0x%08x\n", waits);
    return waits;
}

// Fetches the data a window needs for certain reasons, which is why it runs before the notice is
// posted.
DWORD CProgressMeter::ReceiveWaitDetails(CKomaClient& client, DWORD winJobId, DWORD waits, const CTraceScope& trace)
{
    // An ink set wait without its data cannot be presented, so it is ended at once and never
    // published.
    if ((waits & KOM_WAIT_INKSET) && !ReceiveInkSet(client, trace))
    {
        CurrentJob(client).Write(KOM_JOBINFO_WAIT, KOM_WAIT_INKSET);
        waits &= ~KOM_WAIT_INKSET;
    }
    // This wait comes with a fresh read of the name and paper, since the window may look at them
    // as soon as it is told.
    if (waits & KOM_WAIT_DUPLEX_TURN)
        ReceiveJobInfo(client, winJobId);
    if (waits & KOM_WAIT_DUPLEX_MEDIA)
    {
        CAutoLock lock(m_Lock);
        GetJobInfoString(client, KOM_JOBINFO_MEDIATYPE_NAME, m_JobInfo.szMediaType);
    }
    return waits;
}

bool CProgressMeter::ReceiveInkSet(CKomaClient& client, const CTraceScope& trace)
{
    const auto inkSet = CurrentJob(client).Read<KOM_INKSET_ID>(KOM_JOBINFO_INKSET);
    // A failed read empties the stored set, so that IDs from an earlier wait do not linger.
    m_InkSetID = inkSet.value_or(KOM_INKSET_ID{});
    trace.Write(L"Get Inkset data : Result = %d\n", inkSet.has_value());
    if (!inkSet)
        return false;

    trace.Write(L"m_InkSetID.wICNum = %d\n", m_InkSetID.wICNum);
    for (size_t index = 0; index < std::size(m_InkSetID.wOPIC); ++index)
        trace.Write(L"m_InkSetID.wOPIC[%d] = 0x%04x\n", index, m_InkSetID.wOPIC[index]);
    return true;
}

// Returns the waits that are still open, which CheckWaitReason passes back in on the next round.
DWORD CProgressMeter::HandOverAnswers(CKomaClient& client, DWORD winJobId, DWORD waits, const CTraceScope& trace)
{
    // Taken together: a dialog stores its command before it clears its reason, and the command must go first.
    bool hasCommand = false;
    DWORD remaining = 0;
    {
        CAutoLock lock(m_Lock);
        hasCommand = m_Command.dwCommand != KOM_COMMAND_NONE;
        remaining = m_dwWaitReason;
    }

    if (hasCommand)
    {
        trace.Write(L"Velmik notify command flag on\n");
        SendJobCommand(client, winJobId);
        // Returning the old set keeps bits that were cleared meanwhile from being lost: the next
        // round still sees the difference and handles it after the command.
        return waits;
    }

    trace.Write(L"Velmik notify command flag off\n");
    // The bits that differ are those a window has cleared. With waits 0x06 and remaining 0x04,
    // answered is 0x02, and 0x04 is returned.
    if (const DWORD answered = waits ^ remaining)
    {
        if (!IsAnsweredByCommand(answered))
            CurrentJob(client).Write(KOM_JOBINFO_WAIT, answered);
        trace.Write(L"Remainder WaitReason : dwRemainsReason = 0x%08x\n", remaining);
    }
    return remaining;
}
