#pragma once

#include "comm/status/resource_ids.h"
#include "comm/status/status_action.h"
#include "comm/status/status_numbers.h"
#include "comm/status/status_record.h"
#include "core/base/bytes.h"
#include "core/base/string.h"

#include <optional>

class CTraceScope;

// What a CPrinterStatus is built from.
struct StatusClassInfo
{
    const CStatusBuff* pStatusBuff = nullptr;
    StatusInfoEntry entry = {};
    PrinterBmpRow picture = {};
    StatusActionInfo action;
    DWORD classValue = 0;
};

enum PrintingState
{
    PRINTING_STATE_UNKNOWN = 0, // there is no status record
    PRINTING_STATE_IDLE = 1,
    PRINTING_STATE_PRINTING = 2,
};

// What GetInkStatus gives for each ink.
enum InkStatusKind
{
    INK_STATUS_LEVELS = 0,
    INK_STATUS_LETTERS = 1, // the levels, with a LevelLetter for each state
    INK_STATUS_SIZES = 2,
    INK_STATUS_CONDITIONS = 3, // a CartridgeCondition
    INK_STATUS_CODES = 4,
};

enum CartridgeCondition : uint8_t
{
    CARTRIDGE_NORMAL = 0,
    CARTRIDGE_LOW = 1,
    CARTRIDGE_EMPTY = 2,
    CARTRIDGE_END = 4,
    CARTRIDGE_UNRECOGNIZED = 5,
    CARTRIDGE_NOT_GENUINE = 6,
    CARTRIDGE_FAULTY = 7,
};

// What GetPairInfo gives for each of two maintenance tanks.
enum TankInfoKind
{
    TANK_INFO_LEVELS = 0,
    TANK_INFO_CONDITIONS = 1, // a TankCondition
};

enum TankCondition : uint8_t
{
    TANK_NORMAL = 0,
    TANK_NEARLY_FULL = 1,
    TANK_FULL = 2,
};

// Which note about cartridges that are not genuine the status window shows.
enum InkStateType
{
    INK_STATE_TYPE_GENUINE = 0,
    INK_STATE_TYPE_LOGO_ERROR = 1,
    INK_STATE_TYPE_LOGO_ERROR_DOMESTIC = 2,
};

// One classified status of the printer. A status that stands in for a reply has no record.
class CPrinterStatus
{
public:
    explicit CPrinterStatus(const StatusClassInfo& info);

    // Null without a record.
    const CStatusBuff* GetStatusBuff() const { return m_bHasStatusBuff ? &m_StatusBuff : nullptr; }
    PrintingState GetSimpleStatus() const;

    int RealStatusNo() const { return m_StatusInfo.realStatus; }
    int SimpleStatusNo() const { return m_StatusInfo.simpleStatus; }
    int NotifyItem() const { return m_StatusInfo.notifyItem; }
    // The creator's own value. For the status window it says that jobs can be told apart on the printer.
    DWORD ClassValue() const { return m_dwClassValue; }

    const StatusInfoEntry& GetStatusInfoEntry() const { return m_StatusInfo; }
    void SetStatusInfoEntry(const StatusInfoEntry& entry) { m_StatusInfo = entry; }
    const PrinterBmpRow& GetStatusParams() const { return m_dwStatusParam; }

    const StatusActionInfo& GetTroubleInfo() const { return m_ActionInfo; }
    void SetTroubleInfo(const StatusActionInfo& action) { m_ActionInfo = action; }
    TroubleType GetTroubleType() const { return m_ActionInfo.dwType; }

    // The job that the printer works on; nothing without a record.
    std::optional<DWORD> GetStatusJobID() const;
    // Whether the spooler holds that job as EMF. The port stands in for a null printer name.
    static bool IsEMFSpool(DWORD spoolerJobId, LPCWSTR printerName, LPCWSTR portName);

    // At most `maxSize` bytes of the serial number field: its declared length, or all when the reply had none.
    Bytes GetInfo1F(size_t maxSize) const;
    // At most `maxSize` bytes of the field, padded with 0xFF; empty when the reply had none.
    Bytes GetSerialNo(size_t maxSize) const;

    std::optional<std::array<uint8_t, 2>> GetPairInfo(TankInfoKind kind) const;
    bool IsInkLowWarning(int ink) const;
    // Writes a byte for each ink and leaves the rest alone. Fails without a record, or when the model has more inks.
    bool GetInkStatus(InkStatusKind kind, std::span<uint8_t> inks) const;
    // From the inks that the record's logo result marks as not genuine.
    InkStateType CheckInkStateType() const;

    // The main text and the sub text, with their placeholders filled; empty when the resource library lacks the text.
    CString LoadStatusString() const;
    CString ReplacePaperPlaceholders() const;

    // The query of a support address that reports each cartridge's level; empty when the model has none.
    CString GetInkStatusURL(const CStatusBuff& record, bool withHeader) const;

private:
    CartridgeCondition GetCartridgeCondition(int ink) const;
    CString GetInkStatusURL(const CTraceScope& trace, ByteSpan levels, CString format, bool withHeader) const;

    bool m_bHasStatusBuff;
    CStatusBuff m_StatusBuff;
    StatusInfoEntry m_StatusInfo;
    PrinterBmpRow m_dwStatusParam;
    StatusActionInfo m_ActionInfo;
    DWORD m_dwClassValue;
};

// Whether the driver's region has its own wording of the texts about the initial ink fill.
bool HasRegionalInkTexts();
