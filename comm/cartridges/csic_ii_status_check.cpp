#include "comm/cartridges/csic_ii_status_check.h"

#include "comm/status/logo_flags.h"
#include "comm/transport/device_command.h"
#include "core/app/model_info.h"
#include "core/base/window_messages.h"

namespace
{
constexpr DWORD FIRST_REQUEST_DELAY_MS = 800;

// A print server may answer before the printer has answered it.
constexpr DWORD PRINT_SERVER_RETRY_MS = 1500;
constexpr int PRINT_SERVER_REQUESTS = 3;

constexpr uint8_t FORMAT_WITHOUT_LOGO = 0;
constexpr uint8_t FORMATS_WITH_TWO_CODES[] = {1, 2};
} // namespace

CsicIIStatusCheck::CsicIIStatusCheck(LPCWSTR profileFile) : m_csProfileFile(profileFile) {}

CsicCheckResult CsicIIStatusCheck::CheckComInkStatus(LPCWSTR printerName, CsicIIOptions options)
{
    const CTraceScope trace(L"CsicIIStatusCheck::CheckComInkStatus");
    trace.Write(L"PrinterName = %s\n", printerName);
    m_StatusCheck.SetUseWindow(m_pWindowLoop);
    const CsicCheckResult result = m_StatusCheck.CheckPrnStatus(printerName, options.useStatusRc);
    return result == CSIC_CHECK_OK ? Exchange(trace, printerName, options) : result;
}

CsicCheckResult CsicIIStatusCheck::CheckComInkStatus(LPCWSTR printerName, uint32_t channel, uint16_t channelMode,
                                                     std::span<uint8_t> reply, CsicIIOptions options)
{
    const CTraceScope trace(L"CsicIIStatusCheck::CheckComInkStatus");
    trace.Write(L"PrinterName = %s\n", printerName);
    const CsicCheckResult result = m_StatusCheck.CheckPrnStatus(channel, channelMode, reply);
    return result == CSIC_CHECK_OK ? Exchange(trace, printerName, options) : result;
}

std::span<const CsicCartridgeRecord> CsicIIStatusCheck::GetCartridgeRecords() const
{
    return std::span(m_records).first(GetInkCount());
}

CString CsicIIStatusCheck::GetCartridgeText(const CsicCartridgeRecord& record) const
{
    const bool hasTwoCodes = std::ranges::count(FORMATS_WITH_TWO_CODES, record.formatVersion) != 0;
    for (const LPCWSTR list : {CSIC_BLACK_LIST, CSIC_COLOR_LIST})
    {
        for (const CsicCodeNameEntry& entry : ReadCsicEntries(m_csProfileFile, list))
        {
            if (entry.Matches(record, hasTwoCodes))
                return entry.name;
        }
    }
    return {};
}

CsicCheckResult CsicIIStatusCheck::Exchange(const CTraceScope& trace, LPCWSTR printerName, CsicIIOptions options)
{
    m_options = options;
    const CsicCheckResult result = Initialize(printerName);
    return result == CSIC_CHECK_OK ? Run(trace, L"Failed to create window\n") : result;
}

CsicCheckResult CsicIIStatusCheck::Initialize(LPCWSTR printerName)
{
    const CTraceScope trace(L"CsicIIStatusCheck::Initialize");
    trace.Write(L"Printer = %s\n", printerName);
    if (IsNullOrEmpty(printerName))
        return CSIC_CHECK_NO_PRINTER_NAME;

    m_pChannel.reset(new (std::nothrow) CPrinterCmdChnl(printerName));
    if (!m_pChannel)
        return CSIC_CHECK_NO_MEMORY;
    if (!m_pChannel->IsEnable())
        return CSIC_CHECK_NO_LIBRARY;
    if (!m_pChannel->Select())
        return CSIC_CHECK_NO_CHANNEL;
    const bool shared = !m_pChannel->IsNetwork() && (m_pChannel->GetChannelMode() & KXMODE_NETWORK);
    return shared ? CSIC_CHECK_NO_CHANNEL : CSIC_CHECK_OK;
}

CsicCheckResult CsicIIStatusCheck::OnInitDialog(HWND window)
{
    const CTraceScope trace(L"CsicIIStatusCheck::OnInitDialog()");
    if (m_pChannel->OpenChannel() <= 0 || !m_pChannel->ReachesPrinter())
        return CSIC_CHECK_NO_CHANNEL;
    if (!m_pChannel->Start(window, MakeCallback()))
        return CSIC_CHECK_EXCHANGE_FAILED;
    Sleep(FIRST_REQUEST_DELAY_MS);

    if (!m_options.replacementReset)
        return BeginRequests();

    trace.Write(L"Send ex command\n");
    m_exchgStatus = Awaited::Reset;
    m_pChannel->RequestCsicReplacementReset();
    return CSIC_CHECK_OK;
}

void CsicIIStatusCheck::OnChannelMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KXSENDREV)
        OnResultCmdSendRev(static_cast<int>(wParam), lParam);
    else if (message == WM_RESULT_KXSTCHANNEL)
    {
        const CTraceScope trace(L"CsicIIStatusCheck::OnResultKXStChannel");
        End(CSIC_CHECK_NO_CHANNEL);
    }
}

void CsicIIStatusCheck::StopChannel(bool wait)
{
    m_pChannel->EndBlockingThread(wait);
}

HANDLE CsicIIStatusCheck::GetChannelThread() const
{
    HANDLE thread = nullptr;
    m_pChannel->GetThreadHandle(&thread);
    return thread;
}

CsicCheckResult CsicIIStatusCheck::BeginRequests()
{
    const uint32_t rcCode = m_options.useStatusRc ? m_StatusCheck.GetRCcodeField() : 0;
    if (rcCode == DWORD_NOT_REPORTED && !m_options.allowMissingRc)
        return CSIC_CHECK_NOTHING_TO_ASK;

    m_dwAskedInks = rcCode == DWORD_NOT_REPORTED ? RCallColor() : InksOfRcCode(rcCode);
    m_dwRemainingInks = m_dwAskedInks;
    return RequestNextChip();
}

const CsicCheckRow* CsicIIStatusCheck::FindNextRow() const
{
    for (const CsicCheckRow& row : GetPrinterDependInfoManager().GetCsicCheck())
    {
        if (row.inkBit & m_dwRemainingInks)
            return &row;
    }
    return nullptr;
}

CsicCheckResult CsicIIStatusCheck::RequestNextChip()
{
    const CsicCheckRow* row = FindNextRow();
    if (!row || row->inkIndex < 0 || row->inkIndex >= MAX_INKS)
        return CSIC_CHECK_NOTHING_TO_ASK;
    if (!HasInkInfoCommand(GetInkCount(), row->requestIndex))
        return CSIC_CHECK_EXCHANGE_FAILED;

    m_currentRow = *row;
    m_exchgStatus = Awaited::Chip;
    ++m_nRequestCount;
    m_pChannel->RequestInkInfoII(GetInkCount(), row->requestIndex);
    return CSIC_CHECK_OK;
}

void CsicIIStatusCheck::OnResultCmdSendRev(int handle, int result)
{
    const CTraceScope trace(L"Enter CsicIIStatusCheck::OnResultCmdSendRev");
    if (HasEnded() || handle != m_pChannel->GetChannelHandle())
        return;

    if (result <= 0)
    {
        trace.Write(L"KXAPI function call error. return value = %d\n", result);
        End(CSIC_CHECK_EXCHANGE_FAILED);
    }
    else if (m_exchgStatus == Awaited::Chip)
    {
        if (const CsicCheckResult outcome = OnChipReply(trace); outcome != CSIC_CHECK_OK || !FindNextRow())
            End(outcome);
    }
    else if (m_exchgStatus == Awaited::Reset)
    {
        trace.Write(L"m_exchgStatus == SCSIC_STATUS_WAITING\n");
        if (const auto data = m_pChannel->GetReply())
            trace.Write(L"Buffer : %hs\n", std::string(data->ReplyText()).c_str());
        End(CSIC_CHECK_OK);
    }
    trace.Write(L"Exit CsicIIStatusCheck::OnResultCmdSendRev\n");
}

CsicCheckResult CsicIIStatusCheck::OnChipReply(const CTraceScope& trace)
{
    const int ink = m_currentRow.inkIndex;
    m_parsed[ink] = AnalyzeInfomationData(TakeCartridgeReply(*m_pChannel, trace, L"CSIC"), m_records, ink);
    if (!m_parsed[ink] && m_pChannel->GetPrintServerType() == PRINT_SERVER_QUOLBIN)
    {
        if (m_nRequestCount >= PRINT_SERVER_REQUESTS)
            return CSIC_CHECK_BAD_REPLIES;
        Sleep(PRINT_SERVER_RETRY_MS);
        return RequestNextChip();
    }

    m_nRequestCount = 0;
    m_dwRemainingInks &= ~m_currentRow.inkBit;
    if (FindNextRow())
        return RequestNextChip();
    CheckLOGOstringErr();
    return CSIC_CHECK_OK;
}

// A chip that could not be read counts as genuine.
void CsicIIStatusCheck::CheckLOGOstringErr()
{
    const CTraceScope trace(L"CsicIIStatusCheck::CheckLOGOstringErr");
    trace.Write(L"dwRC = %d\n", m_dwAskedInks);
    const auto rows = GetPrinterDependInfoManager().GetCsicCheck();
    for (int ink = 0; ink < std::min<int>(GetInkCount(), rows.size()); ++ink)
    {
        if (!m_parsed[ink])
            continue;
        trace.Write(L"(pCsicCheck + ii)->RCcode = %d\n", rows[ink].inkBit);
        if (rows[ink].inkBit & m_dwAskedInks)
        {
            const CsicCartridgeRecord& record = m_records[ink];
            ++m_nCheckedCount;
            trace.Write(L"%d, Format version = %d\n", ink, record.formatVersion);
            if (record.formatVersion == FORMAT_WITHOUT_LOGO)
                continue;
            if (!record.HasAcceptedLogo())
                m_bLogoResult |= 1u << ink;
        }
        TraceLogoFlag(trace, m_bLogoResult, ink);
    }
}
