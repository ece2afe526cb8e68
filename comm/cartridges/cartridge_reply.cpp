#include "comm/cartridges/cartridge_reply.h"

#include <charconv>

namespace
{
constexpr std::wstring_view ACCEPTED_LOGOS[] = {L"KOLVE", L"KOLVE INKS", L"KOLVE   "};

constexpr std::string_view HEADER = "@BDC PS\r\n";
constexpr std::string_view COMMAND = "II:";
constexpr std::string_view LOGO_TAG = "LOG:";
constexpr uint8_t SEPARATOR = ';';
constexpr uint8_t END_MARKS[] = {'\f', 0xFF};

constexpr int HEXADECIMAL = 16;
template <class Number>
constexpr size_t DIGITS = 2 * sizeof(Number);

enum class Field
{
    Absent,
    Read,
    Broken,
};

// `tag` is in capitals; the reply may have it in either case.
bool MatchTag(ByteReader& reader, std::string_view tag)
{
    const auto capital = [](char letter) { return letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter; };
    if (!std::ranges::equal(AsText(reader.Rest()).substr(0, tag.size()), tag, {}, capital))
        return false;
    reader.Skip(tag.size());
    return true;
}

template <class Number>
void StoreNumber(ByteSpan digits, Number& target)
{
    const std::string_view text = AsText(digits);
    Number value = 0;
    if (std::from_chars(text.begin(), text.end(), value, HEXADECIMAL).ptr == text.end())
        target = value;
}

template <class Number>
Field ReadNumberField(ByteReader& reader, Number& target)
{
    const ByteSpan digits = reader.Read(DIGITS<Number>);
    if (reader.U8() != SEPARATOR)
        return Field::Broken;
    StoreNumber(digits, target);
    return Field::Read;
}

Field ReadLogoField(ByteReader& reader, std::wstring& logo)
{
    while (!reader.AtEnd())
    {
        const uint8_t byte = reader.U8();
        if (byte == SEPARATOR)
            return Field::Read;
        logo += static_cast<wchar_t>(byte);
    }
    return Field::Broken;
}

Field ReadField(ByteReader& reader, CsicCartridgeRecord& record)
{
    if (MatchTag(reader, "PDY:"))
        return ReadNumberField(reader, record.year);
    if (MatchTag(reader, "PDM:"))
        return ReadNumberField(reader, record.month);
    if (MatchTag(reader, "IC1:"))
        return ReadNumberField(reader, record.cartridgeCode1);
    if (MatchTag(reader, "IC2:"))
        return ReadNumberField(reader, record.cartridgeCode2);
    if (MatchTag(reader, "IK1:"))
        return ReadNumberField(reader, record.inkCode1);
    if (MatchTag(reader, "IK2:"))
        return ReadNumberField(reader, record.inkCode2);
    if (MatchTag(reader, LOGO_TAG))
        return ReadLogoField(reader, record.logo);
    return Field::Absent;
}

// Fields that we do not know are passed over byte by byte.
CartridgeReplyError ReadFields(ByteReader& reader, CsicCartridgeRecord& record)
{
    while (!reader.AtEnd())
    {
        if (std::ranges::count(END_MARKS, reader.Rest().front()) != 0)
            return CartridgeReplyError::None;

        const Field field = ReadField(reader, record);
        if (field == Field::Broken)
            return CartridgeReplyError::BrokenField;
        if (field == Field::Absent)
            reader.Skip(1);
    }
    return CartridgeReplyError::NoEnd;
}
} // namespace

bool CsicCartridgeRecord::HasAcceptedLogo() const
{
    return std::ranges::count(ACCEPTED_LOGOS, std::wstring_view(logo)) != 0;
}

CartridgeReplyError ParseCartridgeReply(ByteSpan reply, CsicCartridgeRecord& record)
{
    ByteReader reader(reply);
    if (!reader.Match(HEADER))
        return CartridgeReplyError::OtherHeader;

    record = {};
    if (reader.Remaining() < COMMAND.size())
        return CartridgeReplyError::CutBeforeCommand;
    if (!MatchTag(reader, COMMAND))
        return CartridgeReplyError::OtherCommand;

    const ByteSpan version = reader.Read(DIGITS<decltype(record.formatVersion)>);
    if (!reader.Ok())
        return CartridgeReplyError::CutInVersion;
    StoreNumber(version, record.formatVersion);

    if (reader.AtEnd())
        return CartridgeReplyError::CutAfterVersion;
    if (reader.U8() != SEPARATOR)
        return CartridgeReplyError::NoSeparator;
    return ReadFields(reader, record);
}
