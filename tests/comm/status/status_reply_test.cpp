#include "comm/status/status_reply.h"

#include "tests/comm/status/replies.h"

#include <gtest/gtest.h>

namespace test
{
namespace
{
using namespace std::string_literals;
using Values = std::vector<int>;

constexpr CartColorRow CARTRIDGES[] = {{11, 0}, {3, 1}, {1, 0}};
const Bytes IDLE = {0x01, 0x04};

std::optional<CStatusBuff> DecodeAscii(const std::string& fields)
{
    CStatusBuff record;
    return ConvertAsciiStatus(record, AsciiReply(fields)) ? std::optional(record) : std::nullopt;
}

std::optional<CStatusBuff> DecodeBinary(Bytes reply, const BinaryStatusModel& model = {CARTRIDGES})
{
    CStatusBuff record;
    return ConvertBinaryStatus(record, reply, model) ? std::optional(record) : std::nullopt;
}

Values All(const CByteList& list)
{
    return First(list.GetCount(), list.Values());
}

std::string Repeat(const std::string& text, int count)
{
    return count == 0 ? "" : text + Repeat(text, count - 1);
}

Bytes InkField(int entries)
{
    return ToBytes(AsBytes("\x0F\x03" + Repeat("\x0B\x00\x32"s, entries)));
}

TEST(AsciiStatus, ReadsEveryFieldInAnyCaseAndSkipsTheUnknown)
{
    const auto record =
        DecodeAscii("st:04;XY:12;ST:07;ER:00;iq:NA3cre7FWEci;WR:10,1171;RC:2a;INK:0102,03040506;CA:81;\fST:09;")
            .value();
    EXPECT_EQ(All(record.m_StatusList), (Values{0x04, 0x07}));
    EXPECT_EQ(All(record.m_ErrorList), (Values{0x00}));
    EXPECT_EQ(First(record.m_byInkRemainNum, record.m_byInkRemain), (Values{0xFF, 60, 0xFE, 100, 0xFE, 0xFD}));
    EXPECT_EQ(First(record.m_byWarningNum, record.Warnings()), (Values{0x10, 0x11, 0x71}));
    EXPECT_EQ(First(record.m_byInkCodeNum, record.m_wInkCode), (Values{0x0102, 0x0304, 0x0506}));
    EXPECT_EQ(record.m_byRC, 0x2A);
    EXPECT_TRUE(record.m_bCancel);

    const auto bare = DecodeAscii("ST:04;CA:01;\xFF").value();
    EXPECT_EQ(All(bare.m_ErrorList), (Values{0xFF}));
    EXPECT_FALSE(bare.m_bCancel);
}

TEST(AsciiStatus, RefusesMalformedReplies)
{
    for (const std::string& fields :
         {""s, "ER:00;\f"s, "ST:04;"s, "ST:0G;\f"s, "ST:045;\f"s, "ST:04;IQ:3;\f"s, "ST:04;WR:10,,11;\f"s,
          "ST:04;INK:01;\f"s, "ST:04;IQ:" + Repeat("32", 21) + ";\f", "ST:04;INK:" + Repeat("0001", 21) + ";\f"})
        EXPECT_FALSE(DecodeAscii(fields)) << fields;
    EXPECT_TRUE(DecodeAscii("ST:04;IQ:" + Repeat("32", 20) + ";INK:" + Repeat("0001", 20) + ";\f"));
}

TEST(StatusReply, NeverLooksPastTheBytesReceived)
{
    // The missing bytes lie right behind each cut, so a decoder that read on would succeed.
    const Bytes ascii = AsciiReply("ST:04;IQ:32NA;WR:10;INK:0102;\f");
    Bytes binary = BinaryReply({IDLE, {0x19, 0, 1, 0, 0, 0, 'a'}, {0x37, 2, 1, 1}, InkField(2)});
    for (size_t size = 0; size < ascii.size(); ++size)
    {
        CStatusBuff record;
        EXPECT_FALSE(ConvertAsciiStatus(record, std::span(ascii).first(size))) << size;
    }
    for (size_t size = 0; size < binary.size(); ++size)
    {
        CStatusBuff record;
        EXPECT_FALSE(ConvertBinaryStatus(record, std::span(binary).first(size), {CARTRIDGES})) << size;
    }
}

TEST(BinaryStatus, ReadsEveryField)
{
    const auto record = DecodeBinary(BinaryReply({{0x01, 0x04, 0x09},
                                                  {0x02, 0x06},
                                                  {0x77, 0x01, 0x01, 0x00},
                                                  {0x04, 0x10, 0x20},
                                                  {0x06, 0x09, 0x01, 0x02},
                                                  {0x07, 1, 2, 3, 4},
                                                  {0x0D, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                                                  {0x0E, 1, 2, 3, 4, 5},
                                                  {0x13, 0x81, 0},
                                                  {0x17, 7, 8},
                                                  {0x19, 3, 0x78, 0x56, 0x34, 0x12, 'P', 'C'},
                                                  {0x1F, 'S', 'N'},
                                                  {0x24, 0xAB, 0xCD},
                                                  {0x25, 1, 0x0A},
                                                  {0x2C, 1, 2, 3},
                                                  {0x2D, 1, 2},
                                                  {0x2F},
                                                  {0x33, 1, 2},
                                                  {0x35, 0, 0x81},
                                                  {0x37, 3, 1, 5, 2, 6, 9, 9}}))
                            .value();
    EXPECT_EQ(All(record.m_StatusList), (Values{0x04, 0x09}));
    EXPECT_EQ(All(record.m_ErrorList), (Values{0x06}));
    EXPECT_EQ(First(record.m_byWarningNum, record.Warnings()), (Values{0x10, 0x20}));
    EXPECT_EQ(record.m_wPaperPath, 0x0102);
    EXPECT_EQ(record.m_byInfo07, 3);
    EXPECT_EQ(record.m_byTankRemainNum, 12);
    EXPECT_EQ(record.m_byTankRemain.back(), 10);
    EXPECT_EQ(record.m_dwCartridgeFlags, 0x02030405u);
    EXPECT_TRUE(record.m_bCancel);
    EXPECT_EQ(record.m_byStatusDetail, 7);
    EXPECT_EQ(record.m_dwJobID, 0x12345678u);
    EXPECT_EQ(First(3, record.m_byHostInfo), (Values{'P', 'C', 0}));
    EXPECT_EQ(First(record.m_nSerialNoLen + 1, record.m_bySerialNo), (Values{'S', 'N', 0xFF}));
    EXPECT_EQ(record.m_dwLogoResult, 0xABCDu);
    EXPECT_EQ((Values{record.m_byFatalErrNum, record.m_byFatalErrInfo}), (Values{2, 0x0A}));
    EXPECT_EQ(First(3, record.m_byInfo2C), (Values{2, 1, 3}));
    EXPECT_EQ(First(2, record.m_byInfo2D), (Values{1, 2}));
    EXPECT_TRUE(record.m_bRankField);
    EXPECT_EQ(record.m_dwInfo33, 2u);
    EXPECT_EQ(record.m_dwPaperSource, 0x81u);
    EXPECT_EQ(First(record.MaintenanceBoxCount(), record.m_byMainteBoxID), (Values{1, 2}));
    EXPECT_EQ(First(3, record.m_byMainteBoxState), (Values{5, 6, 0}));
}

TEST(BinaryStatus, NeedsAStatusFieldWithinTheDeclaredLength)
{
    EXPECT_FALSE(DecodeBinary(BinaryReply({})));
    Bytes late = BinaryReply({{0x02, 0x06}});
    late.insert(late.end(), {0x01, 0x01, 0x04});
    EXPECT_FALSE(DecodeBinary(late));
}

TEST(BinaryStatus, LastFieldMayBeCutOnlyWhereNothingIsRead)
{
    constexpr size_t LENGTH = 45;
    const std::pair<uint8_t, size_t> bytesRead[] = {{0x07, 3}, {0x0D, 10}, {0x1F, 20}, {0x2C, 10},     {0x2D, 10},
                                                    {0x2F, 0}, {0x77, 0},  {0x37, 23}, {0x19, LENGTH}, {0x35, LENGTH}};
    for (const auto& [id, needed] : bytesRead)
    {
        Bytes field(1 + LENGTH, 4);
        field.front() = id;
        const Bytes whole = BinaryReply({IDLE, field});
        for (size_t received = 0; received <= LENGTH; ++received)
        {
            const auto record = DecodeBinary({whole.begin(), whole.end() - (LENGTH - received)});
            EXPECT_EQ(record.has_value(), received >= needed) << "field " << int{id} << ", " << received << " bytes";
        }
    }
}

TEST(BinaryStatus, ShortFieldsTakeNothingFromTheNext)
{
    const BinaryStatusModel model = {CARTRIDGES, true, true, true};
    for (const Bytes& field : std::vector<Bytes>{
             {0x06}, {0x13}, {0x17}, {0x07, 9, 9}, {0x19}, {0x19, 0, 9, 9}, {0x0F}, {0x0F, 3}, {0x37}, {0x37, 0, 9, 9}})
    {
        SCOPED_TRACE(testing::PrintToString(field));
        const auto record = DecodeBinary(BinaryReply({field, IDLE, {0x02, 0x81}}), model).value();
        EXPECT_EQ((Values{record.GetCurrentStatus(), record.GetCurrentError()}), (Values{0x04, 0x81}));
        EXPECT_FALSE(record.m_bAsfTray);
        EXPECT_FALSE(record.m_bCancel);
        EXPECT_EQ(record.m_byStatusDetail, 0xFF);
        EXPECT_EQ(record.m_byInfo07, 0);
        EXPECT_EQ(record.m_dwJobID, 0u);
        EXPECT_EQ(record.m_byInkRemainNum, 0);
        EXPECT_EQ(record.MaintenanceBoxCount(), 0);
    }
    const auto boxes = DecodeBinary(BinaryReply({{0x37, 1, 2, 7}, IDLE})).value();
    EXPECT_EQ(First(boxes.MaintenanceBoxCount(), boxes.m_byMainteBoxID), (Values{2, 0}));
}

TEST(BinaryStatus, TraysFollowTheModelsChecks)
{
    const auto trays = [](uint8_t path, bool paperPath, bool both) {
        const auto record = DecodeBinary(BinaryReply({IDLE, {0x06, path, 0}}), {{}, paperPath, both, both}).value();
        return std::pair(record.m_bCdDvdTray, record.m_bAsfTray);
    };
    EXPECT_EQ(trays(3, true, false), std::pair(true, false));
    EXPECT_EQ(trays(3, true, true), std::pair(false, false));
    EXPECT_EQ(trays(2, true, true), std::pair(true, false));
    EXPECT_EQ(trays(1, false, true), std::pair(false, true));
    EXPECT_EQ(trays(1, false, false), std::pair(false, false));
}

TEST(BinaryStatus, InksAreFoundByCodeThenByColourFromTheirOwnRow)
{
    Bytes reply =
        BinaryReply({IDLE, {0x0F, 4, 3, 9, 'n', 21, 99, 1, 'i', 22, 99, 0, 'g', 23, 99, 0, 'f', 24, 11, 0, 0xC8, 25}});
    CStatusBuff record;
    ASSERT_TRUE(ConvertBinaryStatus(record, reply, {CARTRIDGES}));
    // The third ink takes its own row's code; the fourth lies past the table and starts at the top.
    EXPECT_EQ(First(record.m_byInkCodeNum, record.m_wInkCode), (Values{3, 3, 1, 11, 11}));
    EXPECT_EQ(First(5, record.m_wInkColor), (Values{9, 1, 0, 0, 0}));
    EXPECT_EQ(First(record.m_byInkRemainNum, record.m_byInkRemain), (Values{0xFE, 0xFD, 0xFB, 0xFA, 100}));
    EXPECT_EQ(First(6, record.m_byInkInfo), (Values{21, 22, 23, 24, 25, 0xFF}));
    EXPECT_EQ(reply[reply.size() - 2], 100);
}

TEST(BinaryStatus, RefusesUnknownInksAndMoreThanTwenty)
{
    EXPECT_FALSE(DecodeBinary(BinaryReply({IDLE, {0x0F, 3, 99, 9, 50}})));
    EXPECT_FALSE(DecodeBinary(BinaryReply({IDLE, InkField(1)}), {}));
    EXPECT_TRUE(DecodeBinary(BinaryReply({IDLE, InkField(20)})));
    EXPECT_FALSE(DecodeBinary(BinaryReply({IDLE, InkField(21)})));
    EXPECT_FALSE(DecodeBinary(BinaryReply({IDLE, InkField(11), InkField(10)})));
}

TEST(HbmStatus, GivesTheNumberOfItsField)
{
    const std::pair<std::string, std::optional<int>> cases[] = {
        {"HBM\x01\x02\xFE\x01\xFE\x02\x21\x22", 33},
        {"hbm\xFE\x00\x21"s, 0},
        {"hbm\xFE\x05", 0},
        {"hbm\xFF\x00\xFE\x01\x21"s, std::nullopt},
        {"hbm\x01\x09\xFE\x01\x21", std::nullopt},
        {"hbx\xFE\x01\x21", std::nullopt},
        {"hb", std::nullopt},
    };
    for (const auto& [reply, number] : cases)
        EXPECT_EQ(GetHbmStatusNo(AsBytes(reply)), number) << testing::PrintToString(reply);
}
} // namespace
} // namespace test
