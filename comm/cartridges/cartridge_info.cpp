#include "comm/cartridges/cartridge_info.h"

#include "comm/cartridges/resource_ids.h"
#include "comm/transport/command_channel.h"
#include "core/app/app.h"
#include "core/config/ink_info.h"
#include "core/driver/ini_file.h"
#include "core/log/trace.h"

#include <cstdlib>

namespace
{
constexpr int DIGITS_PER_CHARACTER = 2;
constexpr int HEXADECIMAL = 16;
constexpr wchar_t NAME_MARK = L'@';

// The text up to the next comma, which is taken off `rest` with it.
CString TakePart(CString& rest)
{
    const int comma = rest.Find(L',');
    const CString part = rest.Left(comma);
    rest = comma < 0 ? CString() : rest.Mid(comma + 1);
    return part;
}

// The name after the last comma is a Latin code, which has to keep its order in a right-to-left window.
CString MarkNameLeftToRight(const CString& text)
{
    const int comma = text.ReverseFind(L',');
    if (comma <= 0)
        return text;
    return FormatString(L"%s,%c%s%c", text.Left(comma), LEFT_TO_RIGHT_MARK, text.Mid(comma + 1), LEFT_TO_RIGHT_MARK);
}
} // namespace

bool AnalyzeInfomationData(ByteSpan reply, CsicCartridgeRecords& records, int ink)
{
    const CTraceScope trace(L"CInkInfoDlg::AnalyzeInfomationData");
    if (ink < 0 || ink >= MAX_INKS)
        return false;

    const CartridgeReplyError error = ParseCartridgeReply(reply, records[ink]);
    if (error > CartridgeReplyError::None)
        trace.Write(L"error %d\n", error);
    return error == CartridgeReplyError::None;
}

Bytes TakeCartridgeReply(CKxCmdChnl& channel, const CTraceScope& trace, LPCWSTR name)
{
    const CCmdChnlData data = channel.GetReply().value_or(CCmdChnlData());
    channel.RemoveFirstReply();
    trace.Write(L"%s reply : %s\n", name, CString(data.reply.empty() ? "NULL" : std::string(data.ReplyText()).c_str()));
    trace.Write(L"%s reply length : %d\n", name, data.reply.size());
    return data.reply;
}

std::vector<CsicCodeNameEntry> ReadCsicEntries(LPCWSTR profileFile, LPCWSTR list)
{
    std::vector<CsicCodeNameEntry> entries;
    while (const auto entry = GetInfoFileCSICData(profileFile, FormatString(L"%s%02d", list, entries.size())))
        entries.push_back(*entry);
    return entries;
}

std::optional<CsicCodeNameEntry> GetInfoFileCSICData(LPCWSTR profileFile, LPCWSTR key)
{
    const CTraceScope trace(L"CInkInfoDlg::GetInfoFileCSICData");
    trace.Write(L"KeyName : %s\n", key);
    const CString& rid = GetApp().m_csRID;
    const CString value =
        ReadIniString(rid.IsEmpty() ? CString(L"CSIC") : FormatString(L"CSIC:%s", rid), key, profileFile);
    if (value.IsEmpty())
        return std::nullopt;

    CString rest = DecodeCsicHexText(value).value_or(CString());
    const CString code1 = TakePart(rest);
    const CString code2 = TakePart(rest);
    const CString name = TakePart(rest);
    trace.Write(L"IC1 : %s\n", code1);
    trace.Write(L"IC2 : %s\n", code2);
    trace.Write(L"cartridge : %s\n", name);
    return CsicCodeNameEntry{static_cast<uint16_t>(_wtoi(code1)), static_cast<uint16_t>(_wtoi(code2)), name};
}

std::optional<CString> DecodeCsicHexText(const CString& digits, int capacity)
{
    if (digits.GetLength() % DIGITS_PER_CHARACTER != 0)
        return std::nullopt;

    CString text;
    bool hasMark = false;
    for (int pair = 0; pair < digits.GetLength(); pair += DIGITS_PER_CHARACTER)
    {
        const auto character =
            static_cast<wchar_t>(wcstol(digits.Mid(pair, DIGITS_PER_CHARACTER), nullptr, HEXADECIMAL));
        if (character == L'\0')
            break;
        hasMark |= character == NAME_MARK;
        text += character == NAME_MARK ? LoadResourceString(IDS_CSIC_NAME_MARK) : CString(character, 1);
    }

    if (!hasMark && IsResourceRtlReading())
        text = MarkNameLeftToRight(text);
    return text.GetLength() < capacity ? std::optional(text) : std::nullopt;
}
