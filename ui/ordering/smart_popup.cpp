#include "ui/ordering/smart_popup.h"

#include "core/app/app.h"
#include "core/app/model_info.h"
#include "core/app/usage_counters.h"
#include "core/base/library_loader.h"
#include "core/log/trace.h"
#include "ui/ordering/ink_order.h"
#include "ui/ordering/ink_survey.h"
#include "ui/ordering/ordering_program.h"
#include "ui/ordering/popup_start.h"
#include "ui/ordering/smart_ordering_api.h"

#include <algorithm>
#include <array>

namespace
{
using IoIcInfos = std::array<IoIcInfo, MAX_INKS>;

// The lowest level when no ink has one.
constexpr DWORD NO_LEVEL = 0xFFFFFFFF;

// The entries point into the survey.
IoIcInfos MakeEntries(const InkSurvey& survey)
{
    IoIcInfos entries = {};
    std::ranges::transform(survey.inks, entries.begin(), [](const OrderInk& ink) {
        return IoIcInfo{.nM1 = ink.code,
                        .nRem = ink.remaining,
                        .nNotyfyColor = ink.notifyColor,
                        .byCondition = ink.condition,
                        .lpTCode = ink.cartridgeCode.c_str()};
    });
    return entries;
}

void TraceInfo(const IoSmrtInfo& info, const CTraceScope& trace)
{
    trace.Write(L"IoSmrtInfo.lpMode = %s\n", info.lpMode);
    for (DWORD i = 0; i < info.dwInkCount; ++i)
    {
        const IoIcInfo& ink = info.pInks[i];
        trace.Write(L"IoIcInfo[%d].nM1 = %d, nM2 = %d, nM4 = %d, nRem = %d, byCondition = %d\n", i, ink.nM1, ink.nM2,
                    ink.nM4, ink.nRem, ink.byCondition);
        trace.Write(L"IoIcInfo[%d].lpTCode = %s\n", i, ink.lpTCode);
        trace.Write(L"IoIcInfo[%d].nNotyfyColor = %d\n", i, ink.nNotyfyColor);
    }
}

bool IsAutomatic(const CString& mode)
{
    return mode.Find(L"MENU") < 0 && mode.Find(L"INVITE") < 0;
}

bool IsOrderDue(const IoIcInfos& entries, const CTraceScope& trace)
{
    // A model that reports no ink levels has no ink that could be low.
    const auto withLevels = std::span(entries).first(std::min<size_t>(GetInkCountRemain(), entries.size()));
    const DWORD dwMinQuant = withLevels.empty() ? NO_LEVEL : std::ranges::min(withLevels, {}, &IoIcInfo::nRem).nRem;

    const CInkOrder order;
    const CString& key = GetApp().m_BaseInfo.m_csCurrentUserKey;
    const DWORD dwLevels = order.GetMinInkOrderLevel(key);
    trace.Write(L"dwLevels = %d\n", dwLevels);
    trace.Write(L"dwMinQuant = %d\n", dwMinQuant);

    const bool low = dwMinQuant == 0 || (dwLevels != CInkOrder::NO_ORDER_LEVEL && dwLevels > dwMinQuant);
    if (low && order.GetAlreadyPurchased(key) != TRUE)
        return true;
    trace.Write(L"Fusei Start\n");
    return false;
}

// "Already purchased" keeps the automatic pop-up quiet until a cartridge is replaced, which may have happened while
// the window was open.
void RecordAnswer(CSmrtDunekaParam& printer, const CString& mode, int answer, bool inkReplaced)
{
    if (answer == SMART_ANSWER_PURCHASED)
    {
        printer.SetAlreadyPurchased(!inkReplaced);
        CountUsage(USAGE_SMART_ORDER_PURCHASED, printer.m_csPrinterName);
    }
    else if (answer == SMART_ANSWER_DECLINED)
    {
        if (mode == L"AUTO00")
        {
            printer.SetDisableState();
            printer.SetAlreadyPurchased(!inkReplaced);
        }
        else
        {
            printer.UpdateInkOrderLevels();
        }
        CountUsage(USAGE_SMART_ORDER_DECLINED, printer.m_csPrinterName);
    }
}

void CallLibrary(const CString& path, CSmrtDunekaParam& printer, const IoSmrtInfo& info, const InkSurvey& survey,
                 const CTraceScope& trace)
{
    const UniqueModule library = LoadSmartOrderingLibrary(path, trace);
    const auto popUp09 = GetExport<DunekaPopupFY09Fn>(library.get(), SMART_POPUP_FY09);
    const auto popUp07 = GetExport<DunekaPopupFY07Fn>(library.get(), SMART_POPUP_FY07);
    if (!popUp09 && !popUp07)
        return;

    trace.Write(popUp09 ? L"call smart duneka api FY09\n" : L"call smart duneka api FY07\n");
    printer.SetOrderMode(info.lpMode);
    printer.ReadBorderLine();
    printer.SetInkReplaced(FALSE);

    const CBaseInfo& base = GetApp().m_BaseInfo;
    const BYTE* status = survey.statusReply.empty() ? nullptr : survey.statusReply.data();
    const int answer = popUp09 ? popUp09(printer.m_csPrinterName, base.m_csBmpResName, base.m_csResDllName, &info,
                                         status, survey.notGenuine)
                               : popUp07(printer.m_csPrinterName, base.m_csBmpResName, base.m_csResDllName, &info);
    const bool inkReplaced = printer.GetInkReplaced() != FALSE;
    printer.SetInkReplaced(FALSE);
    trace.Write(L"result %d\n", answer);
    RecordAnswer(printer, info.lpMode, answer, inkReplaced);
}
} // namespace

void ShowSmartPopUp(CSmrtDunekaParam printer, const CString& mode, const OrderInkTexts& callersInks,
                    const CTraceScope& trace)
{
    if (!StoreBaseInfo(printer) || CreatePrinterDependInfoManager() != MODEL_INFO_OK || !HasOrderingKey(printer, trace))
        return;
    std::optional<InkSurvey> survey = SurveyInks(printer, callersInks, trace);
    if (!survey)
        return;

    // The library is given no size, and finds the end of an ASCII reply by its terminator.
    if (!survey->statusReply.empty())
        survey->statusReply.push_back(0);
    const IoIcInfos entries = MakeEntries(*survey);
    const IoSmrtInfo info = {
        .lpMode = mode, .dwFormat = IO_SMRT_INFO_FORMAT, .dwInkCount = survey->inks.size(), .pInks = entries.data()};
    TraceInfo(info, trace);

    const CString path = FindSmartOrderingLibrary(printer, trace);
    if (!path.IsEmpty() && (!IsAutomatic(mode) || IsOrderDue(entries, trace)))
    {
        CallLibrary(path, printer, info, *survey, trace);
        GetApp().m_DetailUsageLog.WriteWmxLogFile();
    }
    trace.Write(L"release printer status\n");
}
