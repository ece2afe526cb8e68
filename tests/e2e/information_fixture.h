#pragma once

#include "tests/e2e/device_fixture.h"

namespace test
{
using LevelExport = decltype(&::PrGetWmxSpec);

// A caller's records, which show what a call wrote to them and beyond.
template <class Record>
struct CallerRecords : CallerBuffer
{
    explicit CallerRecords(size_t count = 1) : CallerBuffer(count * sizeof(Record)) {}

    Record* Array() { return static_cast<Record*>(Data()); }
    Record* operator->() { return Array(); }
    Record& operator[](size_t index) { return Array()[index]; }
    int Fill(LevelExport function, LPCWSTR name) { return function(name, 1, nullptr, Data(), &size); }
};

// The result of PrGetInkStatus with its header and arrays.
struct InkStatusQuery
{
    explicit InkStatusQuery(size_t inkCount, size_t tankCount = 0) : inks(inkCount), tanks(tankCount)
    {
        header->dwIcStatusSize = inks.size;
        header->pIcStatus = inks.Array();
        header->dwTankStatusSize = tanks.size;
        header->pTankStatus = tanks.Array();
    }

    int Run(LPCWSTR name) { return header.Fill(EXPORTED(PrGetInkStatus), name); }

    CallerRecords<IcStatusHeader> header;
    CallerRecords<IcStatus> inks;
    CallerRecords<TankStatus> tanks;
};

struct ChipQuery
{
    explicit ChipQuery(size_t inkCount) : inks(inkCount)
    {
        header->dwIcStatusExSize = inks.size;
        header->pIcStatusEx = inks.Array();
    }

    int Run(LPCWSTR name) { return header.Fill(EXPORTED(PrGetInkStatusEx), name); }

    CallerRecords<IcStatusExHeader> header;
    CallerRecords<IcStatusEx> inks;
};

// The result of PrGetWmxMonitorTimer, the network flag and the interval; 77 for what it did not write.
using MonitorTimer = std::tuple<int, DWORD, DWORD>;

inline MonitorTimer GetMonitorTimer(LPCWSTR name)
{
    DWORD network = 77;
    DWORD interval = 77;
    const int result = EXPORTED(PrGetWmxMonitorTimer)(name, &network, &interval);
    return {result, network, interval};
}
} // namespace test
