#pragma once

#include "core/printer/printer_handle.h"

// A printer's information record of one level, kept for the device mode in it.
class CPrinterInfoBlock
{
public:
    CPrinterInfoBlock() = default;
    // Empty when the record cannot be read.
    CPrinterInfoBlock(const CPrinterHandle& printer, DWORD level);

    // It lives as long as the block. Null when the block is empty or its record has none.
    const DEVMODEW* GetDevMode() const;

private:
    DWORD m_dwLevel = 0;
    CSpoolerInfo<BYTE> m_record;
};

// The record with the user's default device mode, or else the printer's. Empty when there is neither.
CPrinterInfoBlock ReadDefaultDevMode(LPCWSTR printerName);
