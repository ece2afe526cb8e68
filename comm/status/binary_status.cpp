/*
 * Decodes the binary form of a printer's status reply into a CStatusBuff. ConvertBinaryStatus
 * hands the reply to CBinaryDecoder, whose Decode walks the fields by their lengths and lets
 * ReadField store each one. ReadField reports how many leading bytes matter, and Decode uses that
 * to judge a field cut short by the end of the reply. Inks are matched against the model's
 * cartridge table. Fields are stored as they come, so a false result can leave the record partly
 * filled, and ink levels are capped inside the reply buffer itself.
 */
#include "comm/status/status_reply.h"

#include <algorithm>

namespace
{
// The header, the payload's 16-bit length, and then fields: an id, a length and that many bytes.
constexpr size_t PAYLOAD_OFFSET = BINARY_STATUS_HEADER.size() + sizeof(uint16_t);
constexpr size_t FIELD_HEADER_SIZE = 2;

enum FieldId : uint8_t
{
    FIELD_STATUS = 0x01,
    FIELD_ERROR = 0x02,
    FIELD_WARNING = 0x04,
    FIELD_PAPER_PATH = 0x06,
    FIELD_PAPER = 0x07,
    FIELD_TANKS = 0x0D,
    FIELD_CARTRIDGE_FLAGS = 0x0E,
    FIELD_INKS = 0x0F,
    FIELD_CANCEL = 0x13,
    FIELD_STATUS_DETAIL = 0x17,
    FIELD_JOB = 0x19,
    FIELD_SERIAL_NUMBER = 0x1F,
    FIELD_LOGO = 0x24,
    FIELD_FATAL_ERROR = 0x25,
    FIELD_INFO_2C = 0x2C,
    FIELD_INFO_2D = 0x2D,
    FIELD_RANK = 0x2F,
    FIELD_INFO_33 = 0x33,
    FIELD_PAPER_SOURCE = 0x35,
    FIELD_MAINTENANCE_BOXES = 0x37,
};

// The first byte of FIELD_PAPER_PATH.
enum PathByte : uint8_t
{
    PATH_SHEET_FEEDER = 1,
    PATH_DISC_TRAY = 2,
    PATH_OLD_DISC_TRAY = 3,
};

// The paper size is the third byte of FIELD_PAPER, so three bytes are all that field must deliver.
constexpr size_t PAPER_SIZE_OFFSET = 2;
constexpr uint8_t LAST_JOB_KIND = 3;

// Positions within one ink entry. ENTRY_INFO exists only in the four-byte form, so the entry's
// size must be checked before it is read.
enum InkEntry : size_t
{
    ENTRY_CODE,
    ENTRY_COLOR,
    ENTRY_LEVEL,
    ENTRY_INFO,
};
constexpr size_t SHORT_INK_ENTRY = ENTRY_LEVEL + 1;
constexpr size_t LONG_INK_ENTRY = ENTRY_INFO + 1;

// The low 32 bits of a number of any length.
uint32_t BigEndian(ByteSpan bytes)
{
    return ByteReader(bytes).BigEndian(bytes.size());
}

uint8_t LastOr(ByteSpan bytes, uint8_t fallback)
{
    return bytes.empty() ? fallback : bytes.back();
}

// Bytes beyond the target are dropped, and a short source leaves the rest of the target unchanged.
void CopyWhatFits(ByteSpan from, std::span<uint8_t> to)
{
    std::ranges::copy(from.first(std::min(from.size(), to.size())), to.begin());
}

void Append(CByteList& list, ByteSpan codes)
{
    for (const uint8_t code : codes)
        list.Add(code);
}

// The codes push the "not reported" entry out.
void AppendAndDropFirst(CByteList& list, ByteSpan codes)
{
    // Appending before removing lets the count show whether codes arrived: a placeholder plus two
    // codes makes 3, and the first is dropped, while an empty field leaves the placeholder alone.
    Append(list, codes);
    if (list.GetCount() > 1)
        list.RemoveRange(0, 1);
}

// Letters are told apart from percentages before the cap is applied, so a letter's byte stays as
// received. A percentage is also capped in the caller's buffer, which is why the parameter is a
// reference and the reply is not const.
uint8_t DecodeInkLevel(uint8_t& level)
{
    switch (level)
    {
    case LETTER_MISSING:
    case LETTER_REPLACE:
    case LETTER_WRONG:
        return INK_LEVEL_END;
    case LETTER_UNRECOGNIZED:
        return INK_LEVEL_UNRECOGNIZED;
    case LETTER_NOT_GENUINE:
        return INK_LEVEL_NOT_GENUINE;
    case LETTER_FAULTY:
        return INK_LEVEL_FAULTY;
    default:
        level = std::min<uint8_t>(level, INK_LEVEL_FULL);
        return level;
    }
}

// Holds references and views of the caller's data without owning them, so it must not outlive the
// call that builds it. The reply is kept whole so that traces can give an entry's offset.
class CBinaryDecoder
{
public:
    CBinaryDecoder(CStatusBuff& record, std::span<uint8_t> reply, const BinaryStatusModel& model,
                   const CReplyTrace& trace)
        : m_Record(record), m_Reply(reply), m_Model(model), m_Trace(trace)
    {
    }

    bool Decode()
    {
        if (m_Reply.size() < PAYLOAD_OFFSET)
            return false;
        const size_t declared = ByteReader(m_Reply.subspan(BINARY_STATUS_HEADER.size())).U16();
        const std::span<uint8_t> payload = m_Reply.subspan(PAYLOAD_OFFSET);

        // Follows the declared length, not the received one. Each step moves by two header bytes
        // plus the field's length, so a field of length 3 takes 5 bytes.
        for (size_t position = 0; position < declared;)
        {
            // More fields were announced but not even an id and a length are left, so the reply is
            // incomplete.
            if (position + FIELD_HEADER_SIZE > payload.size())
                return false;
            const uint8_t id = payload[position];
            const uint8_t length = payload[position + 1];
            const std::span<uint8_t> rest = payload.subspan(position + FIELD_HEADER_SIZE);
            // The view is limited to the bytes that arrived, so the readers below cannot run past
            // the reply even when the declared length does.
            const std::span<uint8_t> data = rest.first(std::min<size_t>(length, rest.size()));

            // The last field may be cut short where nobody reads it.
            const std::optional<size_t> wanted = ReadField(id, length, data);
            // With a declared length of 5 and only 3 bytes received, FIELD_PAPER passes because it
            // needs 3, while FIELD_STATUS needs all 5 and fails the reply.
            if (!wanted || data.size() < std::min<size_t>(length, *wanted))
                return false;
            position += FIELD_HEADER_SIZE + length;
        }
        return m_bHasStatus;
    }

private:
    // `data` is what was received of the field's `length` bytes. Gives the number of leading bytes that matter in such
    // a field, or nothing when it is refused.
    std::optional<size_t> ReadField(uint8_t id, uint8_t length, std::span<uint8_t> data)
    {
        CStatusBuff& record = m_Record;
        switch (id)
        {
        case FIELD_STATUS:
            AppendAndDropFirst(record.m_StatusList, data);
            // Decode succeeds only if this field was seen, whatever else the reply holds.
            m_bHasStatus = true;
            break;
        case FIELD_ERROR:
            AppendAndDropFirst(record.m_ErrorList, data);
            break;
        case FIELD_WARNING:
            record.m_byWarningNum = length;
            Append(record.m_WarningList, data);
            break;
        case FIELD_PAPER_PATH:
            ReadPaperPath(data);
            break;
        case FIELD_PAPER:
            if (data.size() > PAPER_SIZE_OFFSET)
                record.m_byInfo07 = data[PAPER_SIZE_OFFSET];
            return PAPER_SIZE_OFFSET + 1;
        case FIELD_TANKS:
            // The count is the declared length and not the number of bytes that were copied. The
            // serial number below works the same way.
            record.m_byTankRemainNum = length;
            CopyWhatFits(data, record.m_byTankRemain);
            return record.m_byTankRemain.size();
        case FIELD_CARTRIDGE_FLAGS:
            record.m_dwCartridgeFlags = BigEndian(data);
            break;
        case FIELD_INKS:
            if (!ReadInks(data))
                return std::nullopt;
            break;
        case FIELD_CANCEL:
            if (!data.empty())
                record.m_bCancel = data.front() == CANCELLED_ON_PRINTER;
            break;
        case FIELD_STATUS_DETAIL:
            if (!data.empty())
                record.m_byStatusDetail = data.front();
            break;
        case FIELD_JOB:
            ReadJob(data);
            break;
        case FIELD_SERIAL_NUMBER:
            record.m_nSerialNoLen = length;
            CopyWhatFits(data, record.m_bySerialNo);
            return record.m_bySerialNo.size();
        case FIELD_LOGO:
            record.m_dwLogoResult = BigEndian(data);
            break;
        case FIELD_FATAL_ERROR:
            record.m_byFatalErrNum = length;
            record.m_byFatalErrInfo = LastOr(data, record.m_byFatalErrInfo);
            break;
        case FIELD_INFO_2C:
            CopyWhatFits(data, record.m_byInfo2C);
            // The first two bytes are kept in reverse order: 12 34 in the reply becomes 34 12 in
            // the record.
            std::swap(record.m_byInfo2C[0], record.m_byInfo2C[1]);
            return record.m_byInfo2C.size();
        case FIELD_INFO_2D:
            CopyWhatFits(data, record.m_byInfo2D);
            return record.m_byInfo2D.size();
        case FIELD_RANK:
            // The presence of the field is the whole message. Its content is not read, so
            // returning 0 lets it be cut short.
            record.m_bRankField = true;
            m_Trace.Write(L"bFoundRankField(0x2F) is TRUE.\n");
            return 0;
        case FIELD_INFO_33:
            // Only the last byte is kept, which is the low byte of a big-endian number; an empty
            // field gives 0.
            record.m_dwInfo33 = LastOr(data, 0);
            break;
        case FIELD_PAPER_SOURCE:
            record.m_dwPaperSource = LastOr(data, 0);
            break;
        case FIELD_MAINTENANCE_BOXES:
            return ReadMaintenanceBoxes(length, data);
        default:
            // An unknown field is not an error. Decode steps over it by its length, so newer
            // replies with extra fields can still be read.
            return 0;
        }
        return length;
    }

    void ReadPaperPath(ByteSpan data)
    {
        if (data.empty())
            return;
        // The cast keeps the last two bytes: 01 02 gives 0x0102, and a lone 02 gives 0x0002.
        m_Record.m_wPaperPath = static_cast<uint16_t>(BigEndian(data));
        // The model decides which tray flags are touched at all. When both disc checks are on, the
        // later one decides m_bCdDvdTray, so their order matters.
        if (m_Model.checksPaperPath)
            m_Record.m_bCdDvdTray = data.front() == PATH_OLD_DISC_TRAY;
        if (m_Model.checksCdDvdTray)
            m_Record.m_bCdDvdTray = data.front() == PATH_DISC_TRAY;
        if (m_Model.checksAsfTray)
            m_Record.m_bAsfTray = data.front() == PATH_SHEET_FEEDER;
    }

    void ReadJob(ByteSpan data)
    {
        ByteReader field(data);
        const uint8_t kind = field.U8();
        const uint32_t jobId = field.U32();
        // One test after both reads covers a field that is too short. Such a field, or one with a
        // kind above 3, is ignored without failing the reply, and the record keeps its job ID and
        // host information.
        if (!field.Ok() || kind > LAST_JOB_KIND)
            return;
        m_Record.m_dwJobID = jobId;
        CopyWhatFits(field.Rest(), m_Record.m_byHostInfo);
    }

    // The entries are pairs of bytes, whatever size the field declares for them. Gives the bytes that matter.
    size_t ReadMaintenanceBoxes(uint8_t length, ByteSpan data)
    {
        m_Record.m_byMainteBoxLen = length;
        // Nothing arrived. Returning the declared length makes Decode refuse the reply unless the
        // field was truly empty.
        if (data.empty())
            return length;
        m_Record.m_byMainteBoxEntrySize = data.front();

        const ByteSpan pairs = data.subspan(1);
        const size_t wanted = 2 * m_Record.MaintenanceBoxCount();
        // Even positions are box IDs and odd ones states. With two boxes, wanted is 4: bytes 0 and
        // 2 go to IDs 0 and 1, bytes 1 and 3 to states 0 and 1, and 5 bytes matter in total with
        // the leading size byte.
        for (size_t i = 0; i < std::min(wanted, pairs.size()); ++i)
            (i % 2 == 0 ? m_Record.m_byMainteBoxID : m_Record.m_byMainteBoxState)[i / 2] = pairs[i];
        return sizeof m_Record.m_byMainteBoxEntrySize + wanted;
    }

    bool ReadInks(std::span<uint8_t> data)
    {
        if (data.empty())
            return true;
        // Only a leading byte of 4 selects the long form; another value is read as three-byte
        // entries.
        const size_t entrySize = data.front() == LONG_INK_ENTRY ? LONG_INK_ENTRY : SHORT_INK_ENTRY;

        std::span<uint8_t> rest = data.subspan(1);
        // In the long form the final entry may lack its information byte. With 7 bytes left, the
        // entries take 4 and 3. One or two leftover bytes are ignored.
        for (int ink = 0; rest.size() >= SHORT_INK_ENTRY; ++ink)
        {
            const std::span<uint8_t> entry = rest.first(std::min(entrySize, rest.size()));
            if (!ReadInk(ink, entry))
                return false;
            rest = rest.subspan(entry.size());
        }
        return true;
    }

    // The counts are raised only after the entry is accepted, so a refused ink is not counted.
    // False makes the whole reply fail.
    bool ReadInk(int ink, std::span<uint8_t> entry)
    {
        const CartColorRow* cartridge = FindCartridge(ink, entry);
        // The counts go on through a repeated field, so they bound the position too.
        if (!cartridge || m_Record.m_byInkCodeNum >= MAX_INKS)
            return false;

        ++m_Record.m_byInkCodeNum;
        ++m_Record.m_byInkRemainNum;
        // The code comes from the table row, since a row found by colour can have a different code
        // from the one in the reply. The colour is stored as received.
        m_Record.m_wInkCode[ink] = cartridge->inkCode;
        m_Record.m_wInkColor[ink] = entry[ENTRY_COLOR];
        m_Record.m_byInkRemain[ink] = DecodeInkLevel(entry[ENTRY_LEVEL]);
        // Traced after decoding, so a percentage appears here with the cap already applied.
        m_Trace.Write(L"ink remain = %d(%02Xh)\n", entry[ENTRY_LEVEL], entry[ENTRY_LEVEL]);
        if (entry.size() == LONG_INK_ENTRY)
            m_Record.m_byInkInfo[ink] = entry[ENTRY_INFO];
        return true;
    }

    // By its code, else by its colour. Two inks may share a colour, so that search begins at the ink's own row.
    const CartColorRow* FindCartridge(int ink, ByteSpan entry) const
    {
        const std::span<const CartColorRow> rows = m_Model.cartridges;
        const int count = static_cast<int>(rows.size());
        // The entry must be a view into m_Reply, as the subtraction gives its position there. The
        // offset is used for tracing only.
        const int offset = static_cast<int>(entry.data() - m_Reply.data());

        m_Trace.Write(L"iInkCount = %d, index = %d, ink code = %02X\n", ink, offset, entry[ENTRY_CODE]);
        for (int row = 0; row < count; ++row)
        {
            if (rows[row].inkCode != entry[ENTRY_CODE])
                continue;
            m_Trace.Write(L"m1Idx = %d\n", row);
            return &rows[row];
        }

        m_Trace.Write(L"iInkCount = %d, index = %d, ink color = %02X\n", ink, offset, entry[ENTRY_COLOR]);
        const int first = ink < count ? ink : 0;
        for (int step = 0; step < count; ++step)
        {
            // The search wraps round the table: with 4 rows, ink 2 looks at rows 2, 3, 0 and 1. An
            // empty table skips the loop, so there is no division by 0 and the result is null.
            const int row = (first + step) % count;
            if (rows[row].colorCode != entry[ENTRY_COLOR])
                continue;
            m_Trace.Write(L"m2Idx = %d\n", row);
            return &rows[row];
        }
        return nullptr;
    }

    CStatusBuff& m_Record;
    std::span<uint8_t> m_Reply;
    const BinaryStatusModel& m_Model;
    const CReplyTrace& m_Trace;
    bool m_bHasStatus = false;
};
} // namespace

// The header's bytes are not compared here, only skipped, so the caller must pass a reply already
// known to be binary. It must also accept that the buffer may be changed.
bool ConvertBinaryStatus(CStatusBuff& record, std::span<uint8_t> reply, const BinaryStatusModel& model,
                         const CReplyTrace& trace)
{
    return CBinaryDecoder(record, reply, model, trace).Decode();
}
