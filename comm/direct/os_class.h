#pragma once

// The generations of Windows that differ in where the communication library is installed.
enum OsClass
{
    OS_OTHER = 0,
    OS_WIN95 = 1,
    OS_WIN95_OSR2 = 2,
    OS_WIN98 = 3,
    OS_WINNT351 = 4,
    OS_WINNT4 = 5,
    OS_WIN2000_OR_LATER = 6,
};

// The class of the running system, which is also written to the trace.
OsClass CheckOSVersion();
