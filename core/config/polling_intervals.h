#pragma once

#include <windows.h>

#include <atomic>

// The seconds between two status reads of a window; 0 leaves the status thread its own default.
struct PollingIntervals
{
    DWORD local = 0;
    DWORD network = 0;
};

// GetTimerNum as of the latest PrStartView; 0 before the first.
extern std::atomic<int> TIMERDEF;

// What the driver's install-definition file defines, else the resource library's interval and 30 seconds.
PollingIntervals GetPollingIntervals(LPCWSTR printer, LPCWSTR driver);

// The same from the driver key in the registry. Without that key: TIMERDEF and 30 seconds.
PollingIntervals GetRegistryPollingIntervals(LPCWSTR driver);
