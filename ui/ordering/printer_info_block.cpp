#include "ui/ordering/printer_info_block.h"

namespace
{
constexpr DWORD LEVEL_GENERAL = 2;
constexpr DWORD LEVEL_GLOBAL_DEFAULTS = 8;
constexpr DWORD LEVEL_USER_DEFAULTS = 9;

template <class Record>
const DEVMODEW* DevModeOf(const CSpoolerInfo<BYTE>& record)
{
    return record ? reinterpret_cast<const Record*>(record.get())->pDevMode : nullptr;
}
} // namespace

CPrinterInfoBlock::CPrinterInfoBlock(const CPrinterHandle& printer, DWORD level)
    : m_dwLevel(level), m_record(printer.GetPrinterInfo<BYTE>(level))
{
}

const DEVMODEW* CPrinterInfoBlock::GetDevMode() const
{
    switch (m_dwLevel)
    {
    case LEVEL_GENERAL:
        return DevModeOf<PRINTER_INFO_2W>(m_record);
    case LEVEL_GLOBAL_DEFAULTS:
        return DevModeOf<PRINTER_INFO_8W>(m_record);
    case LEVEL_USER_DEFAULTS:
        return DevModeOf<PRINTER_INFO_9W>(m_record);
    default:
        return nullptr;
    }
}

CPrinterInfoBlock ReadDefaultDevMode(LPCWSTR printerName)
{
    const CPrinterHandle printer(printerName);
    for (const DWORD level : {LEVEL_USER_DEFAULTS, LEVEL_GLOBAL_DEFAULTS, LEVEL_GENERAL})
    {
        if (CPrinterInfoBlock block(printer, level); block.GetDevMode())
            return block;
    }
    return {};
}
