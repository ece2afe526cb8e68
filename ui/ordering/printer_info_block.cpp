#include "ui/ordering/printer_info_block.h"

#include "core/printer/printer_dev_mode.h"

CPrinterInfoBlock::CPrinterInfoBlock(const CPrinterHandle& printer, DWORD level)
    : m_dwLevel(level), m_record(printer.GetPrinterInfo<BYTE>(level))
{
}

const DEVMODEW* CPrinterInfoBlock::GetDevMode() const
{
    return DevModeOfRecord(m_dwLevel, m_record.get());
}

CPrinterInfoBlock ReadDefaultDevMode(LPCWSTR printerName)
{
    const CPrinterHandle printer(printerName);
    for (const DWORD level : {PRINTER_LEVEL_USER_DEFAULTS, PRINTER_LEVEL_GLOBAL_DEFAULTS, PRINTER_LEVEL_PRINTER})
    {
        if (CPrinterInfoBlock block(printer, level); block.GetDevMode())
            return block;
    }
    return {};
}
