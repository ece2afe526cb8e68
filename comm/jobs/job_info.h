#pragma once

#include "comm/jobs/koma_api.h"

#include <cstddef>

// What is known of the job that a progress meter follows.
struct PM_JOB_INFO
{
    DWORD dwJobId;
    DWORD dwParam; // the option word of the request; not 0 when the job has progress to show
    DWORD dwGenuineJobId;
    WCHAR szDocument[KOM_TEXT_LENGTH];
    WORD wPaperSource;
    WORD wMediaType;
    WORD wPaperSize;
    WCHAR szPaperSource[KOM_TEXT_LENGTH];
    WCHAR szMediaType[KOM_TEXT_LENGTH];
    WCHAR szPaperSize[KOM_TEXT_LENGTH];
    DWORD dwJobStatus;    // KOM_JOBSTATUS bits
    KOM_COUNT dwSheets;   // the page being printed, of how many
    KOM_COUNT dwProgress; // the position of the progress bar, and its range
    DWORD dwExtraResult;  // not 0 when `dwExtra` holds an estimate
    DWORD dwExtra;        // the seconds left
    PM_HOST_INFO HostInfo;
    DWORD dwHostInfoResult; // not 0 when `HostInfo` is valid
};
static_assert(sizeof(PM_JOB_INFO) == 600);
static_assert(offsetof(PM_JOB_INFO, szPaperSource) == 146);
static_assert(offsetof(PM_JOB_INFO, HostInfo) == 560);

// The host information of a PM_JOB_INFO on its own.
struct PM_JOB_HOST_INFO
{
    PM_HOST_INFO HostInfo;
    DWORD dwHostInfoResult;
};
