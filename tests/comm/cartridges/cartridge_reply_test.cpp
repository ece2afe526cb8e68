#include "comm/cartridges/cartridge_reply.h"

#include <gtest/gtest.h>

namespace
{
const std::string HEADER = "@BDC PS\r\n";
const std::string WHOLE_REPLY = HEADER + "II:01;PDY:0D;PDM:05;IC1:1A2B;IC2:0001;IK1:01;IK2:02;LOG:ABC;\f";

auto FieldsOf(const CsicCartridgeRecord& r)
{
    return std::tuple<int, int, int, int, int, int, int, std::wstring>(
        r.formatVersion, r.year, r.month, r.cartridgeCode1, r.cartridgeCode2, r.inkCode1, r.inkCode2, r.logo);
}

TEST(CartridgeReply, GivesTheFieldsThatItHas)
{
    const std::pair<std::string, CsicCartridgeRecord> cases[] = {
        {WHOLE_REPLY, {1, 13, 5, 0x1A2B, 1, 1, 2, L"ABC"}},
        {HEADER + "ii:02;log:a\xE9;ic1:00ff;\xFF", {.formatVersion = 2, .cartridgeCode1 = 0xFF, .logo = L"a\u00E9"}},
        {HEADER + "II:01;XYZ:12;PDM:0C;LOG:;\fPDY:01;", {.formatVersion = 1, .month = 12}},
        {HEADER + "II:0x;PDY:1G;IC1:-001;PDM:03;\f", {.month = 3}},
    };
    for (const auto& [reply, expected] : cases)
    {
        CsicCartridgeRecord record = {9, 9, 9, 9, 9, 9, 9, L"of the cartridge before"};
        EXPECT_EQ(ParseCartridgeReply(AsBytes(reply), record), CartridgeReplyError::None) << reply;
        EXPECT_EQ(FieldsOf(record), FieldsOf(expected)) << reply;
    }
}

TEST(CartridgeReply, IsRefusedWhenDamagedOrCutAnywhere)
{
    using enum CartridgeReplyError;
    const std::pair<std::string, CartridgeReplyError> cases[] = {
        {"ii:NA;\f", OtherHeader},
        {HEADER + "IX:01;\f", OtherCommand},
        {HEADER + "II:01:\f", NoSeparator},
        {HEADER + "II:01;PDY:0D5;\f", BrokenField},
        {HEADER + "II:01;LOG:ABC\f", BrokenField},
    };
    CsicCartridgeRecord record;
    for (const auto& [reply, error] : cases)
        EXPECT_EQ(ParseCartridgeReply(AsBytes(reply), record), error) << reply;
    for (size_t length = 0; length < WHOLE_REPLY.size(); ++length)
        EXPECT_NE(ParseCartridgeReply(AsBytes(WHOLE_REPLY).first(length), record), None) << length;
}

TEST(CartridgeReply, OnlyThreeLogosAreAccepted)
{
    for (const wchar_t* logo : {L"KOLVE", L"KOLVE INKS", L"KOLVE   "})
        EXPECT_TRUE(CsicCartridgeRecord{.logo = logo}.HasAcceptedLogo()) << logo;
    for (const wchar_t* logo : {L"", L"Kolve", L"KOLVE  ", L"KOLVE INKS2"})
        EXPECT_FALSE(CsicCartridgeRecord{.logo = logo}.HasAcceptedLogo()) << logo;
}
} // namespace
