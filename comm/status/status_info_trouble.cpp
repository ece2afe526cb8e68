#include "comm/status/status_info.h"

#include "comm/transport/kx_api_channel.h"
#include "core/app/app.h"
#include "core/base/library_loader.h"
#include "core/driver/profile_language.h"
#include "core/driver/utility_api.h"
#include "core/log/trace.h"

namespace
{
// The help that follows from the status alone, whatever the profile and the utility library say.
std::optional<TroubleType> FixedTroubleType(const StatusClassInfo& info)
{
    if (info.pStatusBuff && info.entry.realStatus == STATUSNO_OFFLINE)
        return TROUBLESHOOT_GOONLINE;
    if (info.entry.realStatus == STATUSNO_PAUSED)
        return TROUBLESHOOT_RESUME;

    const bool canChangeInk = !GetApp().m_csInkChangeProgram.IsEmpty();
    switch (info.entry.troubleKind)
    {
    case TROUBLE_KIND_ORDER_BOX:
        return TROUBLESHOOT_ORDER_BOX;
    case TROUBLE_KIND_INK_CHANGE:
        return canChangeInk ? TROUBLESHOOT_INK_CHANGE : TROUBLESHOOT_NONE;
    case TROUBLE_KIND_INK_CHANGE_AT_ONCE:
        return canChangeInk ? TROUBLESHOOT_INK_CHANGE_AT_ONCE : TROUBLESHOOT_NONE;
    default:
        return std::nullopt;
    }
}

bool IsLocalPrinter(const CBaseInfo& base)
{
    const KxPrinterName printer = ChooseKxPrinterName(base.m_csPrinterName, base.m_csPortName);
    const CKxApiChannel channel(printer.type, printer.name, KXCH_D4_COMMAND, KXMODE_COMMAND);
    return channel.IsChannelSelected() && !(channel.GetChannelMode() & KXMODE_NETWORK);
}

// Asks the driver's utility library which of its windows can help with a status.
class CUtilityProbe
{
public:
    explicit CUtilityProbe(const CTraceScope& trace)
        : m_Trace(trace), m_Base(GetApp().m_BaseInfo), m_bLocal(IsLocalPrinter(m_Base)),
          m_hLibrary(LoadDriverLibrary(m_Base.m_csUtilityDllName)),
          m_pfnIsSupported(GetExport<UtIsSupportTypeFn>(m_hLibrary.get(), UTILITY_IS_SUPPORT_TYPE))
    {
    }

    TroubleType Choose(const StatusInfoEntry& entry) const
    {
        if (!m_hLibrary)
            return TROUBLESHOOT_NONE;
        if (entry.troubleKind == TROUBLE_KIND_MAINTENANCE_TANK)
            return ChooseForMaintenanceTank();
        if (entry.realStatus == STATUSNO_PAPER_JAM)
        {
            if (!Supports(UTILITY_KIND_PAPER_JAM))
                return TROUBLESHOOT_NONE;
            return Offer(L"Paper Jam Window\n", UTILITY_PAPER_JAM_WINDOW, TROUBLESHOOT_TYPE_PAPERJAM);
        }
        if (entry.realStatus == STATUSNO_FATAL_ERROR)
            return Offer(L"General error\n", UTILITY_RESCUE_WINDOW, TROUBLESHOOT_TYPE_GENERAL);
        if (m_bLocal && entry.realStatus == STATUSNO_INITIAL_SETUP && GetApp().m_nSetupUtility != 0)
            return Offer(L"Setup Utility\n", UTILITY_SETUP, TROUBLESHOOT_TYPE_SETUP);
        if (m_bLocal && (!m_pfnIsSupported || Supports(UTILITY_KIND_INK_REPLACEMENT)))
            return Offer(L"Ink Replacement Utility\n", UTILITY_INK_REPLACEMENT, TROUBLESHOOT_TYPE_UTILITY);
        return Offer(L"Ink Replacement Window\n", UTILITY_INK_REPLACEMENT_WINDOW, TROUBLESHOOT_TYPE_WINDOW);
    }

private:
    TroubleType ChooseForMaintenanceTank() const
    {
        m_Trace.Write(L"Maintenance tank window\n");
        if (m_pfnIsSupported)
            m_Trace.Write(L"Success to GetProcAddress\n");
        return Supports(UTILITY_KIND_MAINTENANCE_TANK) ? TROUBLESHOOT_TYPE_TANKWINDOW : TROUBLESHOOT_NONE;
    }

    bool Supports(UtilityKind kind) const
    {
        return m_pfnIsSupported && m_pfnIsSupported(m_Base.m_csPrinterName, m_Base.m_csDriverName, kind) != 0;
    }

    // The type, if the library has the function that carries it out.
    TroubleType Offer(LPCWSTR traceLine, LPCSTR function, TroubleType type) const
    {
        m_Trace.Write(traceLine);
        return GetProcAddress(m_hLibrary.get(), function) ? type : TROUBLESHOOT_NONE;
    }

    const CTraceScope& m_Trace;
    const CBaseInfo& m_Base;
    const bool m_bLocal;
    const UniqueModule m_hLibrary;
    const UtIsSupportTypeFn m_pfnIsSupported;
};
} // namespace

void CStatusInfo::SetTroubleDialogInfo(StatusClassInfo& info) const
{
    CTraceScope trace(L"CStatusInfo::SetTroubleDialogInfo");
    const StatusInfoEntry& entry = info.entry;
    StatusActionInfo& action = info.action;
    if (const auto type = FixedTroubleType(info))
    {
        action.dwType = *type;
        return;
    }

    if (GetLanguageProfileInt(FormatString(L"TSS%03d", entry.troubleNumber), 0, m_csPath) == 0)
    {
        trace.Write(L"CStatusInfo::SetTroubleDialogInfo GetCurLangInt() == 0\n");
        return;
    }

    if (entry.troubleKind >= 0)
        action.dwType = CUtilityProbe(trace).Choose(entry);
    if (action.dwType == TROUBLESHOOT_TYPE_WINDOW)
        action.kind = entry.troubleKind;
    if (action.dwType != TROUBLESHOOT_NONE)
        return;

    action.guide =
        FindResourceW(GetResourceModule(), MAKEINTRESOURCEW(IDR_STEP_GUIDE_BASE + entry.troubleNumber), RT_RCDATA);
    if (action.guide)
        action.dwType = TROUBLESHOOT_STEP_GUIDE;
    else
        trace.Write(L"CStatusInfo::SetTroubleDialogInfo pTsInfo->dwType = 0 return\n");
}
