#pragma once

// The three forms of a printer's status reply. A decoder that fails leaves the record half filled.

#include "comm/status/status_record.h"
#include "core/base/bytes.h"

#include <functional>
#include <optional>
#include <string_view>

constexpr std::string_view ASCII_STATUS_HEADER = "@BDC ST\r\n";
constexpr std::string_view BINARY_STATUS_HEADER = "@BDC ST2\r\n";

// The value of the cancel field that means "the user cancelled the job".
constexpr uint8_t CANCELLED_ON_PRINTER = 0x81;

// Where a decoder sends its trace lines: a format and up to three numbers.
class CReplyTrace
{
public:
    using Sink = std::function<void(const wchar_t* format, int, int, int)>;

    explicit CReplyTrace(Sink sink = nullptr) : m_Sink(std::move(sink)) {}

    void Write(const wchar_t* format, int first = 0, int second = 0, int third = 0) const
    {
        if (m_Sink)
            m_Sink(format, first, second, third);
    }

private:
    Sink m_Sink;
};

// What the binary decoder has to know about the model.
struct BinaryStatusModel
{
    std::span<const CartColorRow> cartridges;
    bool checksPaperPath = false;
    bool checksCdDvdTray = false;
    bool checksAsfTray = false;
};

// Both take the whole reply, but leave checking its header to the caller.
bool ConvertAsciiStatus(CStatusBuff& record, ByteSpan reply, const CReplyTrace& trace = CReplyTrace());
// Ink levels above 100 are corrected in the reply too, which other processes read later.
bool ConvertBinaryStatus(CStatusBuff& record, std::span<uint8_t> reply, const BinaryStatusModel& model,
                         const CReplyTrace& trace = CReplyTrace());

// The data of an "hbm" reply's field, as far as it was received.
std::optional<ByteSpan> FindHbmField(ByteSpan reply, uint8_t id);
// An "hbm" reply carries the status number itself.
std::optional<int> GetHbmStatusNo(ByteSpan reply);

std::optional<uint8_t> HexPairToByte(uint8_t high, uint8_t low);

// Whether the bytes begin with the ASCII text, in any case.
bool StartsWithNoCase(ByteSpan bytes, std::string_view text);
