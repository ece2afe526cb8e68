#include "comm/status/printer_status.h"

#include "comm/status/logo_flags.h"
#include "core/app/model_info.h"
#include "core/log/trace.h"
#include "core/printer/printer_handle.h"

namespace
{
struct InkLevelState
{
    uint8_t level;
    uint8_t letter;
    CartridgeCondition condition;
};

constexpr InkLevelState LEVEL_STATES[] = {
    {0, 0, CARTRIDGE_EMPTY},
    {INK_LEVEL_END, LETTER_REPLACE, CARTRIDGE_END},
    {INK_LEVEL_UNRECOGNIZED, LETTER_UNRECOGNIZED, CARTRIDGE_UNRECOGNIZED},
    {INK_LEVEL_NOT_GENUINE, LETTER_NOT_GENUINE, CARTRIDGE_NOT_GENUINE},
    {INK_LEVEL_FAULTY, LETTER_FAULTY, CARTRIDGE_FAULTY},
};

InkLevelState StateOfLevel(uint8_t level)
{
    const auto state = std::ranges::find(LEVEL_STATES, level, &InkLevelState::level);
    return state != std::end(LEVEL_STATES) ? *state : InkLevelState{level, level, CARTRIDGE_NORMAL};
}

bool HasWarning(const CStatusBuff& record, int code)
{
    const auto warnings = record.Warnings();
    return std::ranges::find(warnings, code) != warnings.end();
}

std::array<uint8_t, 2> TankConditions(const CStatusBuff& record)
{
    if (record.GetCurrentError() == ER_MAINTENANCE_BOX2)
        return {TANK_FULL, TANK_NORMAL};
    if (record.GetCurrentError() == ER_SECOND_TANK_FULL)
        return {TANK_NORMAL, TANK_FULL};
    return {HasWarning(record, WR_BOX1_NEARLY_FULL) ? TANK_NEARLY_FULL : TANK_NORMAL,
            HasWarning(record, WR_BOX2_NEARLY_FULL) ? TANK_NEARLY_FULL : TANK_NORMAL};
}

Bytes FirstBytes(ByteSpan bytes, size_t count)
{
    return ToBytes(bytes.first(std::min(count, bytes.size())));
}
} // namespace

CPrinterStatus::CPrinterStatus(const StatusClassInfo& info)
    : m_bHasStatusBuff(info.pStatusBuff != nullptr), m_StatusBuff(info.pStatusBuff ? *info.pStatusBuff : CStatusBuff()),
      m_StatusInfo(info.entry), m_dwStatusParam(info.picture), m_ActionInfo(info.action),
      m_dwClassValue(info.classValue)
{
    CTraceScope trace(L"CPrinterStatus::CPrinterStatus()");
    trace.Write(L"pStatusClassInfo->pStatusBuff = %#x\n", info.pStatusBuff);
    trace.Write(L"MainBtnID = %d, SubBtnID = %d\n", m_StatusInfo.MainBtnID, m_StatusInfo.SubBtnID);
}

PrintingState CPrinterStatus::GetSimpleStatus() const
{
    if (!m_bHasStatusBuff)
        return PRINTING_STATE_UNKNOWN;
    return m_StatusBuff.GetCurrentStatus() == ST_PRINTING ? PRINTING_STATE_PRINTING : PRINTING_STATE_IDLE;
}

std::optional<DWORD> CPrinterStatus::GetStatusJobID() const
{
    CTraceScope trace(L"CPrinterStatus::GetStatusJobID\n");
    if (!m_bHasStatusBuff)
        return std::nullopt;
    trace.Write(L"Status Reply Job ID = 0x%x\n", m_StatusBuff.m_dwJobID);
    return m_StatusBuff.m_dwJobID;
}

bool CPrinterStatus::IsEMFSpool(DWORD spoolerJobId, LPCWSTR printerName, LPCWSTR portName)
{
    CTraceScope trace(L"CPrinterStatus::IsEMFSpool");
    trace.Write(L"JobID : %d, PrinterName : %s, PortName : %s\n", spoolerJobId, printerName, portName);
    const CPrinterHandle printer(printerName ? printerName : portName);
    if (!printer)
        return false;

    const auto job = GetSpoolerInfo<JOB_INFO_1W>([&](BYTE* buffer, DWORD size, DWORD* needed) {
        return GetJobW(printer.Get(), spoolerJobId, 1, buffer, size, needed);
    });
    const CString dataType = job ? job->pDatatype : nullptr;
    const bool isEmf = dataType.Find(L"EMF") >= 0;
    trace.Write(L"DataType : %s\n", dataType);
    trace.Write(L"bEMFSpool : %d\n", isEmf);
    return isEmf;
}

Bytes CPrinterStatus::GetInfo1F(size_t maxSize) const
{
    if (!m_bHasStatusBuff)
        return {};
    const size_t declared = m_StatusBuff.m_nSerialNoLen;
    return FirstBytes(m_StatusBuff.m_bySerialNo, declared > 0 ? std::min(declared, maxSize) : maxSize);
}

Bytes CPrinterStatus::GetSerialNo(size_t maxSize) const
{
    return m_StatusBuff.m_nSerialNoLen > 0 ? FirstBytes(m_StatusBuff.m_bySerialNo, maxSize) : Bytes();
}

std::optional<std::array<uint8_t, 2>> CPrinterStatus::GetPairInfo(TankInfoKind kind) const
{
    if (!m_bHasStatusBuff)
        return std::nullopt;
    if (kind == TANK_INFO_CONDITIONS)
        return TankConditions(m_StatusBuff);

    auto levels = UnreportedBytes<2>();
    std::copy_n(m_StatusBuff.m_byTankRemain.begin(), std::min<size_t>(m_StatusBuff.m_byTankRemainNum, levels.size()),
                levels.begin());
    return levels;
}

bool CPrinterStatus::IsInkLowWarning(int ink) const
{
    return ink >= 0 && ink < GetInkCountRemain() &&
           (HasWarning(m_StatusBuff, WR_INK_LOW + ink) || HasWarning(m_StatusBuff, WR_INK_VERY_LOW + ink));
}

// A cartridge beyond the inks that have a level is always normal.
CartridgeCondition CPrinterStatus::GetCartridgeCondition(int ink) const
{
    if (ink >= GetInkCountRemain())
        return CARTRIDGE_NORMAL;
    const CartridgeCondition condition = StateOfLevel(m_StatusBuff.m_byInkRemain[ink]).condition;
    return condition == CARTRIDGE_NORMAL && IsInkLowWarning(ink) ? CARTRIDGE_LOW : condition;
}

bool CPrinterStatus::GetInkStatus(InkStatusKind kind, std::span<uint8_t> inks) const
{
    CTraceScope trace(L"CPrinterStatus::GetInkStatus");
    const int levelCount = GetInkCountRemain();
    const int cartridgeCount = GetInkCountMax();
    trace.Write(L"iSize = %d\n", inks.size());
    trace.Write(L"nMaxInkRemainSize = %d\n", levelCount);
    trace.Write(L"nMaxInkCartNumSize = %d\n", cartridgeCount);
    if (kind != INK_STATUS_LEVELS)
        trace.Write(L"dwFlag = %d\n", kind);

    const CStatusBuff& record = m_StatusBuff;
    const int room = static_cast<int>(inks.size());
    const auto fill = [&](int count, auto valueOf) {
        if (!m_bHasStatusBuff || room < count)
            return false;
        for (int ink = 0; ink < count; ++ink)
            inks[ink] = static_cast<uint8_t>(valueOf(ink));
        return true;
    };

    switch (kind)
    {
    case INK_STATUS_LEVELS:
        return fill(levelCount, [&](int ink) { return record.m_byInkRemain[ink]; });
    case INK_STATUS_LETTERS:
        return fill(levelCount, [&](int ink) { return StateOfLevel(record.m_byInkRemain[ink]).letter; });
    case INK_STATUS_SIZES:
        return fill(levelCount, [&](int ink) { return record.m_byInkInfo[ink]; });
    case INK_STATUS_CONDITIONS:
        return fill(cartridgeCount, [&](int ink) { return GetCartridgeCondition(ink); });
    case INK_STATUS_CODES:
        return room >= cartridgeCount &&
               fill(std::min<int>(record.m_byInkCodeNum, room), [&](int ink) { return record.m_wInkCode[ink]; });
    }
    return false;
}

InkStateType CPrinterStatus::CheckInkStateType() const
{
    if (m_StatusBuff.m_dwLogoResult == DWORD_NOT_REPORTED)
        return INK_STATE_TYPE_GENUINE;

    const uint32_t flaggedInks = CheckLOGOflagErr(m_StatusBuff.m_dwLogoResult, RCallColor());
    for (int ink = 0; ink < GetInkCount(); ++ink)
    {
        if (!IsFlagged(flaggedInks, ink))
            continue;
        if (GetPrinterDependInfoManager().GetCountryID() == COUNTRY_DOMESTIC)
            return INK_STATE_TYPE_LOGO_ERROR_DOMESTIC;
        const uint8_t level = m_StatusBuff.m_byInkRemain[ink];
        if (level == INK_LEVEL_UNRECOGNIZED || level == INK_LEVEL_NOT_GENUINE)
            return INK_STATE_TYPE_LOGO_ERROR;
    }
    return INK_STATE_TYPE_GENUINE;
}
