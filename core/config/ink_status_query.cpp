#include "core/config/ink_status_query.h"

#include "core/app/app.h"
#include "core/app/model_info.h"
#include "core/driver/ini_file.h"
#include "core/driver/resource_ids.h"
#include "core/log/trace.h"

namespace
{
constexpr wchar_t QUERY_SWITCH[] = L"EnableStatUrl";
constexpr wchar_t HEADER_SWITCH[] = L"EnableStUrlHdr";

constexpr wchar_t INK_COUNT_PART[] = L"&ICNUM=%d";
constexpr wchar_t SINGLE_TANK_ABBREVIATION[] = L"I";

struct InkAbbreviation
{
    uint8_t code;
    uint8_t color;
    LPCWSTR text;
};

constexpr InkAbbreviation INK_ABBREVIATIONS[] = {
    {11, 0, L"K"},  {1, 0, L"K"},  {3, 1, L"C"},   {4, 2, L"M"},    {5, 3, L"Y"},     {6, 4, L"LC"},  {7, 5, L"LM"},
    {10, 8, L"LK"}, {12, 9, L"R"}, {13, 10, L"B"}, {14, 11, L"GL"}, {15, 12, L"LLK"}, {16, 13, L"O"},
};

LPCWSTR AbbreviationOf(uint8_t code, uint8_t color)
{
    for (const InkAbbreviation& ink : INK_ABBREVIATIONS)
    {
        if (ink.code == code && ink.color == color)
            return ink.text;
    }
    return L"";
}

// Inks are counted from 1. The part ends in the placeholder for the ink's level.
CString InkPart(int number, LPCWSTR abbreviation)
{
    return FormatString(L"&IC%02d=%s,", number, abbreviation) + L"%s";
}

bool IsSwitchedOn(LPCWSTR key)
{
    const CBaseInfo& info = GetApp().m_BaseInfo;
    return ReadIniInt(info.m_csModelID, key, 0, info.m_csProfileName) == SWITCH_ON;
}
} // namespace

std::optional<CString> IsStatusUrlEnabled(StatusUrlKind kind)
{
    const bool header = kind == StatusUrlKind::Header;
    CString text;
    if (!IsSwitchedOn(header ? HEADER_SWITCH : QUERY_SWITCH) ||
        !text.LoadString(header ? IDS_STATUS_URL_HEADER : IDS_STATUS_URL_QUERY))
        return std::nullopt;
    return text;
}

std::optional<CString> GetInkStatusURL2(ByteSpan inkCodes, ByteSpan inkColors)
{
    const CTraceScope trace(L"GetInkStatusURL2");
    if (!IsSwitchedOn(QUERY_SWITCH))
        return std::nullopt;

    CString query = INK_COUNT_PART;
    if (GetCompileSw().singleTank)
    {
        trace.Write(L"SingleTank\n");
        return query + InkPart(1, SINGLE_TANK_ABBREVIATION);
    }
    for (size_t ink = 0; ink < std::min(inkCodes.size(), inkColors.size()); ++ink)
        query += InkPart(ink + 1, AbbreviationOf(inkCodes[ink], inkColors[ink]));
    trace.Write(L"GetInkStatusURLAutoMake csStatURL : %s\n", query);
    return query;
}
