#pragma once

#include "core/base/string.h"

#include <windows.h>

// The generations of the bidirectional communication module. Each shares printers in a way of its own.
enum BidGeneration : int
{
    BID_GENERATION_1 = 1,
    BID_GENERATION_2 = 2,
    BID_GENERATION_3 = 3, // shares none
    BID_GENERATION_4 = 4,
    BID_GENERATION_5 = 5, // the module's version 7
};

// Judges the generation of a driver's communication module, and answers for it what this computer shares.
class CCheckBid
{
public:
    CCheckBid(LPCWSTR driverName, LPCWSTR printerName);

    BidGeneration GetGeneration() const { return m_nGeneration; }

    // Whether the status agent lets other computers monitor the printers.
    bool IsAllowMonitoring() const;

    // Whether this computer publishes its printers for monitoring at all.
    bool IsEntryShareProvider() const;

private:
    void JudgementBiDirectionalModule();
    bool IsRunningAgent7() const;
    bool IsAllowMonitoring4() const;
    static bool IsEntryShareProvider7();

    CString m_csDriver;
    CString m_csPrinter;
    BidGeneration m_nGeneration = BID_GENERATION_1;
};
