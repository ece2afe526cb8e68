#pragma once

#include <windows.h>

// The driver's job-progress interface, as its library and its print-server component offer it.

// What KOMA_GetJobInfo reads and KOMA_SetJobInfo writes.
enum KOM_JOBINFO : DWORD
{
    KOM_JOBINFO_TEXT1 = 0,             // ANSI text
    KOM_JOBINFO_TEXT2 = 1,             // ANSI text
    KOM_JOBINFO_BLOCK = 2,             // KOM_BLOCK_SIZE bytes
    KOM_JOBINFO_JOBID = 3,             // DWORD: the id by which the driver hands the job to us
    KOM_JOBINFO_HOSTINFO = 4,          // PM_HOST_INFO
    KOM_JOBINFO_PAPER = 21,            // KOM_PAPER
    KOM_JOBINFO_INKSET = 22,           // KOM_INKSET_ID
    KOM_JOBINFO_DOCUMENT = 23,         // KOM_TEXT
    KOM_JOBINFO_PAPERSOURCE_NAME = 24, // KOM_TEXT
    KOM_JOBINFO_MEDIATYPE_NAME = 25,   // KOM_TEXT
    KOM_JOBINFO_PAPERSIZE_NAME = 26,   // KOM_TEXT
    KOM_JOBINFO_STATE = 100,           // DWORD
    KOM_JOBINFO_JOBSTATUS = 101,       // DWORD of KOM_JOBSTATUS bits
    KOM_JOBINFO_SHEETS = 102,          // KOM_COUNT
    KOM_JOBINFO_PROGRESS = 103,        // KOM_COUNT
    KOM_JOBINFO_TIMELEFT = 104,        // DWORD: seconds; the read fails without an estimate
    KOM_JOBINFO_CONTROL = 200,         // DWORD
    KOM_JOBINFO_COMMAND = 201,         // KOM_COMMAND
    KOM_JOBINFO_DELREASON = 202,       // KOM_DELREASON
    KOM_JOBINFO_WAIT = 203,            // DWORD of KOM_WAIT bits; written: the ones dealt with
};

enum KOM_JOBSTATUS : DWORD
{
    KOM_JOBSTATUS_DELETING = 0x8, // the job can no longer be paused or resumed
    KOM_JOBSTATUS_PAUSED = 0x10,
};

// Why a job is held until somebody answers.
enum KOM_WAIT : DWORD
{
    KOM_WAIT_CARTRIDGE_CHECK = 0x1,
    KOM_WAIT_DUPLEX_MEDIA = 0x2,
    KOM_WAIT_DUPLEX_TURN = 0x4,
    KOM_WAIT_INKSET = 0x8,
    KOM_WAIT_ROLL_PAPER = 0x10,
    KOM_WAIT_BLACK_INK_SAVE = 0x20,
    KOM_WAIT_RESERVED_40 = 0x40,
    KOM_WAIT_PLATEN_GAP = 0x80,
    KOM_WAIT_SCRAPE_REDUCTION = 0x100,
    KOM_WAIT_PHOTO_PAPER = 0x200,
    KOM_WAIT_RESERVED_400 = 0x400,
    KOM_WAIT_PLATEN_GAP_2 = 0x800,
    KOM_WAIT_REMAINPAPER = 0x2000,
    KOM_WAIT_CDDVD_TRAY = 0x4000,
    KOM_WAIT_SHEET_FEEDER_TRAY = 0x8000,
    KOM_WAIT_RESERVED_10000 = 0x10000,
    KOM_WAIT_COLOR_INK_SAVE = 0x20000,
    KOM_WAIT_RESERVED_40000 = 0x40000,
    KOM_WAIT_BLACK_PRINT_MODE_2 = 0x80000,
    KOM_WAIT_BLACK_PRINT_MODE = 0x100000,
    KOM_WAIT_HANDSHAKE = 0x80000000, // only asks to be acknowledged
    KOM_WAIT_ALL = 0xFFFFFFFF,
};

enum KOM_COMMAND : DWORD
{
    KOM_COMMAND_NONE = 0,
    KOM_COMMAND_PAUSE = 1,
    KOM_COMMAND_RESUME = 2,
    KOM_COMMAND_DELETE = 3,
    // The answers to KOM_WAIT_BLACK_INK_SAVE.
    KOM_COMMAND_BKSAVE = 10,
    KOM_COMMAND_CONTIN_MSGON = 11,
    KOM_COMMAND_CONTIN_MSGOFF = 12,
    // The answers to KOM_WAIT_COLOR_INK_SAVE.
    KOM_COMMAND_CLSAVE = 13,
    KOM_COMMAND_CLCONT_MSGON = 14,
    KOM_COMMAND_CLCONT_MSGOFF = 15,
};

// Where the user asked for the job to be deleted.
enum KOM_DELREASON : DWORD
{
    KOM_DELREASON_NONE = 0,
    KOM_DELREASON_USER = 0x10000, // the status window and its pop-ups
    KOM_DELREASON_INKSET = 0x40000,
    KOM_DELREASON_ROLL_PAPER = 0x50000,
    KOM_DELREASON_PLATEN_GAP = 0x70000,
    KOM_DELREASON_SCRAPE_REDUCTION = 0x80000,
    KOM_DELREASON_PHOTO_PAPER = 0x90000,
    KOM_DELREASON_TRAY_POSITION = 0x400000,
    KOM_DELREASON_DUPLEX = 0xFFFF0000,
};

// The level of the interface that KOMA_Open asks for.
enum KOM_LEVEL : DWORD
{
    KOM_LEVEL_DEFAULT = 1,  // the default library
    KOM_LEVEL_FALLBACK = 2, // the driver's library, at the second attempt
    KOM_LEVEL_DRIVER = 3,   // the library that the driver names
};

constexpr size_t KOM_BLOCK_SIZE = 16;
constexpr size_t KOM_TEXT_LENGTH = 64;

struct KOM_TEXT
{
    WCHAR text[KOM_TEXT_LENGTH + 1];
};
static_assert(sizeof(KOM_TEXT) == 130);

struct KOM_PAPER
{
    WORD wPaperSource;
    WORD wMediaType;
    WORD wPaperSize;
};
static_assert(sizeof(KOM_PAPER) == 6);

struct KOM_COUNT
{
    LONG done;
    LONG total;
};
static_assert(sizeof(KOM_COUNT) == 8);

struct KOM_INKSET_ID
{
    WORD wICNum;
    WORD wOPIC[31];
};
static_assert(sizeof(KOM_INKSET_ID) == 64);

// The name under which the printer knows a job.
struct PM_HOST_INFO
{
    BYTE Length; // of the name; comes from the driver and may exceed the room in `Data`
    BYTE m1;     // the name's type
    BYTE Data[32];
};
static_assert(sizeof(PM_HOST_INFO) == 34);

// A name of this type has the given length; any other is terminated.
constexpr BYTE COUNTED_JOB_NAME = 1;

// The library exports its functions by ordinal only.
enum KOMA_ORDINAL : WORD
{
    KOMA_ORDINAL_CLOSE = 4,
    KOMA_ORDINAL_TEST = 5,
    KOMA_ORDINAL_OPEN = 53,
    KOMA_ORDINAL_GETCURRENTJOB = 102,
    KOMA_ORDINAL_TESTJOB = 103,
    KOMA_ORDINAL_SETJOBINFO = 200,
    KOMA_ORDINAL_GETJOBINFO = 202,
    KOMA_ORDINAL_STARTPROGRESS = 300,
    KOMA_ORDINAL_ENDPROGRESS = 301,
};

// Every function gives 0 for a failure. `job` is the number that KOMA_GetCurrentJob gives.
using KomaOpenFn = DWORD WINAPI(LPCWSTR printer, LPCWSTR port, DWORD level, const void* data);
using KomaHandleFn = DWORD WINAPI(DWORD handle);         // Close, Test, GetCurrentJob
using KomaJobFn = DWORD WINAPI(DWORD handle, DWORD job); // TestJob, StartProgress, EndProgress
using KomaSetJobInfoFn = DWORD WINAPI(DWORD handle, DWORD job, DWORD kind, const void* data);
using KomaGetJobInfoFn = DWORD WINAPI(DWORD handle, DWORD job, DWORD kind, void* buffer, DWORD size, DWORD* needed);

// The library's file and the component's service name, where the driver names no others.
constexpr WCHAR KOMA_DEFAULT_LIBRARY[] = L"koipgi10.dll";
constexpr WCHAR KOMA_DEFAULT_SERVICE[] = L"KOLVE_PM_RPCV2_01";
