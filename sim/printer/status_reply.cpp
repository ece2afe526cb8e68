/*
 * Builds a printer's device ID and its status replies from the state, which it only reads.
 * StatusReply picks the form: a raw reply wins, then the channel decides on "hbm", then the
 * state's form chooses between binary and ASCII. Both of these append field after field, and a
 * field without data vanishes altogether, so absent values and empty lists need no checks of their
 * own.
 */
#include "sim/printer/replies.h"

#include "comm/transport/kxapi.h"

namespace sim
{
namespace
{
enum FieldId : uint8_t
{
    FIELD_STATUS = 0x01,
    FIELD_ERROR = 0x02,
    FIELD_WARNINGS = 0x04,
    FIELD_PAPER_PATH = 0x06,
    FIELD_TANKS = 0x0D,
    FIELD_CARTRIDGE_FLAGS = 0x0E,
    FIELD_INKS = 0x0F,
    FIELD_CANCEL = 0x13,
    FIELD_STATUS_DETAIL = 0x17,
    FIELD_JOB = 0x19,
    FIELD_SERIAL_NUMBER = 0x1F,
    FIELD_LOGO_RESULT = 0x24,
    FIELD_FATAL_ERROR = 0x25,
    FIELD_PAPER_SOURCE = 0x35,
    FIELD_BOXES = 0x37,
    HBM_STATUS_NUMBER = 0xFE,
    HBM_END = 0xFF,
};

constexpr uint8_t CANCELLED = 0x81;
constexpr uint8_t JOB_KIND = 0;

// Left out when there is no data.
std::string Field(FieldId id, const std::string& data)
{
    // Id, size, data: status 4 becomes 01 01 04. The size is a single byte, so the data must not
    // exceed 255 bytes.
    return data.empty() ? data : Byte(id) + Byte(data.size()) + data;
}

template <typename Number>
std::string Field(FieldId id, const std::optional<Number>& value)
{
    // The width follows the type, most significant byte first: paper path 0x0100 gives 06 02 01
    // 00. A value of 0 is still sent; only an absent one is left out.
    return value ? Field(id, BigEndian(*value, sizeof(Number))) : std::string();
}

// A list whose first byte is the size of an entry.
template <typename List, typename ToBytes>
std::string Entries(const List& list, ToBytes toBytes)
{
    // The first entry sets the size for all, so toBytes must give every entry the same length. The
    // test for an empty list must come before list[0].
    return list.empty() ? std::string() : Byte(toBytes(list[0]).size()) + Join(list, "", toBytes);
}

std::string BinaryStatus(const PrinterState& state)
{
    const auto inkEntry = [&](const Ink& ink) {
        const std::string entry = Byte(ink.code) + Byte(ink.color) + Byte(ink.level);
        // The first ink decides for the whole list; an ink without info then sends 0, which keeps
        // the entries equally long.
        return state.inks[0].info ? entry + Byte(ink.info.value_or(0)) : entry;
    };
    const auto boxEntry = [](const MaintenanceBox& box) { return Byte(box.number) + Byte(box.state); };

    std::string fields = Field(FIELD_STATUS, Byte(state.status));
    fields += Field(FIELD_ERROR, state.error);
    fields += Field(FIELD_WARNINGS, Join(state.warnings, "", Byte));
    fields += Field(FIELD_PAPER_PATH, state.paperPath);
    fields += Field(FIELD_TANKS, Join(state.tanks, "", Byte));
    fields += Field(FIELD_CARTRIDGE_FLAGS, state.cartridgeFlags);
    fields += Field(FIELD_INKS, Entries(state.inks, inkEntry));
    if (state.cancelled)
        fields += Field(FIELD_CANCEL, Byte(CANCELLED));
    fields += Field(FIELD_STATUS_DETAIL, state.statusDetail);
    // The job number is little-endian, unlike the optional numbers: job 7 without a host gives 19
    // 05 00 07 00 00 00.
    if (state.job)
        fields += Field(FIELD_JOB, Byte(JOB_KIND) + LittleEndian(state.job->id, 4) + state.job->host.str());
    fields += Field(FIELD_SERIAL_NUMBER, state.serialNumber.str());
    fields += Field(FIELD_LOGO_RESULT, state.logoResult);
    fields += Field(FIELD_FATAL_ERROR, state.fatalError);
    fields += Field(FIELD_PAPER_SOURCE, state.paperSource);
    fields += Field(FIELD_BOXES, Entries(state.boxes, boxEntry));
    fields += state.extraFields.str();
    // The length covers the extra fields too, but not the header or itself. A lone status field of
    // 3 bytes gives 03 00.
    return "@BDC ST2\r\n" + LittleEndian(fields.size(), 2) + fields;
}

// Each result has two characters, which lets the "IQ:" levels stand side by side without a
// separator. Percentages are in hex: 100 is "64".
std::string AsciiLevel(const Ink& ink)
{
    switch (ink.level)
    {
    case LEVEL_MISSING:
    case LEVEL_REPLACE:
        return "RE";
    case LEVEL_WRONG:
        return "WE";
    case LEVEL_UNRECOGNIZED:
        return "CI";
    case LEVEL_NOT_GENUINE:
    case LEVEL_FAULTY:
        return "NA";
    default:
        return Hex(ink.level);
    }
}

std::string AsciiStatus(const PrinterState& state)
{
    const auto field = [](const char* name, const std::string& value) {
        return value.empty() ? value : name + value + ";";
    };

    std::string reply = "@BDC ST\r\n" + field("ST:", Hex(state.status));
    if (state.error)
        reply += field("ER:", Hex(*state.error));
    reply += field("IQ:", Join(state.inks, "", AsciiLevel));
    reply += field("WR:", Join(state.warnings, ",", [](uint8_t code) { return Hex(code); }));
    reply += field("INK:", Join(state.inks, ",", [](const Ink& ink) { return Hex(ink.code, 4); }));
    if (state.cancelled)
        reply += field("CA:", Hex(CANCELLED));
    // The extra fields go in before the form feed that ends the reply and must bring their own
    // semicolons.
    return reply + state.extraFields.str() + "\f";
}
} // namespace

std::string DeviceId(const PrinterState& state)
{
    // A device ID that is present but empty counts as well, and gives an empty answer.
    if (state.deviceId)
        return state.deviceId->str();
    return "MFG:KOLVE;CMD:" + state.commandSets.str() + ";MDL:" + state.model.str() + ";CLS:PRINTER;";
}

std::string StatusReply(const PrinterState& state, uint32_t channel)
{
    if (state.rawStatus)
        return state.rawStatus->str();
    // This channel ignores the state's form. Status number 1 without extra fields gives "hbm" and
    // FE 01 01 FF; the end mark has no size byte.
    if (channel == KXCH_LOCAL_STATUS_3)
        return "hbm" + state.extraFields.str() + Field(HBM_STATUS_NUMBER, Byte(state.statusNumber)) + Byte(HBM_END);
    return state.form == StatusForm::Ascii ? AsciiStatus(state) : BinaryStatus(state);
}
} // namespace sim
