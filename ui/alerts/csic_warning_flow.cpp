/*
 * Carries the cartridge check from the printer's status to the warning the user sees. Initialize
 * keeps the names and today's date, on which the later steps rely. ReadStatus must come before
 * Plan, which uses the switch and the status it read. Plan also fills m_wrType, from which Warn
 * takes the form and the mask, so Warn comes last. A warning that ends with IDOK stores today's
 * date under the user's key, and a later Plan reads it back to judge whether enough time has
 * passed.
 */
#include "ui/alerts/csic_warning_flow.h"

#include "comm/cartridges/csic_ii_status_check.h"
#include "comm/status/logo_flags.h"
#include "core/app/app.h"
#include "core/app/current_user_key.h"
#include "core/app/model_info.h"
#include "core/base/scope_exit.h"
#include "core/config/csic_settings.h"
#include "core/driver/ini_file.h"
#include "core/driver/language_module.h"
#include "ui/alerts/csic_warning_dlg.h"

namespace
{
// SaveLastCheck writes this value and GetLastCheck reads it, both under the current user's key.
constexpr wchar_t LAST_CHECK_VALUE[] = L"CsicLastCheck";
// The limit is in bytes, not characters: 260 characters of two bytes give 520.
constexpr DWORD MAX_DATE_BYTES = MAX_PATH * sizeof(wchar_t);
constexpr int ZINTAR_DAT_TYPE5DLG_FY12_ENABLE = 1;
constexpr int GEOID_TAIWAN = 237;

// By CsicTimeType.
constexpr LPCWSTR TIME_TYPE_NAMES[] = {L"default", L"CSICTIMETYPE_ONEWEEK", L"CSICTIMETYPE_ONEDAY",
                                       L"CSICTIMETYPE_MKIWT", L"CSICTIMETYPE_TWOMONTHS"};

// Text that reads as empty gives nothing. Text that is there but holds no number still counts as a
// date, 0,0,0, because ParseCsicDate never fails.
std::optional<CsicDate> ReadDate(const CRegistryKey& key, LPCWSTR valueName)
{
    const CString text = key.GetString(valueName, L"", MAX_DATE_BYTES);
    return text.IsEmpty() ? std::nullopt : std::optional(ParseCsicDate(text.View()));
}

// GetSystemTime gives UTC, so around midnight the day can differ from the one on the user's clock.
// A DebugSysTimeStr value, in the same "year,month,day" form, takes the place of the clock.
CsicDate GetCsicToday()
{
    SYSTEMTIME now;
    GetSystemTime(&now);
    return ReadDate(CRegistryKey(HKEY_LOCAL_MACHINE, DEBUG_KEY), L"DebugSysTimeStr")
        .value_or(CsicDate{now.wYear, now.wMonth, now.wDay});
}

std::optional<CsicDate> GetLastCheck()
{
    return ReadDate(OpenCurrentUserKey(), LAST_CHECK_VALUE);
}

int ReadNation(const CTraceScope& trace)
{
    const int geoId = GetNationGeoID();
    trace.Write(L"GeoID = %#x\n", geoId);
    return geoId;
}

// Compares the whole language id, so a Chinese driver with another sublanguage does not match.
bool IsTraditionalChineseDriver()
{
    const CBaseInfo& base = GetApp().m_BaseInfo;
    return CLmw(base.m_csPrinterName, base.m_csDriverName, base.m_csModelID).GetLanguageId() ==
           MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL);
}
} // namespace

CCsicWarningFlow::CCsicWarningFlow(const Traits& traits, HWND parent)
    : CModelessDialog(IDD_CSIC_WAIT, parent), m_traits(traits)
{
}

// An empty name leaves the members as they were. The date is taken once, so the timing test and
// the date saved after the warning agree even if the dialog stays open past midnight.
bool CCsicWarningFlow::Initialize(const CString& printerName, const CString& profileFile)
{
    const CTraceScope trace(FormatString(L"%s::Initialize", m_traits.className));
    if (printerName.IsEmpty())
        return false;

    m_csPrinterName = printerName;
    m_csProfileFile = profileFile;
    m_today = GetCsicToday();
    trace.Write(L"Year = %d, Month = %d, Day = %d\n", m_today.year, m_today.month, m_today.day);
    return true;
}

// The switch is stored before the printer is asked, so it is set even when the status check fails.
bool CCsicWarningFlow::ReadStatus(const CTraceScope& trace, CsicStatusCheck& status)
{
    m_bMKIWT = ReadIniInt(L"CSIC", L"MKIWT", 0, m_csProfileFile) == SWITCH_ON;
    trace.Write(m_bMKIWT ? L"MKIWT On\n" : L"MKIWT Off\n");

    status.SetUseWindow(m_pCheckWindow);
    const CsicCheckResult result = status.CheckPrnStatus(m_csPrinterName);
    if (result != CSIC_CHECK_OK)
        trace.Write(L"Error CsicStatusCheck : %d\n", result);
    return result == CSIC_CHECK_OK;
}

// The nation is looked up only with the switch on and on NT; otherwise m_wrType is left alone.
// With the switch off, the RC code alone decides. With it on, a system other than NT is always due
// a warning.
std::optional<CsicCheckPlan> CCsicWarningFlow::Plan(const CTraceScope& trace, const CsicStatusCheck& status)
{
    CsicSituation situation = {.byNation = m_bMKIWT,
                               .winNT = GetApp().m_bWinNT,
                               .rcCode = status.GetRCcodeField(),
                               .allColors = RCallColor(),
                               .today = m_today};
    trace.Write(L"LOGO result : %#x\n", status.GetLogoResultField());
    if (situation.byNation && situation.winNT)
    {
        situation.geoId = ReadNation(trace);
        situation.lastWarning = GetLastCheck();
        m_wrType = GetWrType(situation.geoId);
        // The time rule is traced only where it decides: the nation is known and the RC code has
        // not already asked for a check.
        if (situation.geoId != NATION_UNKNOWN && !PrinterAsksForCheck(situation))
            trace.Write(L"CheckWrTiming():case %s:\r\n", TIME_TYPE_NAMES[m_wrType.timeType]);
    }
    return PlanCartridgeCheck(situation);
}

// A logo result in the status is used first, limited to the planned inks. Without one, a printer
// for which JudgesCartridgesItself holds gets 0, and its chips are not read. For the rest the
// chips are read. Callers must tell 0, no ink flagged, from nothing, a failed reading.
std::optional<uint32_t> CCsicWarningFlow::FindFlaggedInks(const CTraceScope& trace, const CsicStatusCheck& status,
                                                          const CsicCheckPlan& plan) const
{
    if (status.GetLogoResultField() != DWORD_NOT_REPORTED)
        return CheckLOGOflagErr(status.GetLogoResultField(), plan.inks);
    if (JudgesCartridgesItself())
        return 0;

    CsicIIStatusCheck chips(m_csProfileFile);
    chips.SetUseWindow(m_pCheckWindow);
    const CsicCheckResult result = chips.CheckComInkStatus(
        m_csPrinterName, {.useStatusRc = plan.byRcCode, .allowMissingRc = m_traits.allowMissingRc});
    if (result != CSIC_CHECK_OK)
    {
        trace.Write(L"Error CsicIIStatusCheck : %d\n", result);
        return std::nullopt;
    }
    return chips.GetLogoResult();
}

void CCsicWarningFlow::TraceChipsDone(const CTraceScope& trace, const CsicStatusCheck& status,
                                      const CsicCheckPlan& plan) const
{
    // This repeats the conditions under which FindFlaggedInks reads the chips, narrowed to plans
    // made from the RC code, so the two have to change together.
    if (plan.byRcCode && status.GetLogoResultField() == DWORD_NOT_REPORTED && !JudgesCartridgesItself())
        trace.Write(L"Exit %s::OnResultKXStatus\n", m_traits.className);
}

// Tries the forms in order until one opens. Only DIALOG_NOT_CREATED leads on to the next form; any
// other result is an answer and ends the loop. If no form opens, DIALOG_NOT_CREATED is returned
// and no date is saved.
int CCsicWarningFlow::Warn(const CTraceScope& trace, uint32_t flaggedInks, HWND forwardWindow, CProgressMeter* meter)
{
    int result = DIALOG_NOT_CREATED;
    for (const CsicWarningForm* form : ChooseForms(trace))
    {
        CCsicWarningDlg dialog(*form);
        dialog.m_hForwardWnd = forwardWindow;
        m_CsicModalBox = &dialog;
        // The member points at a local dialog, so it has to be cleared on every way out of this
        // pass. The guard is declared after the dialog and therefore runs before the dialog is
        // destroyed.
        const ScopeExit forget([&] { m_CsicModalBox = nullptr; });

        // Compares addresses, not contents, because CCsicFY12WrDlg6 is a copy of CCsicFY06WrDlg6
        // under another name.
        const bool traced = form == &CCsicFY12WrDlg6;
        if (traced)
            trace.Write(L"DoModal()Start \r\n");
        result = dialog.DoModal(flaggedInks, meter, m_wrType.mask);
        if (traced)
            trace.Write(L"DoModal()End iRet=%d\r\n", result);
        if (result != DIALOG_NOT_CREATED)
            break;
    }

    trace.Write(L"Warning result : iRet = %s\n", result == IDOK       ? L"IDOK"
                                                 : result == IDCANCEL ? L"IDCANCEL"
                                                                      : L"OtherID");
    // Only IDOK counts as confirmed. After any other result the old date stays, so this warning
    // does not delay the next one.
    if (result == IDOK)
        SaveLastCheck();
    return result;
}

// The two tables of nations that the trace speaks of have the same rows, so one serves for both.
CsicWrType CCsicWarningFlow::GetWrType(int geoId) const
{
    const CTraceScope trace(FormatString(L"%s::GetWrType()\r\n", m_traits.className));
    const CsicWrType wrType = FindNationWrType(geoId);
    if (geoId == NATION_UNKNOWN)
    {
        trace.Write(L"GetWrType():return CSICDISPTYPE_DEFAULT;\r\n");
        return wrType;
    }

    // The type is already settled here; the model and the switch only shape the trace.
    const bool largeFormat = GetPrinterDependInfoManager().GetPrinterModel() == PRINTMODEL_LFPA3;
    trace.Write(L"(nPrinterModel %s PRINTMODEL_LFPA3)\r\n", largeFormat ? L"==" : L"!=");
    const int fy12 = ReadFY12Switch();
    const bool isFY12 = fy12 == ZINTAR_DAT_TYPE5DLG_FY12_ENABLE;
    if (!largeFormat)
        trace.Write(L"( ZINTAR_DAT_TYPE5DLG_FY12_ENABLE %s dwRet[%d] )\r\n", isFY12 ? L"==" : L"!=", fy12);
    trace.Write(L"g_dwCsicWrTypeGrp%s[ii][CSICWRIDX_DISP] %d\r\n", largeFormat || isFY12 ? L"2" : L"", wrType.dispType);
    return wrType;
}

// The section is the model's ID. The default of 0 makes a model without the entry count as not
// FY12.
int CCsicWarningFlow::ReadFY12Switch() const
{
    return ReadIniInt(GetApp().m_BaseInfo.m_csModelID, L"CsicType5DlgFY12andAfter", 0, m_csProfileFile);
}

std::vector<const CsicWarningForm*> CCsicWarningFlow::ChooseForms(const CTraceScope& trace) const
{
    std::vector<const CsicWarningForm*> forms;
    switch (m_wrType.dispType)
    {
    case CSICDISPTYPE_2:
        trace.Write(L"CSICDISPTYPE_2 == m_dwDispType\r\n");
        // The special form goes in front and the usual one stays behind it as a fallback. Other
        // nations of this type, such as Japan with GeoID 122, get only the usual one.
        if (ReadNation(trace) == GEOID_TAIWAN && IsTraditionalChineseDriver())
            forms.push_back(&CCsicFY06WrDlg5);
        forms.push_back(&CCsicFY06WrDlg2);
        break;
    case CSICDISPTYPE_3:
        trace.Write(L"CSICDISPTYPE_3 == m_dwDispType\r\n");
        forms.push_back(&CCsicFY06WrDlg3);
        break;
    case CSICDISPTYPE_4:
        trace.Write(L"CSICDISPTYPE_4 == m_dwDispType\r\n");
        forms.push_back(&CCsicFY06WrDlg4);
        break;
    case CSICDISPTYPE_6:
        trace.Write(L"CSICDISPTYPE_6 == m_dwDispType\r\n");
        forms.push_back(&ChooseSixthForm(trace));
        break;
    default:
        break;
    }
    // Forms without a template are dropped before the general form is added, so the list is never
    // empty and the general form always comes last.
    std::erase_if(forms, [](const CsicWarningForm* form) { return !form->Exists(); });
    forms.push_back(&CCsicFY06WrDlg);
    return forms;
}

// Without the trait the switch is not read at all. The two forms differ only in name and address,
// so the choice shows in the trace.
const CsicWarningForm& CCsicWarningFlow::ChooseSixthForm(const CTraceScope& trace) const
{
    if (!m_traits.hasFY12Form)
        return CCsicFY06WrDlg6;
    const bool isFY12 = ReadFY12Switch() == ZINTAR_DAT_TYPE5DLG_FY12_ENABLE;
    trace.Write(L"ZINTAR_DAT_TYPE5DLG_FY12_ENABLE %s dwRet\r\n", isFY12 ? L"==" : L"!=");
    return isFY12 ? CCsicFY12WrDlg6 : CCsicFY06WrDlg6;
}

// Writes the layout that ParseCsicDate reads. Each part is padded to four digits, so month 3 and
// day 8 are stored as 0003 and 0008.
void CCsicWarningFlow::SaveLastCheck() const
{
    OpenCurrentUserKey(KEY_ALL_ACCESS)
        .SetString(LAST_CHECK_VALUE, FormatString(L"%04d,%04d,%04d", m_today.year, m_today.month, m_today.day));
}
