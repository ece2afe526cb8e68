#include "comm/cartridges/csic_status_check.h"

#include "comm/status/logo_flags.h"
#include "comm/status/status_info.h"
#include "core/app/app.h"
#include "core/app/current_user_key.h"
#include "core/app/model_info.h"
#include "core/base/window_messages.h"

namespace
{
constexpr int PRINTER_TYPE_WITH_STORED_CODES = 340;
} // namespace

CsicStatusCheck::~CsicStatusCheck()
{
    if (!m_pChannel)
        return;
    StopChannel(true);
    m_pChannel->CancelAndClose();
}

CsicCheckResult CsicStatusCheck::CheckPrnStatus(LPCWSTR printerName, bool useRcCode)
{
    const CTraceScope trace(L"CsicStatusCheck::CheckPrnStatus");
    trace.Write(L"PrinterName = %s\n", printerName);
    m_csPrinterName = printerName;
    m_bUseRcCode = useRcCode;
    const CsicCheckResult result = Initialize(printerName);
    return result == CSIC_CHECK_OK ? Run(trace, L"Faild to create window\n") : result;
}

CsicCheckResult CsicStatusCheck::CheckPrnStatus(uint32_t channel, uint16_t channelMode, std::span<uint8_t> reply)
{
    const CTraceScope trace(L"CsicStatusCheck::CheckPrnStatus(2)\n");
    return Decode(channel, channelMode, reply) ? CSIC_CHECK_OK : CSIC_CHECK_NO_STATUS;
}

CsicCheckResult CsicStatusCheck::Initialize(LPCWSTR printerName)
{
    const CTraceScope trace(L"CsicStatusCheck::Initialize");
    trace.Write(L"Printer = %s\n", printerName);
    if (IsNullOrEmpty(printerName))
        return CSIC_CHECK_NO_PRINTER_NAME;

    m_pChannel.reset(new (std::nothrow) CKxStatChannel(KXNAME_PRINTER, printerName));
    if (!m_pChannel)
        return CSIC_CHECK_NO_MEMORY;
    if (!m_pChannel->IsEnable())
    {
        trace.Write(L"Kxapi disabled\n");
        return CSIC_CHECK_NO_LIBRARY;
    }
    return CSIC_CHECK_OK;
}

CsicCheckResult CsicStatusCheck::OnInitDialog(HWND window)
{
    const CTraceScope trace(L"CsicStatusCheck::OnInitDialog()");
    if (m_pChannel->OpenStatusChannel() != STATUS_CHANNEL_OPENED)
        return CSIC_CHECK_NO_CHANNEL;
    return m_pChannel->StartStatusThread(window, MakeCallback()) ? CSIC_CHECK_OK : CSIC_CHECK_NO_STATUS;
}

void CsicStatusCheck::OnChannelMessage(UINT message, WPARAM wParam, LPARAM)
{
    if (HasEnded())
        return;

    if (message == WM_RESULT_KXSTCHANNEL)
    {
        const CTraceScope trace(L"CsicStatusCheck::OnResultKXStChannel");
        End(CSIC_CHECK_NO_CHANNEL);
    }
    else if (message == WM_RESULT_KXSTATUS)
        End(OnResultKXStatus(static_cast<int>(wParam)));
}

void CsicStatusCheck::StopChannel(bool wait)
{
    m_pChannel->EndStatusThread(wait);
}

HANDLE CsicStatusCheck::GetChannelThread() const
{
    HANDLE thread = nullptr;
    m_pChannel->GetThreadHandle(&thread);
    return thread;
}

CsicCheckResult CsicStatusCheck::OnResultKXStatus(int readResult)
{
    const CTraceScope trace(L"Enter CsicStatusCheck::OnResultKXStatus");
    Bytes reply = m_pChannel->GetStatusData();
    if (readResult <= 0 || reply.size() <= STATUS_HEADER_SIZE ||
        !Decode(m_pChannel->GetChannel(), m_pChannel->GetChannelMode(), reply))
        return CSIC_CHECK_NO_STATUS;

    const CStatusBuff* record = m_pStatus->GetStatusBuff();
    if (!record || record->m_byInkRemainNum != GetInkCountRemain())
        return CSIC_CHECK_NO_STATUS;

    if (record->m_dwLogoResult != DWORD_NOT_REPORTED)
    {
        // The key is that of the process's printer, and a query may be about another.
        if (m_csPrinterName.CompareNoCase(GetApp().m_BaseInfo.m_csPrinterName) == 0)
            StoreCartridgeCodes(*m_pStatus);
        Evaluate();
        trace.Write(L"Exit CsicWrDlg::OnResultKXStatus\n");
    }
    return CSIC_CHECK_OK;
}

bool CsicStatusCheck::Decode(uint32_t channel, uint16_t channelMode, std::span<uint8_t> reply)
{
    m_pStatus = CStatusInfo().CreateStatusObject(channel, reply, STATUSNO_NONE, channelMode & KXMODE_NETWORK);
    return m_pStatus != nullptr;
}

void CsicStatusCheck::Evaluate()
{
    m_bEvaluated = true;
    if (!m_bUseRcCode)
        m_bLogoResult = CheckLOGOflagErr(GetLogoResultField(), RCallColor());
    else if (GetRCcodeField() != DWORD_NOT_REPORTED)
        m_bLogoResult = CheckLOGOflagErr(GetLogoResultField(), RCallColor() & InksOfRcCode(GetRCcodeField()));
}

uint32_t CsicStatusCheck::GetField(uint32_t CStatusBuff::*field) const
{
    const CStatusBuff* record = m_pStatus ? m_pStatus->GetStatusBuff() : nullptr;
    return record ? record->*field : DWORD_NOT_REPORTED;
}

uint32_t InksOfRcCode(uint32_t rcCode)
{
    return rcCode != 0 ? rcCode : RCallColor();
}

void StoreCartridgeCodes(const CPrinterStatus& status)
{
    if (GetPrinterDependInfoManager().GetPrinterTypeID() != PRINTER_TYPE_WITH_STORED_CODES)
        return;

    Bytes codes(GetInkCountMax());
    if (status.GetInkStatus(INK_STATUS_CODES, codes))
        OpenCurrentUserKey(KEY_ALL_ACCESS).SetBinary(L"CartridgeCode", codes);
}
