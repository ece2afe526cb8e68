#include "comm/status/printer_status.h"

#include "comm/status/paper_texts.h"
#include "comm/status/placeholders.h"
#include "core/app/app.h"
#include "core/app/model_info.h"
#include "core/config/ink_info.h"
#include "core/driver/driver_info_modules.h"
#include "core/log/trace.h"

namespace
{
constexpr int LISTED_INKS = 6;

constexpr wchar_t INK[] = L"%ink%";
constexpr wchar_t QUEUE_NAME[] = L"%queuename%";

// A main text that lists inks: those with one of `states` or `warnings`, and none of `exceptStates`.
struct InkListRule
{
    UINT textId;
    uint8_t states = 0;
    uint8_t warnings = 0;
    uint8_t exceptStates = 0;

    bool Lists(const CStatusBuff& record, int ink) const
    {
        const uint8_t state = record.InkState(ink);
        return ((state & states) || (record.InkWarnings(ink) & warnings)) && !(state & exceptStates);
    }
};

constexpr InkListRule INK_LIST_RULES[] = {
    {IDS_MAIN_CARTRIDGE_MISSING, INK_STATE_END},
    {IDS_MAIN_CARTRIDGE_WRONG, INK_STATE_END},
    {IDS_MAIN_INK_OUT, INK_STATE_EMPTY},
    {IDS_MAIN_BLACK_PRINT_MODE, INK_STATE_EMPTY},
    {IDS_MAIN_COLOR_INK_OUT, INK_STATE_EMPTY},
    {IDS_MAIN_CARTRIDGE_NOT_GENUINE, INK_STATE_NOT_GENUINE},
    {IDS_MAIN_CARTRIDGE_UNRECOGNIZED, INK_STATE_UNRECOGNIZED},
    {IDS_MAIN_INITIAL_FILL, INK_STATE_FAULTY},
    {IDS_MAIN_CARTRIDGE_PROBLEM, INK_STATE_END | INK_STATE_FAULTY | INK_STATE_UNRECOGNIZED | INK_STATE_NOT_GENUINE},
    {IDS_MAIN_INK_LOW, 0, INK_WARNING_LOW, INK_STATE_NOT_GENUINE},
    {IDS_MAIN_INK_VERY_LOW, 0, INK_WARNING_VERY_LOW, INK_STATE_UNRECOGNIZED | INK_STATE_NOT_GENUINE},
    {IDS_MAIN_INK_USED_UP_SOON, 0, INK_WARNING_USED_UP_SOON, INK_STATE_NOT_GENUINE},
    {IDS_MAIN_WRONG_PRINTER},
    {IDS_MAIN_CARTRIDGE_NOTICE},
    {IDS_MAIN_CARTRIDGE_CHECK},
};

// Null for a text that lists no inks.
const InkListRule* FindInkListRule(UINT textId, UINT regionalId)
{
    // Where the general wording stands in for another text, it lists the inks of an initial fill.
    if (regionalId == IDS_MAIN_INITIAL_FILL_GENERAL && regionalId != textId)
        textId = IDS_MAIN_INITIAL_FILL;
    const auto rule = std::ranges::find(INK_LIST_RULES, textId, &InkListRule::textId);
    return rule != std::end(INK_LIST_RULES) ? rule : nullptr;
}

// The wording for the driver's region and language.
UINT RegionalTextId(UINT textId)
{
    const CK_SPxxxxApp& app = GetApp();
    if (textId == IDS_MAIN_CARTRIDGE_NOTICE || textId == IDS_MAIN_INITIAL_FILL)
    {
        if (!HasRegionalInkTexts())
            return IDS_MAIN_INITIAL_FILL_GENERAL;
        if (textId == IDS_MAIN_CARTRIDGE_NOTICE && app.m_nLanguage == CK_SPxxxxApp::LANGUAGE_WITH_OWN_TEXTS)
            return IDS_MAIN_CARTRIDGE_NOTICE_ALT;
    }
    if (textId == IDS_MAIN_BLACK_PRINT_MODE && app.m_nLoadingLanguage == CK_SPxxxxApp::LOADING_LANGUAGE_WITH_OWN_TEXTS)
        return IDS_MAIN_BLACK_PRINT_MODE_ALT;
    return textId;
}

CString WrongPrinterName()
{
    CString name = GetApp().m_csWrongPrinterName.Get();
    if (IsResourceRtlReading())
        name += LEFT_TO_RIGHT_MARK;
    return name;
}

CString ListInks(const InkListRule& rule, const CStatusBuff& record)
{
    CString list = rule.textId == IDS_MAIN_WRONG_PRINTER ? WrongPrinterName() : CString();
    CPrnInkInfoEx inks(GetApp().m_BaseInfo.m_csPrinterName, GetResourceModule());
    for (int ink = 0; ink < std::min(GetInkCountMax(), LISTED_INKS); ++ink)
    {
        if (!rule.Lists(record, ink))
            continue;
        const auto name = inks.GetInkCartName(record.ReportedInkCodes(), ink);
        if (name && !name->IsEmpty())
            list += *name + L"\r\n";
    }
    return list;
}

UINT ButtonNameId(UINT textId)
{
    switch (textId)
    {
    case IDS_MAIN_BLACK_PRINT_MODE:
        return IDS_BUTTON_NAME_BLACK_PRINT;
    case IDS_MAIN_PRESS_PAPER_BUTTON:
        return IDS_BUTTON_NAME_PAPER;
    case IDS_MAIN_PRESS_CANCEL_BUTTON:
        return IDS_BUTTON_NAME_CANCEL;
    default:
        return IDS_BUTTON_NAME_DEFAULT;
    }
}

CString PaperSizeName(const CStatusBuff& record)
{
    const CBaseInfo& base = GetApp().m_BaseInfo;
    CString name;
    if (const auto number = FindPaperSizeNumber(record.m_byInfo07, GetPrinterDependInfoManager().GetCountryID()))
    {
        CKodi2Module driver(base.m_csDriverName, base.m_csModelID, base.m_csPrinterName, base.m_csPortName);
        name = driver.GetRscString(*number);
    }
    return name.IsEmpty() ? LoadResourceString(IDS_PAPER_SIZE_UNKNOWN) : name;
}

Placeholder Text(std::wstring_view name, const CString& text)
{
    return {name, [text] { return std::wstring(text); }};
}

Placeholder ResourceText(std::wstring_view name, UINT id)
{
    return {name, [id] { return std::wstring(LoadResourceString(id)); }};
}

std::vector<Placeholder> PaperPlaces(const CStatusBuff& record)
{
    const PaperPlaceTexts texts = ChoosePaperPlaceTexts(record, GetPaperPathInfoTypeID());
    return {ResourceText(L"%paperpath%", texts.path), ResourceText(L"%papersource%", texts.source)};
}

// The list takes the first kind of place that the text has for it.
void AddInkList(std::vector<Placeholder>& placeholders, const CString& text, const CString& list)
{
    for (const LPCWSTR name : {INK, QUEUE_NAME})
    {
        if (text.Find(name) >= 0)
        {
            placeholders.push_back(Text(name, list));
            return;
        }
    }
    placeholders.push_back(FormatArgument(L"%s", list.GetString()));
    placeholders.push_back(EscapedPercent());
}

CString Fill(const CString& text, std::vector<Placeholder> placeholders)
{
    return CString(FillPlaceholders(text.View(), std::move(placeholders)));
}
} // namespace

bool HasRegionalInkTexts()
{
    const CString& rid = GetApp().m_csRID;
    return rid == L"40" || rid == L"41";
}

CString CPrinterStatus::LoadStatusString() const
{
    CTraceScope trace(L"CPrinterStatus::LoadStatusString()");
    const UINT textId = m_StatusInfo.mainTextId;
    const UINT regionalId = RegionalTextId(textId);
    const CString text = LoadResourceString(regionalId);
    if (text.IsEmpty())
        return text;

    std::vector<Placeholder> placeholders = PaperPlaces(m_StatusBuff);
    if (const InkListRule* rule = FindInkListRule(textId, regionalId))
    {
        const CString list = ListInks(*rule, m_StatusBuff);
        trace.Write(L"csSubMsg = %s\n", list);
        AddInkList(placeholders, text, list);
    }
    placeholders.push_back(Text(L"%mnt%", GetApp().m_csMaintenanceBox1));
    placeholders.push_back(ResourceText(L"%btn%", ButtonNameId(textId)));
    placeholders.push_back(Text(QUEUE_NAME, WrongPrinterName()));
    placeholders.push_back({L"%papersize%", [this] { return std::wstring(PaperSizeName(m_StatusBuff)); }});
    return Fill(text, std::move(placeholders));
}

CString CPrinterStatus::ReplacePaperPlaceholders() const
{
    if (m_StatusInfo.subTextId != IDS_SUB_FATAL_ERROR_CODE)
        return Fill(LoadResourceString(m_StatusInfo.subTextId), PaperPlaces(m_StatusBuff));
    if (m_StatusBuff.m_byFatalErrNum == 0)
        return LoadResourceString(IDS_SUB_FATAL_ERROR);
    return Fill(LoadResourceString(IDS_SUB_FATAL_ERROR_CODE),
                {Text(L"%FatalErrorInfo%", FormatString(L"%02X", m_StatusBuff.m_byFatalErrInfo))});
}
