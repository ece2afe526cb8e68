#include "comm/transport/snmp_command.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace
{
const std::string HEAD = "\2\1\0\4\6duzuvu"s;
const std::string INTEGERS = "\2\1\1\2\1\0\2\1\0"s;

std::string Element(char tag, const std::string& content)
{
    return std::string{tag, static_cast<char>(content.size())} + content;
}

std::string Response(const std::string& pdu)
{
    return Element('\x30', HEAD + Element('\xA2', pdu));
}

std::string Bindings(const std::string& bindings)
{
    return Response(INTEGERS + Element('\x30', bindings));
}

bool Decodes(const std::string& packet)
{
    return CSnmpMessage(AsBytes(packet)).GetDecodeResult() == SNMP_DECODE_OK;
}

TEST(BerLength, ShortAndLongForms)
{
    const std::pair<int32_t, std::string> forms[] = {
        {0, "\0"s}, {127, "\x7F"}, {128, "\x81\x80"}, {256, "\x82\1\0"s}, {INT32_MAX, "\x84\x7F\xFF\xFF\xFF"}};
    CBerLength length;
    for (const auto& [value, encoded] : forms)
    {
        EXPECT_EQ(AsText(CBerLength(value).Encoded()), encoded);
        EXPECT_TRUE(length.Parse(AsBytes(encoded + "rest")));
        EXPECT_EQ(length.Value(), value);
        EXPECT_EQ(length.Encoded().size(), encoded.size());
    }

    EXPECT_TRUE(length.Parse(AsBytes("\x84\0\0\1\0"s)));
    EXPECT_EQ(length.Value(), 256);
    EXPECT_FALSE(length.Set(-1));
    for (const std::string& bad : {""s, "\x80\0"s, "\x85\0\0\0\0\1"s, "\x82\1"s, "\x84\x80\0\0\0"s})
        EXPECT_FALSE(length.Parse(AsBytes(bad))) << testing::PrintToString(bad);
}

TEST(BerNode, NestingEndsAt32Levels)
{
    std::string nested;
    for (int levels = 1; levels <= 33; ++levels)
    {
        nested = Element('\x30', nested);
        CBerNode node;
        node.SetEncoded(AsBytes(nested));
        EXPECT_EQ(node.Parse(), levels <= 32 ? 2 * levels : -1) << levels;
    }
}

TEST(SnmpMessage, GivesFieldsAndBindings)
{
    const std::string list = "\x30\x0E\x30\x08\6\1\x2B\4\3?OK\x30\2\5\0"s;
    const CSnmpMessage message(AsBytes(Response("\2\1\7\2\1\2\2\1\3" + list)));
    ASSERT_EQ(message.GetDecodeResult(), 0u);
    EXPECT_EQ(message.GetVersion(), 0);
    EXPECT_EQ(message.GetCommunity(), "duzuvu");
    EXPECT_EQ(message.GetPduType(), 0xA2);
    EXPECT_EQ(message.GetRequestId(), 7);
    EXPECT_EQ(message.GetErrorStatus(), 2);
    EXPECT_EQ(message.GetErrorIndex(), 3);

    ASSERT_EQ(message.GetVarBindCount(), 2u);
    EXPECT_EQ(AsText(CSnmpMessage::GetVarBindOid(*message.GetVarBind(0))->Value()), "\x2B");
    EXPECT_EQ(AsText(GetCommandReply(*message.GetVarBind(0))), "OK");
    EXPECT_EQ(CSnmpMessage::GetVarBindOid(*message.GetVarBind(1)), nullptr);
    EXPECT_EQ(message.GetVarBind(9), message.GetVarBind(1));

    EXPECT_TRUE(Decodes(Response(INTEGERS)));
    EXPECT_EQ(CSnmpMessage(AsBytes(Response(INTEGERS))).GetVarBind(0), nullptr);
}

TEST(SnmpMessage, IdentifierAloneIsNoReply)
{
    const CSnmpMessage message(AsBytes(Bindings("\x30\5\6\3\x2B\6\1")));
    ASSERT_EQ(message.GetVarBindCount(), 1u);
    EXPECT_TRUE(GetCommandReply(*message.GetVarBind(0)).empty());
}

TEST(SnmpMessage, RefusesMalformedReplies)
{
    const std::string good = Bindings("\x30\x08\6\1\x2B\4\3?OK");
    ASSERT_TRUE(Decodes(good));
    for (size_t size = 0; size < good.size(); ++size)
        EXPECT_FALSE(Decodes(good.substr(0, size))) << size;

    for (const std::string& bad : {
             Response("\2\2\0\1\2\1\0\2\1\0"s),                 // a request id of two bytes
             Response("\2\1\1\2\1\0"s),                         // no error index
             Response(INTEGERS + "\4\0"s),                      // a list that is no sequence
             Element('\x30', HEAD + Element('\x30', INTEGERS)), // a PDU that is a sequence
             Bindings("\x30\x80\0\0"s),                         // an indefinite length
             Bindings("\4\x84\xFF\xFF\xFF\xFA"),                // a length that would make the element's size 0
             Bindings("\4\x84\x7F\xFF\xFF\xFF"),                // and one that would wrap it
             Bindings("\x30\3\4\4x\5\0\5\0"s),                  // a value that leaves its binding
         })
    {
        EXPECT_EQ(CSnmpMessage(AsBytes(bad)).GetDecodeResult(), 255u) << testing::PrintToString(bad);
    }
}

TEST(SnmpCommand, RequestsByteForByte)
{
    EXPECT_EQ(AsText(MakeShortGetRequest("duzuvu", MakeMibD4Identifier(32473, AsBytes("ia\1\0\0"s)))),
              "\x30\x33\2\1\0\4\6duzuvu\xA0\x26\2\1\1\2\1\0\2\1\0\x30\x1B\x30\x19\6\x15"
              "\x2B\6\1\4\1\x81\xFD\x59\1\2\2\x2C\1\1\2\1ia\1\0\0\5\0"s);
    EXPECT_EQ(AsText(MakeShortGetRequest("ab", MakeCountedIdentifier(9, 5, EscapeCommand(AsBytes("cd\1\0\x80"s))))),
              "\x30\x31\2\1\0\4\2ab\xA0\x28\2\1\1\2\1\0\2\1\0\x30\x1D\x30\x1B\6\x17"
              "\x2B\6\1\4\1\x09\1\2\2\x28\1\1\2\x08\x08\0\5cd\1\0\x81\0\5\0"s);
}

TEST(SnmpCommand, ShortFormRefusesWhatOneLengthByteCannotHold)
{
    const auto size = [](auto makeIdentifier, size_t commandSize) {
        return MakeShortGetRequest("duzuvu", makeIdentifier(32473, Bytes(commandSize, 'x'))).size();
    };
    const auto counted = [](uint32_t enterprise, ByteSpan command) {
        return MakeCountedIdentifier(enterprise, command.size(), command);
    };
    EXPECT_EQ(size(MakeMibD4Identifier, 81), 129u);
    EXPECT_EQ(size(MakeMibD4Identifier, 82), 0u);
    EXPECT_EQ(size(counted, 78), 129u);
    EXPECT_EQ(size(counted, 79), 0u);
}

TEST(SnmpCommand, CommunityIsCutAndKeptOutOfDumps)
{
    const Bytes request = MakeGetRequest(std::string(40, 'c'), Bytes(100, 1));
    std::string expected(AsText(request));
    ASSERT_EQ(expected.substr(6, 35), "\4\x20" + std::string(32, 'c') + "\xA0");
    EXPECT_EQ(AsText(BlankCommunity(request)), expected.replace(8, 32, 32, '*'));
    EXPECT_EQ(AsText(BlankCommunity(AsBytes("rs\1\0\1"s))), "rs\1\0\1"s);
}
} // namespace
