#pragma once

#include "comm/jobs/koma_api.h"
#include "sim/driver/sample_driver.h"
#include "sim/printer/fixed_list.h"

#include <optional>
#include <string>
#include <string_view>

namespace sim
{

// Text without pointers, cut to what the job-progress interface can carry.
struct JobText : KOM_TEXT
{
    JobText(const wchar_t* source = L"") : KOM_TEXT{} { std::wstring_view(source).copy(text, KOM_TEXT_LENGTH); }
    std::wstring str() const { return text; }
};

enum class JobPhase
{
    Queued,    // the oldest such job of a printer is the one that prints
    Lingering, // printed, but the interface and the spooler still list it
    Printed,
    Deleted,
};

// A print job, as the job-progress interface and the spooler both see it.
struct JobState
{
    JobText printer = INKJET_400.name; // "\\server\name" and "name" are the same printer
    DWORD id = 0;                      // the driver's number; QueueJob replaces 0 with a new one
    DWORD spoolId = 0;                 // the spooler's number; likewise
    JobText document = L"Garden party invitation";
    JobText dataType = L"RAW"; // "NT EMF 1.008" sends a shared printer's job over RPC

    KOM_PAPER paper = {.wPaperSource = 1, .wMediaType = 2, .wPaperSize = 9};
    JobText paperSource = L"Rear Tray";
    JobText mediaType = L"Plain Paper";
    JobText paperSize = L"A4";

    KOM_COUNT sheets = {1, 4};
    KOM_COUNT progress = {0, 100};
    std::optional<DWORD> secondsLeft;
    // When not 0 the job prints by itself in this time, standing still while it waits or is paused.
    DWORD printingTimeMs = 0;

    DWORD waits = 0;  // KOM_WAIT bits
    DWORD status = 0; // KOM_JOBSTATUS bits
    PM_HOST_INFO hostInfo = {.Length = 6, .m1 = 1, .Data = "OFFICE"};
    KOM_INKSET_ID inkSet = {.wICNum = 1, .wOPIC = {1}};
    FixedList<KOM_JOBINFO, 8> refused; // kinds that can be neither read nor written

    std::optional<DWORD> spoolStatus; // JOB_STATUS_ bits in place of those that follow from the rest
    bool deleteDenied = false;        // the spooler refuses to delete the job

    JobPhase phase = JobPhase::Queued;
    bool followed = false; // between KOMA_StartProgress and KOMA_EndProgress
    KOM_DELREASON deleteReason = KOM_DELREASON_NONE;
};

// A call of the interface that does more than ask.
struct JobCall
{
    enum class Function
    {
        Load, // over RPC only
        Free, // over RPC only
        Open,
        Close,
        StartProgress,
        EndProgress,
        SetJobInfo,
    };

    Function function = Function::Open;
    bool remote = false;
    DWORD jobId = 0;
    JobText printer; // of Load and Open
    JobText name;    // the library of Load, the port of Open
    DWORD level = 0; // of Open
    DWORD kind = 0;  // of SetJobInfo
    DWORD value = 0; // the first word of its data
    FixedText<32> data;
};

} // namespace sim
