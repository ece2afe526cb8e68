// PrGetStatus: one status request of the monitoring sequence.

#include "comm/status/status_info.h"
#include "comm/transport/kx_api.h"
#include "core/app/app.h"
#include "core/app/monitor_buffer.h"
#include "core/config/com_status.h"
#include "core/config/notify_settings.h"
#include "core/log/trace.h"
#include "exports/boundary.h"

#include <k_rn73w2.h>

namespace
{
static_assert(PRINTING_STATE_UNKNOWN == WMX_PRINTING_UNKNOWN && PRINTING_STATE_IDLE == WMX_PRINTING_IDLE &&
              PRINTING_STATE_PRINTING == WMX_PRINTING_ACTIVE);

// The caller's variables.
struct StatusOutputs
{
    BOOL& popup;
    BOOL& sound;
    int& printing;
    int& realStatus;
    int& simpleStatus;
};

class CStatusRequest
{
public:
    CStatusRequest(const CTraceScope& trace, CKxApi& api, const MonitorBuffer& context, int enableGetStatusErr,
                   const StatusOutputs& out)
        : m_trace(trace), m_api(api), m_context(context), m_iEnableGetStatusErr(enableGetStatusErr), m_out(out)
    {
        m_decoder.SetHtmPath(m_info.m_csProfileName);
    }

    // Returns a WMX_STATUS_ value.
    int Run();

private:
    // The trace shows these numbers.
    enum ReadResult
    {
        READ_OK = 1,
        READ_NOTHING = 0,
        READ_FAILED = -1,
        READ_LATER = -2,
    };

    bool HasChannel() const { return m_context.dwChan != KXCH_NONE && m_context.hChan != 0; }
    ReadResult Read();
    ReadResult Decode();
    void Store();
    void ReportStatus() const;
    int ReportSubstitute();
    void Notify(int item, LPCWSTR outcome) const;

    const CTraceScope& m_trace;
    CKxApi& m_api;
    const MonitorBuffer& m_context;
    const CBaseInfo& m_info = GetApp().m_BaseInfo;
    const int m_iEnableGetStatusErr;
    const StatusOutputs m_out;
    CStatusInfo m_decoder;
    Bytes m_reply;
    std::unique_ptr<CPrinterStatus> m_pStatus;
    // Looked up once for all values of the poll.
    CRegistryKey m_key;
};

int CStatusRequest::Run()
{
    // The simple status stays: callers keep showing it while the printer has nothing new to say.
    m_out.popup = FALSE;
    m_out.sound = FALSE;
    m_out.printing = WMX_PRINTING_UNKNOWN;
    m_out.realStatus = STATUSNO_NONE;

    const ReadResult result = HasChannel() ? Read() : READ_FAILED;
    if (result == READ_OK)
    {
        Store();
        ReportStatus();
        return WMX_STATUS_DONE;
    }

    m_trace.Write(L"PrGetStatus : error : %d\n", result);
    if (result == READ_FAILED)
        return ReportSubstitute();
    return result == READ_NOTHING ? WMX_STATUS_NONE : WMX_STATUS_TRY_AGAIN;
}

CStatusRequest::ReadResult CStatusRequest::Read()
{
    KxBlock reply = ReadKxBlock([this](void* buffer, int* size) {
        const int result = m_api.KXGetStatus(m_context.hChan, buffer, size);
        m_trace.Write(buffer ? L"PrGetStatus : KXGetStatus(2nd) : %d\n" : L"PrGetStatus : KXGetStatus(1st) : %d\n",
                      result);
        return result;
    });
    if (reply.noMemory || reply.result == KXER_BUSY)
        return READ_LATER;
    if (reply.result <= 0)
        return reply.result == 0 ? READ_NOTHING : READ_FAILED;
    m_reply = std::move(reply.bytes);
    return Decode();
}

CStatusRequest::ReadResult CStatusRequest::Decode()
{
    m_pStatus = m_decoder.CreateStatusObject(m_context.dwChan, m_reply);
    if (!m_pStatus)
    {
        m_trace.Write(L"ERROR!! : NULL == pStatus\n");
        return READ_FAILED;
    }
    if (IsCommunicationError(m_pStatus->RealStatusNo()))
    {
        m_trace.Write(L"PrGetStatus : ERROR!! : CStatusInfo::COMMUNICATION_ERROR\n");
        return READ_FAILED;
    }
    return READ_OK;
}

// Status windows read the reply as soon as they see a state change, so it is written first.
void CStatusRequest::Store()
{
    if (OpenTargetKey(m_key, m_info.m_csPrinterName, m_info.m_csPortName))
    {
        SetStatusChannel(m_key, m_reply, m_context.dwChan);
        for (const ComState state : {ComState::Window, ComState::Alert, ComState::Zoom})
            SetComState(m_key, state, COMSTATUS_NEW);
    }
    m_trace.Write(L"PrGetStatus : Status info to set Registry\n");
}

void CStatusRequest::ReportStatus() const
{
    m_out.realStatus = m_pStatus->RealStatusNo();
    m_out.simpleStatus = m_pStatus->SimpleStatusNo();
    m_out.printing = m_pStatus->GetSimpleStatus();

    // A warning of an idle printer is announced once.
    const bool unchanged = GetApp().m_nLastRealStatus.exchange(m_out.realStatus) == m_out.realStatus;
    if (unchanged && m_out.printing == PRINTING_STATE_IDLE && m_out.simpleStatus == SIMPLE_STATUS_WARNING)
        return;
    Notify(m_pStatus->NotifyItem(), L"PrGetStatus() : Success\n");
}

int CStatusRequest::ReportSubstitute()
{
    const bool errorWanted = m_iEnableGetStatusErr > 0;
    int statusNo = errorWanted ? STATUSNO_GET_STATUS_ERROR : STATUSNO_COMM_ERROR;
    OpenTargetKey(m_key, m_info.m_csPrinterName, m_info.m_csPortName);
    if (HasChannel())
        SetComState(m_key, ComState::Window, errorWanted ? COMSTATUS_ERROR : COMSTATUS_FAILED);
    else if (GetComState(m_key, ComState::Window) == COMSTATUS_WRONG_MODEL)
        statusNo = STATUSNO_OTHER_PRINTER;

    const std::unique_ptr<CPrinterStatus> substitute = m_decoder.CreateSubstituteStatus(m_context.dwChan, statusNo);
    if (!substitute)
    {
        m_trace.Write(L"PrGetStatus() : Error : status object == NULL\n");
        return WMX_STATUS_TRY_AGAIN;
    }
    m_out.simpleStatus = substitute->SimpleStatusNo();
    Notify(m_out.simpleStatus, L"PrGetStatus() : Error\n");
    return WMX_STATUS_DONE;
}

void CStatusRequest::Notify(int item, LPCWSTR outcome) const
{
    const NotifySetting setting = GetNotifySoundSetting(m_key, item);
    m_out.popup = setting.popup;
    // Sound comes only with a pop-up, also when the printer's item settings cannot be read.
    m_out.sound = setting.popup ? setting.sound : FALSE;
    m_trace.Write(L"%s", outcome);
    m_trace.Write(L"iEnableGetStatusErr : %d, pbPopup : %d, pbSoundPlay : %d, bPrinting : %d, pnRealStatusNo : %d, "
                  L"pnSimpleStatusNo : %d\n",
                  m_iEnableGetStatusErr, m_out.popup, m_out.sound, m_out.printing, m_out.realStatus,
                  m_out.simpleStatus);
}
} // namespace

int WMXAPI PrGetStatus(int iEnableGetStatusErr, BOOL* pbPopup, BOOL* pbSoundPlay, int* bPrinting, int* pnRealStatusNo,
                       int* pnSimpleStatusNo)
{
    return GuardExport(WMX_STATUS_TRY_AGAIN, [&] {
        const CTraceScope trace(L"PrGetStatus()");
        if (!pbPopup || !pbSoundPlay || !bPrinting || !pnRealStatusNo || !pnSimpleStatusNo)
            return WMX_STATUS_TRY_AGAIN;

        const MonitorBuffer* const context = GetApp().pMonitorBuffer.get();
        const CBaseInfo& info = GetApp().m_BaseInfo;
        if (!context || !info.IsValid())
        {
            trace.Write(context ? L"PrGetStatus : error : 0 > pBaseInfo->IsEnablePrnInfo()\n"
                                : L"PrGetStatus : error : NULL == pMonitorBuffer\n");
            return WMX_STATUS_DONE;
        }
        trace.Write(L"dwChan : 0x%x, hChan : %d, lpszPrnName : %s, lpszPrnPath : %s, lpszPrnID : %s\n", context->dwChan,
                    context->hChan, info.m_csPrinterName, info.m_csPortName, info.m_csModelID);

        CKxApi api;
        if (!api.IsEnable())
            return WMX_STATUS_DONE;
        const StatusOutputs out{*pbPopup, *pbSoundPlay, *bPrinting, *pnRealStatusNo, *pnSimpleStatusNo};
        return CStatusRequest(trace, api, *context, iEnableGetStatusErr, out).Run();
    });
}
