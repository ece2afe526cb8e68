#pragma once

#include "core/base/process_heap.h"

#include <windows.h>
#include <winspool.h>

// The records that one spooler call gave, with the texts that they point to. False when there are none.
template <class Record>
class CSpoolerInfo
{
public:
    CSpoolerInfo() = default;
    CSpoolerInfo(UniqueHeapBlock block, size_t count) : m_pBlock(std::move(block)), m_nCount(count) {}

    explicit operator bool() const { return size() != 0; }
    Record* get() const { return static_cast<Record*>(m_pBlock.get()); }
    Record* operator->() const { return get(); }

    size_t size() const { return m_pBlock ? m_nCount : 0; }
    Record* begin() const { return get(); }
    Record* end() const { return get() + size(); }

private:
    UniqueHeapBlock m_pBlock;
    size_t m_nCount = 0;
};

// Runs an Enum... call of the spooler for the size, then for the records:
// BOOL call(BYTE* buffer, DWORD size, DWORD* needed, DWORD* count).
template <class Record, class Call>
CSpoolerInfo<Record> EnumSpoolerInfo(Call call)
{
    DWORD needed = 0;
    DWORD count = 0;
    call(nullptr, 0, &needed, &count);

    UniqueHeapBlock block(HeapAllocZeroed(needed));
    if (!block || !call(static_cast<BYTE*>(block.get()), HeapBlockSize(block.get()), &needed, &count))
        return {};
    return {std::move(block), count};
}

// The same for a Get... call, which gives one record: BOOL call(BYTE* buffer, DWORD size, DWORD* needed).
template <class Record, class Call>
CSpoolerInfo<Record> GetSpoolerInfo(Call call)
{
    return EnumSpoolerInfo<Record>([&](BYTE* buffer, DWORD size, DWORD* needed, DWORD* count) {
        *count = 1;
        return call(buffer, size, needed);
    });
}

// Each of these gives nothing for a null handle.
template <class Record>
CSpoolerInfo<Record> GetPrinterInfoOfLevel(HANDLE printer, DWORD level)
{
    return GetSpoolerInfo<Record>([&](BYTE* buffer, DWORD size, DWORD* needed) {
        return printer && GetPrinterW(printer, level, buffer, size, needed);
    });
}
CSpoolerInfo<PRINTER_INFO_2W> GetPrinterInfo2(HANDLE printer);
CSpoolerInfo<DRIVER_INFO_2W> GetDriverInfo2(HANDLE printer);
CSpoolerInfo<DRIVER_INFO_3W> GetDriverInfo3(HANDLE printer);

// The printers that the PRINTER_ENUM_ flags select.
CSpoolerInfo<PRINTER_INFO_2W> EnumPrinterInfo2(DWORD flags);

// The drivers of this computer and environment.
CSpoolerInfo<DRIVER_INFO_2W> EnumDriverInfo2();
CSpoolerInfo<DRIVER_INFO_3W> EnumDriverInfo3();
