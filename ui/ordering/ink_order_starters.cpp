// What CInkOrder asks of the smart-ordering library and the ordering program.
#include "ui/ordering/ink_order.h"

#include "comm/status/printer_status.h"
#include "core/app/app.h"
#include "core/app/model_info.h"
#include "core/app/monitoring_targets.h"
#include "core/base/library_loader.h"
#include "core/config/ink_info.h"
#include "core/config/ordering_settings.h"
#include "core/log/trace.h"
#include "ui/ordering/ordering_program.h"
#include "ui/ordering/smart_ordering_api.h"

#include <algorithm>

namespace
{
bool HasOrderingSwitch()
{
    return GetCompileSw().smartOrdering == SWITCH_ON;
}

// "code|text". A line feed would end the option, so the program gets "@" for it; a carriage return stays.
CString DescribeCartridge(CPrnInkInfoEx& inkInfo, const CStatusBuff& record, int ink)
{
    // A cartridge without a description gives empty lines, so its entry is just "|" and the later
    // ones keep their place. Code "A" with the text "B", line feed, "C" gives "A|B@C".
    CartridgeLines lines =
        inkInfo.GetDunxCartridgeSx(record.m_wInkCode[ink], record.m_byInkInfo[ink], ink).value_or(CartridgeLines{});
    lines.second.Replace(L"\n", L"@");
    return lines.first + L"|" + lines.second;
}

// Builds five texts side by side, with ink i at the same position in each. Without a status buffer
// the count is 0 and the five options are added with empty texts.
void AddInks(COrderingRequest& request, const CPrinterStatus& status)
{
    const CStatusBuff* record = status.GetStatusBuff();
    // Takes the smaller of what the printer reports and what the model has, so a larger count in
    // the status does not add inks.
    const int inkCount = record ? std::min<int>(record->m_byInkRemainNum, GetInkCountRemain()) : 0;
    auto conditionOf = UnreportedBytes<MAX_INKS>();
    status.GetInkStatus(INK_STATUS_CONDITIONS, conditionOf);
    CPrnInkInfoEx inkInfo(GetApp().m_BaseInfo.m_csPrinterName);

    CString levels, colors, codes, cartridges, conditions;
    for (int ink = 0; ink < inkCount; ++ink)
    {
        // Two characters per ink let the program split these texts without separators. Levels 100
        // and 10 become "640A". Levels and conditions are hexadecimal, colours and ink codes
        // decimal.
        levels += FormatString(L"%02X", record->m_byInkRemain[ink]);
        colors += FormatString(L"%02d", GetColorNotifyValue(record->m_wInkCode[ink]));
        codes += FormatString(L"%02d", record->m_wInkCode[ink]);
        // Descriptions differ in length, so unlike the other texts they are parted by commas, with
        // none before the first: "A|x,B|y".
        cartridges += (ink == 0 ? L"" : L",") + DescribeCartridge(inkInfo, *record, ink);
        conditions += FormatString(L"%02x", conditionOf[ink]);
    }
    request.AddOption(L"/L", levels);
    request.AddOption(L"/N", colors);
    request.AddOption(L"/IC", codes);
    request.AddOption(L"/TC", cartridges);
    request.AddOption(L"/CN", conditions);
}

// Shared by orders and invitations, which differ only in `mode`: the name of a border line for
// one, INVITE with a number for the other.
COrderingRequest MakeInkRequest(LPCWSTR mode, const CPrinterStatus& status)
{
    COrderingRequest request;
    request.AddSwitch(L" /ASMRT");
    request.AddOption(L" /T", mode);
    request.AddPrinter();
    AddInks(request, status);
    return request;
}

LONG AskForInvitation(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR modelId, bool lowInk, bool hasRank,
                      const CTraceScope& trace)
{
    // The checks that need no library come first, so the library is loaded only when an invitation
    // is still possible. Each check that fails gives 0, the same as a library that wants none.
    if (!HasOrderingSwitch() || !IsIoUrlKeyPresent(GetApp().m_BaseInfo.m_csDriverName))
        return 0;
    if (FindTargetKey(printerName).IsEmpty())
    {
        trace.Write(L"It is'nt accept online.\n");
        return 0;
    }
    // A null driver name or model leaves the path empty, which ends the attempt below before
    // either is handed to the library.
    const CString path = driverName && modelId ? GetSmartOrderingPath(printerName, driverName) : CString();
    if (path.IsEmpty())
        return 0;

    // Must stay in scope until the call below has returned, because isAllowInvitation points into
    // this module.
    const UniqueModule library = LoadSmartOrderingLibrary(path, trace);
    const auto isAllowInvitation = GetExport<IsAllowInvitationFn>(library.get(), SMART_IS_ALLOW_INVITATION);
    if (!isAllowInvitation)
        return 0;
    const LONG level = isAllowInvitation(printerName, driverName, modelId, lowInk, hasRank, 0);
    trace.Write(L"[INVITATION CHECK] pfnIsAllowInvitation is %d.\n", level);
    return level;
}
} // namespace

LONG CInkOrder::IsPopupInvitation(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR modelId, bool lowInk, bool hasRank)
{
    const CTraceScope trace(L"CInkOrder::IsPopupInvitation");
    const LONG level = AskForInvitation(printerName, driverName, modelId, lowInk, hasRank, trace);
    trace.Write(L"invitation is %d\n", level);
    return level;
}

bool CInkOrder::CallInkOrder(const CPrinterStatus& status, DWORD band) const
{
    const CTraceScope trace(L"CInkOrder::CallInkOrder");
    // The order matters: CallSmrtInkOrder starts the program, so it stands last and runs only if
    // all the tests before it pass. False can therefore mean a failed test or a failed start.
    return m_bEnable && HasOrderingSwitch() && IsSmartOrderingInstalled(trace) && CallSmrtInkOrder(status, band);
}

bool CInkOrder::CallInvitation(const CPrinterStatus& status, LONG level) const
{
    const CTraceScope trace(L"CInkOrder::CallInvitation");
    // Does not ask for m_bEnable, so an invitation can be shown for a driver without ink ordering.
    return HasOrderingSwitch() && IsSmartOrderingInstalled(trace) && CallSmrtInvitation(status, level);
}

bool CInkOrder::CallSmrtInkOrder(const CPrinterStatus& status, DWORD band) const
{
    const CTraceScope trace(L"CInkOrder::CallSmrtInkOrder");
    if (!m_bEnable)
        return false;
    if (m_strDepexe.IsEmpty())
        return true;
    // Start hands back the command line, and an empty one counts as a failed start. The band only
    // selects the mode text that the program is given.
    return !MakeInkRequest(FindLineMode(m_dwBorderLine, band), status).Start(m_strDepexe, trace).IsEmpty();
}

bool CInkOrder::CallSmrtInvitation(const CPrinterStatus& status, LONG level) const
{
    const CTraceScope trace(L"CInkOrder::CallSmrtInvitation");
    if (!HasOrderingSwitch())
        return true;
    trace.Write(L"m_strDepexe = %s\n", m_strDepexe);
    // Level 0 means that no invitation is wanted. Nothing is started, and that counts as success.
    if (m_strDepexe.IsEmpty() || level == 0)
        return true;

    // Level 2 gives the mode "INVITE2".
    const CString mode = FormatString(L"INVITE%ld", level);
    trace.Write(L"strOrderLevel = %s.\n", mode);
    const CString commandLine = MakeInkRequest(mode, status).Start(m_strDepexe, trace);
    if (commandLine.IsEmpty())
        return false;
    trace.Write(L"StartExe(%s) - %d.\n", commandLine, TRUE);
    return true;
}
