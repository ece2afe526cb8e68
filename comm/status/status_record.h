#pragma once

#include "core/driver/model_api.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// A byte, and a 32-bit value, that the printer did not report.
constexpr uint8_t NOT_REPORTED = 0xFF;
constexpr uint32_t DWORD_NOT_REPORTED = 0xFFFFFFFF;

// The status, error and warning codes to which the library itself gives a meaning.
enum PrinterCode : uint8_t
{
    ST_ERROR = 0x00,
    ST_PRINTING = 0x03,
    ST_IDLE = 0x04,

    ER_PAPER_JAM = 0x04,
    ER_INK_OUT = 0x05,
    ER_PAPER_OUT = 0x06,
    ER_MAINTENANCE_BOX2 = 0x10,
    ER_TANK = 0x22,
    ER_OTHER_TANK = 0x2D,
    ER_SECOND_TANK_FULL = 0x2E,
    ER_MAINTENANCE_BOX1 = 0x4A,

    WR_BOX1_NEARLY_FULL = 0x20,
    WR_BOX2_NEARLY_FULL = 0x22,

    // Each of these is the code for the first ink; the others follow it.
    WR_INK_LOW = 0x10,
    WR_INK_VERY_LOW = 0x30,
    WR_INK_LOW_FOR_CLEANING = 0x51,
    WR_INK_USED_UP_SOON = 0x71,
};

// An ink level is a percentage or one of these states.
enum InkLevelCode : uint8_t
{
    INK_LEVEL_FULL = 100,
    INK_LEVEL_FAULTY = 0xFA,
    INK_LEVEL_NOT_GENUINE = 0xFB,
    INK_LEVEL_UNRECOGNIZED = 0xFD,
    INK_LEVEL_END = 0xFE,
    INK_LEVEL_UNAVAILABLE = 0xFF,
};

// The letters that a binary reply sends in place of an ink's or a maintenance tank's percentage.
enum LevelLetter : uint8_t
{
    LETTER_MISSING = 'n',
    LETTER_REPLACE = 'r',
    LETTER_WRONG = 'w',
    LETTER_UNRECOGNIZED = 'i',
    LETTER_NOT_GENUINE = 'g',
    LETTER_FAULTY = 'f',
};

// The inks that the two masks of a record have room for.
constexpr int MASKED_INKS = 8;

// An ink's byte in m_qwInkStateMask.
enum InkStateBit : uint8_t
{
    INK_STATE_EMPTY = 0x01,
    INK_STATE_END = 0x02,
    INK_STATE_FAULTY = 0x04,
    INK_STATE_UNRECOGNIZED = 0x08,
    INK_STATE_NOT_GENUINE = 0x10,
};
constexpr int INK_STATE_BITS = 8;

// An ink's four bits in m_qwWarningMask.
enum InkWarningBit : uint8_t
{
    INK_WARNING_LOW = 0x1,
    INK_WARNING_VERY_LOW = 0x2,
    INK_WARNING_USED_UP_SOON = 0x4,
    INK_WARNING_LOW_FOR_CLEANING = 0x8,
};
constexpr int INK_WARNING_BITS = 4;

// The codes of one kind in a status reply, in the reply's order.
class CByteList
{
public:
    CByteList() = default;
    CByteList(std::initializer_list<uint8_t> values) : m_Values(values) {}

    // Gives the new value's index.
    int Add(uint8_t value);
    void RemoveAll() { m_Values.clear(); }
    // Removes as many of the `count` values from `start` on as there are.
    void RemoveRange(size_t start, size_t count);

    int GetCount() const { return static_cast<int>(m_Values.size()); }
    uint8_t GetAt(int index) const { return m_Values.at(index); }
    // NOT_REPORTED for an empty list.
    uint8_t GetFirst() const { return m_Values.empty() ? NOT_REPORTED : m_Values.front(); }
    std::span<const uint8_t> Values() const { return m_Values; }

private:
    std::vector<uint8_t> m_Values;
};

template <size_t N>
constexpr std::array<uint8_t, N> UnreportedBytes()
{
    std::array<uint8_t, N> bytes;
    bytes.fill(NOT_REPORTED);
    return bytes;
}

// Everything that one status reply says. No reply fills the members named "Reserved" or m_dwGenuineResult.
struct CStatusBuff
{
    static constexpr int MAX_MAINTENANCE_BOXES = 20;

    void Init() { *this = {}; }

    uint8_t GetCurrentStatus() const { return m_StatusList.GetFirst(); }
    uint8_t GetCurrentError() const { return m_ErrorList.GetFirst(); }
    // The first m_byWarningNum codes of the warning list.
    std::span<const uint8_t> Warnings() const;
    // The cartridge code of each ink that the reply spoke of.
    std::span<const uint16_t> ReportedInkCodes() const;
    // The entries in m_byMainteBoxID and m_byMainteBoxState.
    int MaintenanceBoxCount() const;
    // One ink's InkStateBits and InkWarningBits; 0 from MASKED_INKS on.
    uint8_t InkState(int ink) const;
    uint8_t InkWarnings(int ink) const;

    CByteList m_StatusList = {NOT_REPORTED};
    CByteList m_ErrorList = {NOT_REPORTED};
    CByteList m_WarningList;
    uint8_t m_byWarningNum = 0;
    uint8_t m_byStatusDetail = NOT_REPORTED;
    uint8_t m_byFatalErrNum = 0; // not 0: m_byFatalErrInfo holds a code
    uint8_t m_byFatalErrInfo = 0;

    uint8_t m_byInkRemainNum = 0;
    std::array<uint8_t, MAX_INKS> m_byInkRemain = {};
    uint8_t m_byInkCodeNum = 0;
    std::array<uint16_t, MAX_INKS> m_wInkCode = {};
    std::array<uint16_t, MAX_INKS> m_wInkColor = {};
    std::array<uint8_t, MAX_INKS> m_byInkInfo = UnreportedBytes<MAX_INKS>(); // the cartridges' sizes
    uint64_t m_qwInkStateMask = 0;
    uint64_t m_qwWarningMask = 0;

    uint8_t m_byRC = NOT_REPORTED;
    uint32_t m_dwLogoResult = DWORD_NOT_REPORTED;
    uint32_t m_dwCartridgeFlags = DWORD_NOT_REPORTED; // the "RC code" of the cartridge checks
    uint32_t m_dwGenuineResult = DWORD_NOT_REPORTED;
    bool m_bRankField = false;

    bool m_bCancel = false; // the user cancelled the job on the printer
    uint32_t m_dwJobID = 0;
    std::array<uint8_t, 33> m_byHostInfo = {}; // the job's name

    uint32_t m_dwPaperSource = 0;
    uint16_t m_wPaperPath = 0;
    uint8_t m_byInfo07 = 0; // the paper size code
    bool m_bCdDvdTray = false;
    bool m_bAsfTray = false;

    uint8_t m_byTankRemainNum = 0; // as the reply declares it; it may exceed the array
    std::array<uint8_t, 10> m_byTankRemain = UnreportedBytes<10>();
    uint8_t m_byMainteBoxLen = 0;
    uint8_t m_byMainteBoxEntrySize = 0;
    std::array<uint8_t, MAX_MAINTENANCE_BOXES> m_byMainteBoxID = {};
    std::array<uint8_t, MAX_MAINTENANCE_BOXES> m_byMainteBoxState = {};

    int m_nSerialNoLen = 0; // as the reply declares it; it may exceed the array
    std::array<uint8_t, 20> m_bySerialNo = UnreportedBytes<20>();

    std::array<uint8_t, 10> m_byInfo2C = {}; // begins with a 16-bit value, stored little-endian
    std::array<uint8_t, 10> m_byInfo2D = {};
    uint32_t m_dwInfo33 = DWORD_NOT_REPORTED;

    uint32_t m_dwReserved4 = 0; // read as "roll paper is set"
    uint32_t m_dwReserved5 = 0; // read as "photo paper is set"
    uint8_t m_byReserved10 = 0; // read as the selected ink set
};
