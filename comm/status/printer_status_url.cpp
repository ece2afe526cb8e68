#include "comm/status/printer_status.h"

#include "comm/status/placeholders.h"
#include "core/app/app.h"
#include "core/app/model_info.h"
#include "core/config/ink_status_query.h"
#include "core/config/nation.h"
#include "core/driver/ini_file.h"
#include "core/log/trace.h"

namespace
{
// The level of an ink that the record says nothing about.
constexpr uint8_t NO_LEVEL = 0xFC;

// The start of the query, with the model and the user's nation; empty when the model has none.
CString QueryHeader(const CTraceScope& trace)
{
    const auto format = IsStatusUrlEnabled(StatusUrlKind::Header);
    if (!format)
        return {};

    const CK_SPxxxxApp& app = GetApp();
    const CString model = ReadIniString(app.m_BaseInfo.m_csModelID, L"IOURLMDL", app.m_BaseInfo.m_csProfileName);
    std::vector<Placeholder> arguments = {FormatArgument(L"%s", model.GetString()), EscapedPercent()};
    if (GetCompileSw().siteNumberInUrl != SWITCH_ON)
    {
        const int nation = app.m_bWinNT ? GetNationGeoID() : NATION_UNKNOWN;
        arguments.push_back(FormatArgument(L"%d", std::to_wstring(nation == NATION_UNKNOWN ? 0 : nation)));
    }

    const CString header(FillPlaceholders(format->View(), std::move(arguments)));
    trace.Write(L"InkStatusURL(header) = %s\n", header);
    return header;
}

// Moves the format, up to and including its next argument, to the query. False when it has no such argument left.
bool AppendArgument(const CTraceScope& trace, CString& query, CString& format, LPCWSTR argument, std::wstring value)
{
    const int position = format.Find(argument);
    if (position < 0)
        return false;
    const CString part = format.Left(position + SafeStrlen(argument));
    format = format.Mid(part.GetLength());
    trace.Write(L"csTempFormat = %s\n", part);
    query += FillPlaceholders(part.View(), {FormatArgument(argument, std::move(value)), EscapedPercent()}).c_str();
    return true;
}

std::wstring DescribeLevel(uint8_t level, uint8_t condition)
{
    if (level > INK_LEVEL_FULL)
        return L"NA";
    return std::to_wstring(level) + (condition == CARTRIDGE_LOW ? L",L" : L"");
}
} // namespace

CString CPrinterStatus::GetInkStatusURL(const CStatusBuff& record, bool withHeader) const
{
    CTraceScope trace(L"CPrinterStatus::GetInkStatusURL");
    int count = std::min<int>(record.m_byInkRemainNum, GetInkCountRemain());
    trace.Write(L"iLoop = %d\n", count);

    Bytes levels(MAX_INKS, NO_LEVEL);
    Bytes codes(MAX_INKS);
    Bytes colors(MAX_INKS);
    for (int ink = 0; ink < count; ++ink)
    {
        trace.Write(L"pStatus->Ink[%d] = %d\n", ink, record.m_byInkRemain[ink]);
        levels[ink] = record.m_byInkRemain[ink];
        codes[ink] = static_cast<uint8_t>(record.m_wInkCode[ink]);
        colors[ink] = static_cast<uint8_t>(record.m_wInkColor[ink]);
    }

    // The printer has not named its cartridges, so the model's usual ones stand in.
    if (!m_bHasStatusBuff)
    {
        count = GetInkCountMax();
        const auto cartridges = GetCartColorCode();
        for (int ink = 0; ink < std::min(count, std::ssize(cartridges)); ++ink)
        {
            codes[ink] = cartridges[ink].inkCode;
            colors[ink] = cartridges[ink].colorCode;
            trace.Write(L"InkCode[%d] = 0x%x\n", ink, codes[ink]);
            trace.Write(L"InkColor[%d] = 0x%x\n", ink, colors[ink]);
        }
    }

    const auto format = GetInkStatusURL2(ByteSpan(codes).first(count), ByteSpan(colors).first(count));
    return format ? GetInkStatusURL(trace, levels, *format, withHeader) : CString();
}

CString CPrinterStatus::GetInkStatusURL(const CTraceScope& trace, ByteSpan levels, CString format,
                                        bool withHeader) const
{
    const int cartridgeCount = GetInkCountMax();
    if (cartridgeCount == 0)
        return {};

    CString query = withHeader ? QueryHeader(trace) : CString();
    auto conditions = UnreportedBytes<MAX_INKS>();
    GetInkStatus(INK_STATUS_CONDITIONS, conditions);

    AppendArgument(trace, query, format, L"%d", std::to_wstring(cartridgeCount));
    for (int ink = 0; ink < cartridgeCount; ++ink)
    {
        if (!AppendArgument(trace, query, format, L"%s", DescribeLevel(levels[ink], conditions[ink])))
            break;
    }
    trace.Write(L"InkStatusURL = %s\n", query);
    return query;
}
