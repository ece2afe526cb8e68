#pragma once

// What the extended cartridge check and the cartridge information dialog share.

#include "comm/cartridges/cartridge_reply.h"
#include "core/base/string.h"
#include "core/driver/model_api.h"

#include <array>
#include <optional>
#include <vector>

class CKxCmdChnl;
class CTraceScope;

using CsicCartridgeRecords = std::array<CsicCartridgeRecord, MAX_INKS>;

// Parses an "ii" reply into that ink's record. False when it is damaged, or there is no such ink.
bool AnalyzeInfomationData(ByteSpan reply, CsicCartridgeRecords& records, int ink);

// Takes the oldest reply off the channel, and traces it under `name`. Empty when there is none.
Bytes TakeCartridgeReply(CKxCmdChnl& channel, const CTraceScope& trace, LPCWSTR name);

// One cartridge that the profile file lists.
struct CsicCodeNameEntry
{
    bool Matches(const CsicCartridgeRecord& record, bool bothCodes) const
    {
        return cartridgeCode1 == record.cartridgeCode1 && (!bothCodes || cartridgeCode2 == record.cartridgeCode2);
    }

    uint16_t cartridgeCode1 = 0;
    uint16_t cartridgeCode2 = 0;
    CString name;
};

// The profile file's two lists of cartridges, whose keys are these words and a number from 00 on.
constexpr wchar_t CSIC_BLACK_LIST[] = L"BLACK";
constexpr wchar_t CSIC_COLOR_LIST[] = L"COLOR";

// The entries of a list, up to the first number that is missing.
std::vector<CsicCodeNameEntry> ReadCsicEntries(LPCWSTR profileFile, LPCWSTR list);

// Nothing when the key is missing or empty. A value that cannot be decoded gives an entry of zeros.
std::optional<CsicCodeNameEntry> GetInfoFileCSICData(LPCWSTR profileFile, LPCWSTR key);

// Turns pairs of hexadecimal digits into characters. Nothing for an odd number of digits, or when the text and its
// terminator exceed `capacity`.
std::optional<CString> DecodeCsicHexText(const CString& digits, int capacity = MAX_PATH);
