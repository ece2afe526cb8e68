/*
 * Gathers what the pop-up needs to know about the inks from a single status reply. SurveyInks
 * loads the driver's resources first, because the cartridge names are looked up in them, and then
 * reads the printer. The same reply serves the logo check and the status object. ChooseInks then
 * takes one of three sources, all of which give the same kind of rows, and the last step adjusts
 * the levels whichever source was used.
 */
#include "ui/ordering/ink_survey.h"

#include "comm/cartridges/csic_ii_status_check.h"
#include "comm/direct/get_printer_status.h"
#include "comm/status/logo_flags.h"
#include "comm/status/status_info.h"
#include "core/app/app.h"
#include "core/app/model_info.h"
#include "core/app/resource_modules.h"
#include "core/config/csic_settings.h"
#include "core/config/ink_info.h"
#include "core/driver/driver_paths.h"
#include "core/log/trace.h"
#include "ui/ordering/popup_params.h"

namespace
{
// Gives one bit per ink whose logo check failed. The result is 0 both when nothing was flagged and
// when a check could not be completed, so the caller cannot tell these apart.
uint32_t ReadLogoFlags(const CPopUpParam& printer, const CGetPrinterStatus& reader, Bytes& reply)
{
    CsicStatusCheck check;
    if (check.CheckPrnStatus(reader.GetChannel(), reader.GetChannelMode(), reply) != CSIC_CHECK_OK)
        return 0;
    // A logo field in the first check settles the matter. Only without one is the driver's profile
    // read and the second check, which talks to the printer's channel again, considered.
    if (check.GetLogoResultField() != DWORD_NOT_REPORTED)
        return CheckLOGOflagErr(check.GetLogoResultField(), RCallColor());

    const CString profile = GetProfilePath(printer.m_csDriverName, printer.m_csModelID, printer.m_csPrinterName);
    GetApp().ReadProfileValue(printer.m_csModelID, profile);
    if (JudgesCartridgesItself())
        return 0;
    CsicIIStatusCheck chips(profile);
    const CsicCheckResult result =
        chips.CheckComInkStatus(printer.m_csPrinterName, reader.GetChannel(), reader.GetChannelMode(), reply);
    return result == CSIC_CHECK_OK ? chips.GetLogoResult() : 0;
}

// Joins the two lines as "code|text". A cartridge that is not found gives "|", so the ink still
// has its row.
std::wstring GetCartridgeCode(CPrnInkInfoEx& names, uint16_t inkCode, uint16_t size, int ink, const CTraceScope& trace)
{
    trace.Write(L"get Tcode %d\n", ink);
    const CartridgeLines lines = names.GetDunxCartridgeSx(inkCode, size, ink).value_or(CartridgeLines{});
    const CString code = FormatString(L"%s|%s", lines.first, lines.second);
    trace.Write(L"Tcode = %s\n", code);
    return code.GetString();
}

// The status must have a buffer, since it is used here without a test; ChooseInks makes sure of
// that.
std::vector<OrderInk> GetReportedInks(const CPrinterStatus& status, CPrnInkInfoEx& names, const CTraceScope& trace)
{
    auto conditions = UnreportedBytes<MAX_INKS>();
    auto levels = UnreportedBytes<MAX_INKS>();
    status.GetInkStatus(INK_STATUS_CONDITIONS, conditions);
    status.GetInkStatus(INK_STATUS_LEVELS, levels);
    const CStatusBuff& record = *status.GetStatusBuff();

    std::vector<OrderInk> inks;
    // Runs over all the inks the model can hold, not just the number the printer reports, so that
    // position i means ink i in the result.
    for (int ink = 0; ink < GetInkCountMax(); ++ink)
    {
        const uint16_t code = record.m_wInkCode[ink];
        // Only the low byte is passed on, so 0x0105 becomes 0x05. The colour and cartridge lookups
        // still get the whole code.
        inks.push_back({.code = LOBYTE(code),
                        .remaining = levels[ink],
                        .notifyColor = static_cast<uint8_t>(GetColorNotifyValue(code)),
                        .condition = conditions[ink],
                        .cartridgeCode = GetCartridgeCode(names, code, record.m_byInkInfo[ink], ink, trace)});
    }
    return inks;
}

// Used when there is neither a complete set of texts nor a status. The codes come from the model's
// settings, and level and condition are marked as not reported instead of being made up.
std::vector<OrderInk> GetUsualInks(CPrnInkInfoEx& names, const CTraceScope& trace)
{
    const InkCodes codes = CPrnInkInfoEx::GetInkCartCodes().value_or(InkCodes{});
    std::vector<OrderInk> inks;
    for (int ink = 0; ink < GetInkCountMax(); ++ink)
    {
        const uint8_t code = LOBYTE(codes[ink]);
        inks.push_back({.code = code,
                        .remaining = NOT_REPORTED,
                        .notifyColor = static_cast<uint8_t>(CPrnInkInfoEx::FindInkCartValue(ink)),
                        .condition = NOT_REPORTED,
                        .cartridgeCode = GetCartridgeCode(names, code, NOT_REPORTED, ink, trace)});
    }
    return inks;
}

std::vector<OrderInk> ChooseInks(const OrderInkTexts& callersInks, const CPrinterStatus* status, CPrnInkInfoEx& names,
                                 const CTraceScope& trace)
{
    // Complete texts from the caller win even if the printer was read. The reply and the logo
    // flags of that reading are still kept in the survey.
    if (callersInks.IsComplete())
    {
        trace.Write(L"found ink info\n");
        trace.Write(L"IoParamInfo2.lpDunxTcode = %s\n", CString(callersInks.cartridgeCodes));
        trace.Write(L"IoParamInfo2.lpDunxColor = %s\n", CString(callersInks.notifyColors));
        return ParseOrderInks(callersInks, GetInkCountMax());
    }
    trace.Write(L"not found ink info\n");
    // Both tests are needed: the object is null when the printer was not read, and one that exists
    // may have no buffer.
    if (status && status->GetStatusBuff())
    {
        trace.Write(L"get printer status is success\n");
        return GetReportedInks(*status, names, trace);
    }
    trace.Write(L"get printer status is failed\n");
    return GetUsualInks(names, trace);
}
} // namespace

std::optional<InkSurvey> SurveyInks(const CPopUpParam& printer, const OrderInkTexts& callersInks,
                                    const CTraceScope& trace)
{
    trace.Write(L"load resource dll\n");
    // Declared before `names`, which uses these resources. Locals are destroyed in reverse order,
    // so the modules outlive it.
    CResourceModules modules;
    if (!modules.LoadResources(GetApp().m_BaseInfo.m_csResDllName))
        return std::nullopt;
    CPrnInkInfoEx names(printer.m_csPrinterName, modules.Resources());

    trace.Write(L"get printer status\n");
    InkSurvey survey;
    CGetPrinterStatus reader;
    std::unique_ptr<CPrinterStatus> status;
    // A result of 0 or less is a failed reading. The survey goes on without a status and does not
    // fail.
    if (reader.ProcMain(printer.m_csPrinterName, survey.statusReply) > 0)
    {
        // For other countries the check is skipped and notGenuine stays 0, which here does not
        // mean that the cartridges were checked.
        if (GetPrinterDependInfoManager().GetCountryID() == COUNTRY_OVERSEAS)
        {
            // Keeps only the bits of inks the model has. Four inks give the mask 0x0F, so flags of
            // 0x13 become 0x03.
            const uint32_t modelsInks = (1u << GetInkCount()) - 1;
            survey.notGenuine = ReadLogoFlags(printer, reader, survey.statusReply) & modelsInks;
            trace.Write(L"dwGenuine %d\n", survey.notGenuine);
        }
        status = CStatusInfo().CreateStatusObject(reader.GetChannel(), survey.statusReply, STATUSNO_NONE,
                                                  reader.IsNetworkChannel());
    }

    survey.inks = ChooseInks(callersInks, status.get(), names, trace);
    for (OrderInk& ink : survey.inks)
    {
        // A cartridge that is missing or cannot be used has no level that could call for an order.
        if (ink.condition >= CARTRIDGE_END && ink.condition <= CARTRIDGE_FAULTY)
            ink.remaining = INK_LEVEL_FULL;
    }
    trace.Write(L"release resource dll\n");
    return survey;
}
