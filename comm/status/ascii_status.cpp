/*
 * Decodes the text form of a printer's status reply into a CStatusBuff. ConvertAsciiStatus steps
 * over the header and lets CAsciiDecoder walk the rest with one shrinking view, m_Rest, from which
 * each reader takes the bytes it has used. Known tags select a reader, and other bytes are skipped
 * singly. Values go into the record as they are read, so a false result can leave it partly
 * filled.
 */
#include "comm/status/status_reply.h"

#include "core/base/two_digits.h"

#include <algorithm>

namespace
{
constexpr uint8_t FORM_FEED = 0x0C;
constexpr uint8_t END_OF_REPLY = 0xFF;

struct LevelWord
{
    std::string_view text;
    uint8_t level;
};

// None of these words is a pair of hex digits, so a word cannot be mistaken for a percentage.
constexpr LevelWord LEVEL_WORDS[] = {
    {"NA", INK_LEVEL_UNAVAILABLE},
    {"RE", INK_LEVEL_END},
    {"WE", INK_LEVEL_END},
    {"CI", INK_LEVEL_UNRECOGNIZED},
};

// Changes only ASCII letters and does not depend on the locale, so other bytes compare as they
// are.
uint8_t ToUpper(uint8_t c)
{
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

class CAsciiDecoder
{
public:
    CAsciiDecoder(CStatusBuff& record, ByteSpan fields, const CReplyTrace& trace)
        : m_Record(record), m_Rest(fields), m_Trace(trace)
    {
    }

    // Succeeds only if a form feed or 0xFF follows a step and an ST field was read before it.
    // Running out of bytes first means a reply that was cut off, and a malformed known field ends
    // the decoding too.
    bool Decode()
    {
        while (!m_Rest.empty() && ReadFieldOrSkipByte() && !m_Rest.empty())
        {
            if (m_Rest.front() == FORM_FEED || m_Rest.front() == END_OF_REPLY)
                return m_bHasStatus;
        }
        return false;
    }

private:
    bool ReadFieldOrSkipByte()
    {
        if (Accept("ST:"))
            return ReadCode(m_Record.m_StatusList, m_bHasStatus);
        if (Accept("ER:"))
            return ReadCode(m_Record.m_ErrorList, m_bHasError);
        if (Accept("IQ:"))
            return ReadInkLevels();
        if (Accept("WR:"))
            return ReadWarnings();
        if (Accept("RC:"))
            return ReadLoneByte(m_Record.m_byRC);
        if (Accept("INK:"))
            return ReadInkCodes();
        if (Accept("CA:"))
            return ReadCancel();
        // Skipping a single byte lets the reader find the next tag after a separator or a field it
        // does not know.
        m_Rest = m_Rest.subspan(1);
        return true;
    }

    // The first code of a kind takes the place of the "not reported" entry.
    bool ReadCode(CByteList& list, bool& seen)
    {
        uint8_t code = 0;
        if (!ReadLoneByte(code))
            return false;
        if (!seen)
            list.RemoveAll();
        seen = true;
        list.Add(code);
        return true;
    }

    // Entries are two characters each with nothing between them: "IQ:64RE;" gives 0x64 = 100,
    // capped at INK_LEVEL_FULL, then INK_LEVEL_END, and a count of 2. The count is stored only
    // after the closing semicolon. An entry beyond MAX_INKS fails the field.
    bool ReadInkLevels()
    {
        uint8_t count = 0;
        while (!Accept(";"))
        {
            const auto level = ReadLevel();
            if (!level || count == MAX_INKS)
                return false;
            m_Record.m_byInkRemain[count++] = *level;
        }
        m_Record.m_byInkRemainNum = count;
        return true;
    }

    std::optional<uint8_t> ReadLevel()
    {
        // Words are tried first because ReadHexPair uses up two bytes even when they are not
        // digits.
        for (const LevelWord& word : LEVEL_WORDS)
        {
            if (Accept(word.text))
                return word.level;
        }
        const auto percent = ReadHexPair();
        // An empty optional compares as less than a value, so a failed read passes through as
        // empty and is not capped.
        return percent > INK_LEVEL_FULL ? INK_LEVEL_FULL : percent;
    }

    // "WR:10,11;" adds 0x10 and 0x11 and gives a count of 2. The comma may be missing. The count
    // stops at 255 instead of wrapping to 0, while the list goes on growing.
    bool ReadWarnings()
    {
        uint8_t count = 0;
        while (!Accept(";"))
        {
            const auto code = ReadHexPair();
            if (!code)
                return false;
            m_Record.m_WarningList.Add(*code);
            if (count < UINT8_MAX)
                ++count;
            Accept(",");
        }
        m_Record.m_byWarningNum = count;
        return true;
    }

    bool ReadInkCodes()
    {
        uint8_t count = 0;
        while (!Accept(";"))
        {
            const auto high = ReadHexPair();
            const auto low = ReadHexPair();
            if (!high || !low || count == MAX_INKS)
                return false;
            // Four digits make one code, high byte first: "1A2B" gives 0x1A << 8 | 0x2B = 0x1A2B.
            m_Record.m_wInkCode[count++] = static_cast<uint16_t>(*high << 8 | *low);
            Accept(",");
        }
        m_Record.m_byInkCodeNum = count;
        return true;
    }

    bool ReadCancel()
    {
        uint8_t code = 0;
        if (!ReadLoneByte(code))
            return false;
        m_Trace.Write(L"byCancel = %x\n", code);
        m_Record.m_bCancel = code == CANCELLED_ON_PRINTER;
        return true;
    }

    // Two digits and the field's end.
    bool ReadLoneByte(uint8_t& value)
    {
        const auto read = ReadHexPair();
        if (!read || !Accept(";"))
            return false;
        // Assigned only after the semicolon was found, so a malformed field leaves the caller's
        // value as it was.
        value = *read;
        return true;
    }

    std::optional<uint8_t> ReadHexPair()
    {
        // With fewer than two bytes nothing is used up. This also ends the loops over entries when
        // the closing semicolon never comes.
        if (m_Rest.size() < 2)
            return std::nullopt;
        const auto value = HexPairToByte(m_Rest[0], m_Rest[1]);
        m_Rest = m_Rest.subspan(2);
        return value;
    }

    // Steps over the text if it comes next.
    bool Accept(std::string_view text)
    {
        if (!StartsWithNoCase(m_Rest, text))
            return false;
        m_Rest = m_Rest.subspan(text.size());
        return true;
    }

    CStatusBuff& m_Record;
    ByteSpan m_Rest;
    const CReplyTrace& m_Trace;
    bool m_bHasStatus = false;
    bool m_bHasError = false;
};
} // namespace

bool ConvertAsciiStatus(CStatusBuff& record, ByteSpan reply, const CReplyTrace& trace)
{
    // Only the length is checked; the header's text is not compared, so the caller must already
    // know which kind of reply this is.
    return reply.size() >= ASCII_STATUS_HEADER.size() &&
           CAsciiDecoder(record, reply.subspan(ASCII_STATUS_HEADER.size()), trace).Decode();
}

std::optional<uint8_t> HexPairToByte(uint8_t high, uint8_t low)
{
    const wchar_t digits[] = {high, low};
    return ParseTwoDigits({digits, std::size(digits)}, 16);
}

bool StartsWithNoCase(ByteSpan bytes, std::string_view text)
{
    // The size test must come first, because first() may not be asked for more bytes than the span
    // has.
    return bytes.size() >= text.size() && std::ranges::equal(bytes.first(text.size()), text, {}, ToUpper, ToUpper);
}
