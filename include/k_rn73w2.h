/* The interface of K_RN73W2.dll, the status monitor for inkjet printer drivers.
 *
 * Every function is cdecl and exported under its plain name. Text is UTF-16 unless a declaration says otherwise.
 * Memory that a function hands out is freed only through the release function that its description names.
 */
#ifndef K_RN73W2_H
#define K_RN73W2_H

#include <windows.h>

#include <assert.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#define WMXAPI __cdecl

/*
 * Per-model values
 *
 * Values of the printer model, from the driver's per-model library. They are read once per process, for the printer
 * that an earlier call named (PrMonitoringStart, for one). Without such a printer, or without its library, they are 0.
 */

int WMXAPI GetPrinterTypeID(void);
int WMXAPI GetCountryID(void);
int WMXAPI GetPrinterModel(void);

/* The ink meter's property code for "greyed out"; 25 for a library that names none. */
int WMXAPI GetInkGrayOut(void);

/* The two inks between which the printer switches, counted from 1; 0 and 0 when it has none.
 * Returns 1, or 0 when a pointer is null. */
int WMXAPI GetInkSelectNumber(int* pnFirst, int* pnSecond);

/*
 * Monitoring
 *
 * The monitoring sequence, in the order in which a caller uses it:
 *
 *     PrSetRegDefaultValue, PrMonitoringStart, PrGetChannel, PrCheckModelID,
 *     PrGetTimerValue and PrGetStatus as often as it likes,
 *     PrMonitoringEnd, PrReleaseRegistry.
 *
 * Run it from one thread; the calls block while the printer is asked. A process monitors one printer: the first call
 * that names a printer completely fixes it, and later names are ignored. The printer, driver, port and model names are
 * all required. A profile file or resource library that is NULL or empty is looked up through the driver.
 */

#define WMX_MONITOR_OK 0
#define WMX_MONITOR_FAILED 1
#define WMX_MONITOR_NO_NOTIFY_DEFAULTS 4

/* Writes the model's default sound and tray-icon settings under the printer's per-user key, and its notification
 * defaults for the items that have no value yet. Returns WMX_MONITOR_OK, WMX_MONITOR_FAILED when the printer has no
 * such key, or WMX_MONITOR_NO_NOTIFY_DEFAULTS. */
int WMXAPI PrSetRegDefaultValue(LPCWSTR PrinterName, LPCWSTR DriverName, LPCWSTR PortName, LPCWSTR ModelID,
                                LPCWSTR DatFileName);

/* Loads the communication library and creates the process's monitor context. hMonWnd is only stored. pJobInfo is the
 * driver's job-information block, or NULL; a job that prints to a file is not monitored and gives WMX_MONITOR_FAILED.
 * Match every call with a PrMonitoringEnd, also one that failed. */
int WMXAPI PrMonitoringStart(HWND hMonWnd, LPCWSTR PrinterName, LPCWSTR DriverName, LPCWSTR PortName, LPCWSTR ModelID,
                             LPCWSTR DatFileName, LPCWSTR ResourceName, const void* pJobInfo);

/* Opens the best status channel that the printer offers, in place of one that is open. Returns WMX_MONITOR_OK or
 * WMX_MONITOR_FAILED. pdwChannel may be NULL; it receives the channel's number even when the channel does not open,
 * and 0 when there is none. */
int WMXAPI PrGetChannel(DWORD* pdwChannel);

#define WMX_MODEL_UNREADABLE 0
#define WMX_MODEL_SAME 1
#define WMX_MODEL_DIFFERENT 2

/* Compares the model that the printer reports with ModelID, without regard to case. Returns a WMX_MODEL_ value. */
int WMXAPI PrCheckModelID(void);

#define WMX_TIMER_FAILED (-1)

/* Returns the seconds to wait between two calls of PrGetStatus, or WMX_TIMER_FAILED. dwChannel is the number that
 * PrGetChannel gave, or 0. pbNetwork is required, and tells whether the channel is a network channel. */
int WMXAPI PrGetTimerValue(DWORD dwChannel, BOOL* pbNetwork);

/* Results of PrGetStatus. */
#define WMX_STATUS_DONE 1
#define WMX_STATUS_NONE 0         /* the printer has nothing to report */
#define WMX_STATUS_TRY_AGAIN (-1) /* the printer is busy, or no status could be made */

/* Printing states. */
#define WMX_PRINTING_UNKNOWN 0
#define WMX_PRINTING_IDLE 1
#define WMX_PRINTING_ACTIVE 2

/* Reads the printer's status, and stores it for the status windows of other processes. All five outputs are required.
 *
 *   pbPopup, pbSoundPlay  whether the user's settings ask for the status window and for a sound
 *   bPrinting             a WMX_PRINTING_ value
 *   pnRealStatusNo        the status's number in the model's tables
 *   pnSimpleStatusNo      the group that it belongs to
 *
 * A printer that cannot be read gives WMX_STATUS_DONE too, with a real status of 0 and the simple status of a
 * communication error; an iEnableGetStatusErr above 0 chooses the model's "status cannot be read" error instead.
 * With WMX_STATUS_NONE and WMX_STATUS_TRY_AGAIN the simple status keeps its value and the other outputs are 0.
 * Outside monitoring the result is WMX_STATUS_DONE and no output is written. */
int WMXAPI PrGetStatus(int iEnableGetStatusErr, BOOL* pbPopup, BOOL* pbSoundPlay, int* bPrinting, int* pnRealStatusNo,
                       int* pnSimpleStatusNo);

/* Closes the channel, deletes the monitor context and gives up what one PrMonitoringStart took. Returns WMX_MONITOR_OK,
 * or WMX_MONITOR_FAILED when the communication library cannot be loaded. */
int WMXAPI PrMonitoringEnd(void);

/* Records the printer's names; nothing is removed from the registry. Returns WMX_MONITOR_OK or WMX_MONITOR_FAILED. */
int WMXAPI PrReleaseRegistry(LPCWSTR PrinterName, LPCWSTR DriverName, LPCWSTR PortName, LPCWSTR ModelID);

/*
 * Windows
 *
 * The status window, the preferences and the tray icon.
 */

/* Why the status window is asked for. The user's settings may put the simple form in place of the first two. */
#define WMX_VIEW_POPUP 1    /* PrGetStatus asked for it: it shows the stored status and closes when all is well */
#define WMX_VIEW_DETAIL 2   /* the user asked for it: it stays until the user closes it */
#define WMX_VIEW_PROGRESS 3 /* a job starts: it follows the job unseen and appears when the user is needed */
#define WMX_VIEW_ZOOM 7     /* only the ink levels; can be open beside any of the others */

#define WMX_VIEW_DONE 0
#define WMX_VIEW_NOT_RUN 1 /* monitoring is switched off for the printer, or a name or a file is missing */

/* Runs the status window on the calling thread and returns when it has closed. When the printer's window is open
 * already, in any process of the user's, that one gets the request and the call returns at once, with WMX_VIEW_DONE
 * too. A WM_QUIT ends the window and is posted again. All names are required; DatFileName is the path of the profile
 * file and ResourceName that of the resource library.
 *
 * pRequest is the driver's job-information block, or NULL. It counts only for WMX_VIEW_PROGRESS, and only when the
 * size that it states is no more than dwRequestSize. */
int WMXAPI PrStartView(int ViewType, LPCWSTR PrinterName, LPCWSTR DriverName, LPCWSTR PortName, LPCWSTR ModelID,
                       LPCWSTR DatFileName, LPCWSTR ResourceName, const void* pRequest, DWORD dwRequestSize);

#define WMX_PREFERENCE_STORED 0
#define WMX_PREFERENCE_UNCHANGED 1       /* cancelled, open already, monitoring switched off, or a name is missing */
#define WMX_PREFERENCE_NO_RESOURCES (-1) /* the resource library does not load, as a message box has told the user */
#define WMX_PREFERENCE_FAILED (-3)       /* the dialog could not be shown, or the settings not be stored */

/* Runs the printer's monitoring preferences on the calling thread; the arguments are those of PrStartView. When the
 * user confirms them, the tray icon, its start-up entry and the monitoring of a shared printer follow the settings. */
int WMXAPI PrStartPreference(LPCWSTR PrinterName, LPCWSTR DriverName, LPCWSTR PortName, LPCWSTR ModelID,
                             LPCWSTR DatFileName, LPCWSTR ResourceName);

/* Shows the driver's document properties, and stores what the user confirms as the printer's defaults. Only the program
 * that the driver names as "DepExe" gets the dialog. 0 when it is open already for this printer, else 1. */
int WMXAPI PrDocumentProperties(LPCWSTR PrinterName);

/* For the end of an installation: gives the printer its settings and its start-up entry, and starts the tray-icon
 * program. An empty PrinterName means every printer of the driver, an empty ModelID the driver's own. Acts only for the
 * program that the driver names as "DepExe". Waits up to a minute for another registration to end. Always 1. */
int WMXAPI PrIconInstall(LPCWSTR PrinterName, LPCWSTR DriverName, LPCWSTR ModelID);

#define WMX_NOTICE_SHOWN 0     /* whatever the user answered */
#define WMX_NOTICE_FAILED (-1) /* a name or a file is missing, or the printer's dialog is open already */

/* Asks whether the printer is to have a tray icon, and sets that up or switches it off. */
int WMXAPI PrEntryIconDlg(LPCWSTR PrinterName, LPCWSTR DriverName, LPCWSTR PortName, LPCWSTR ModelID);

/* Shows the driver's notice about printing, and starts the interval until the next one. */
int WMXAPI PrPrintNotifyDlg(LPCWSTR PrinterName, LPCWSTR DriverName, LPCWSTR PortName, LPCWSTR ModelID);

/*
 * Cartridge checks
 *
 * Whether the installed cartridges are genuine.
 */

#define WMX_CSIC_OK 0
#define WMX_CSIC_ERR_FAILED (-1) /* no such printer, another model answers, or a library of the driver is missing */
#define WMX_CSIC_ERR_PRINTER_NAME (-50)
#define WMX_CSIC_ERR_DETAIL_SIZE (-51) /* lpDetailSize is NULL */
#define WMX_CSIC_ERR_DRIVER_NAME (-52)
#define WMX_CSIC_ERR_MODEL_ID (-54)
#define WMX_CSIC_ERR_RESOURCES (-55) /* the resource library or the per-model library does not load */
#define WMX_CSIC_ERR_BUFFSIZE (-62)  /* a block is NULL or too small; *lpDetailSize now holds the size needed */
#define WMX_CSIC_ERR_STATUS (-63)    /* the printer gives no usable status */
#define WMX_CSIC_ERR_EXCHANGE (-65)  /* the printer does not answer a command */
/* Broken off, as by a WM_QUIT of the calling thread, which stays queued. */
#define WMX_CSIC_ERR_INTERRUPTED (-99)

#define WMX_CSIC_MAX_INKS 20

typedef struct WMX_CSIC_RESULT
{
    BOOL bError; /* a cartridge is not genuine */
    int nAnswer; /* IDCANCEL when the user stopped in the warning, else IDOK */
} WMX_CSIC_RESULT;
static_assert(sizeof(WMX_CSIC_RESULT) == 8, "WMX_CSIC_RESULT");

typedef struct WMX_CSIC_INK
{
    BYTE byInkCode;
    BYTE byColorCode;
    WORD wReserved;
    BOOL bLogoError; /* this cartridge is not genuine */
} WMX_CSIC_INK;
static_assert(sizeof(WMX_CSIC_INK) == 8, "WMX_CSIC_INK");

typedef struct WMX_CSIC_DETAIL
{
    int nInkCount;
    WMX_CSIC_INK* pInks;                   /* points to aInks */
    WMX_CSIC_INK aInks[WMX_CSIC_MAX_INKS]; /* in the model's ink order; zeros after the last */
} WMX_CSIC_DETAIL;
static_assert(sizeof(WMX_CSIC_DETAIL) == 168 && offsetof(WMX_CSIC_DETAIL, aInks) == 8, "WMX_CSIC_DETAIL");

/* Check the cartridges, and warn the user of those that are not genuine. Cartridges are judged only when a warning is
 * due, which depends on the model, the printer's status, the user's nation and the date of the last warning; otherwise
 * all count as genuine. The calls block, but serve the thread's windows. The forms that end in A take ANSI text.
 *
 * *lpDetailSize is the size of *lpDetail in bytes. Return a WMX_CSIC_ code, or another negative code of the
 * communication library. After a failure the two blocks are untouched. */
int WMXAPI PrCheckGenuineCartridgeA(LPCSTR lpFriendlyName, WMX_CSIC_RESULT* lpResult, WMX_CSIC_DETAIL* lpDetail,
                                    DWORD* lpDetailSize);
int WMXAPI PrCheckGenuineCartridgeW(LPCWSTR lpFriendlyName, WMX_CSIC_RESULT* lpResult, WMX_CSIC_DETAIL* lpDetail,
                                    DWORD* lpDetailSize);

/* The same, but unless the check fails or the user stops, these go on to tell the printer that its cartridges have been
 * checked. When only that fails, they return its negative code with both blocks written. */
int WMXAPI PrCheckGenuineCartridge2A(LPCSTR lpFriendlyName, WMX_CSIC_RESULT* lpResult, WMX_CSIC_DETAIL* lpDetail,
                                     DWORD* lpDetailSize);
int WMXAPI PrCheckGenuineCartridge2W(LPCWSTR lpFriendlyName, WMX_CSIC_RESULT* lpResult, WMX_CSIC_DETAIL* lpDetail,
                                     DWORD* lpDetailSize);

/*
 * Device queries
 *
 * Questions put to the printer directly, without a monitoring context. Each call loads the communication library for
 * itself and blocks until the printer has answered: a command waits up to 20 seconds on a local port, and three times
 * 2.5 seconds on the network. The calls may run on any thread, also beside the monitoring sequence.
 */

/* Failures of the device queries and of the serial-number functions. A negative result above -50 is the communication
 * library's own, such as -17 for a busy printer. The other families give these numbers meanings of their own. */
#define WMX_DEVICE_NO_NAME (-50)          /* the printer name is NULL or empty */
#define WMX_DEVICE_NULL_ARGUMENT (-51)    /* a required pointer is NULL */
#define WMX_DEVICE_NO_DRIVER (-52)        /* the printer's driver name cannot be read */
#define WMX_DEVICE_NO_LIBRARY (-53)       /* the communication library cannot be loaded */
#define WMX_DEVICE_BAD_LIBRARY (-54)      /* the communication library lacks a function */
#define WMX_DEVICE_NO_CHANNEL (-55)       /* the printer offers no status channel */
#define WMX_DEVICE_NO_MEMORY (-56)        /* also: the printer name cannot be converted to ANSI */
#define WMX_DEVICE_WRONG_MODEL (-57)      /* the printer that answers is not the driver's model */
#define WMX_DEVICE_NO_THREAD (-58)        /* a worker thread cannot be started */
#define WMX_DEVICE_BUFFER_TOO_SMALL (-59) /* the size that is needed has been written */
#define WMX_DEVICE_NOT_AVAILABLE (-60)    /* no command channel, no reply, or the printer has no such data */
#define WMX_DEVICE_BUSY (-61)
#define WMX_DEVICE_NO_COMMAND (-62)
#define WMX_DEVICE_SHORT_COMMAND (-63)
#define WMX_DEVICE_NO_REPLY_SIZE (-64)
#define WMX_DEVICE_EXCEPTION (-99) /* the communication library faulted, or the query was broken off */

/* Reads the printer's raw status reply, once the printer has turned out to be the driver's model. The name is ANSI
 * text. Returns the size of the reply, which is followed by a zero byte; or 0 (the printer has nothing to report) or a
 * failure, with NULL. Free the reply with PrReleasePrinterStatus. */
int WMXAPI PrGetPrinterStatus(LPCSTR PrinterName, BYTE** ppStatus);

#define WMX_GENUINE_UNKNOWN 0
#define WMX_GENUINE_NO 1 /* at least one cartridge is not genuine */
#define WMX_GENUINE_YES 2

/* The same, on a worker thread that the call waits for. Unless pGenuine is NULL the cartridges are judged too, as those
 * of the process's model (see "Per-model values"), and it receives a WMX_GENUINE_ value. */
int WMXAPI PrGetPrinterStatus2(LPCWSTR PrinterName, BYTE** ppStatus, BYTE* pGenuine);

/* The same on the caller's thread, with the caller's open printer or NULL. It first waits a second when another such
 * call for the printer is running in any process, and for as long as a program keeps the DWORD in the mapping
 * "PrGetPrintSt3_<printer name, with / for each backslash>" other than 0. */
int WMXAPI PrGetPrinterStatus3(LPCWSTR PrinterName, BYTE** ppStatus, BYTE* pGenuine, HANDLE hPrinter);

/* Like PrGetPrinterStatus2, but bit i of *pMask is set when the cartridge of ink i is not genuine. Returns the number
 * of inks, 0 when the cartridges were not judged (as with a NULL pMask), or WMX_DEVICE_NO_THREAD. Whatever the result,
 * free the status. */
int WMXAPI PrGetGenuineCartridge(LPCWSTR PrinterName, BYTE** ppStatus, DWORD* pMask);

/* Ignores NULL. */
void WMXAPI PrReleasePrinterStatus(BYTE* pStatus);

/* Reads the model from the printer's device ID. *pSize counts characters, and the whole buffer is cleared first.
 * Returns 1, or 0 on failure; when the buffer was too small, *pSize is the size needed. Ask for that with NULL and 0.
 */
int WMXAPI PrGetModelIdByComminication(LPCWSTR PrinterName, LPWSTR pBuffer, DWORD* pSize);

/* Reads the IEEE 1284 device ID, which is ANSI text. *pSize counts bytes, and receives the size of the device ID also
 * when the buffer is too small. A NULL buffer asks for that size and gives TRUE. */
BOOL WMXAPI PrGetDeviceID(LPCWSTR PrinterName, void* pBuffer, DWORD* pSize);

/* Reads the firmware version, as bytes without a terminator. A NULL buffer asks for their number and gives TRUE; with a
 * buffer, *pSize is its size and does not change. */
BOOL WMXAPI PrGetFirmwareVersion(LPCWSTR PrinterName, void* pBuffer, DWORD* pSize);

/* Asks the driver's language module, not the printer, for the region. *pSize counts characters. Returns the module's
 * result (1 for success; -6 and the size needed for too small a buffer), 0 without a module or a size, and -1 for an
 * unknown printer. */
int WMXAPI PrGetREGION(LPCWSTR PrinterName, LPWSTR pBuffer, DWORD* pSize);

/* Sends one IEEE 1284.4 device command: two letters, a 16-bit length and the parameters. Returns 0 with the printer's
 * reply, which is followed by a zero byte; or a failure, with NULL and 0. Free the reply with PrD4ReplyFree. */
int WMXAPI PrSendReceiveD4Command(LPCWSTR PrinterName, const void* pCommand, DWORD dwLength, BYTE** ppReply,
                                  DWORD* pReplySize);

/* The same, but it returns 1 when the printer answered, else 0, and either output may be NULL. */
int WMXAPI PrGetD4CommandResponse(LPCWSTR PrinterName, const void* pCommand, DWORD dwLength, BYTE** ppReply,
                                  DWORD* pReplySize);

/* Ignores NULL. */
void WMXAPI PrD4ReplyFree(BYTE* pReply);

/* Applet information is a record of counters and settings that the printer keeps, and a larger set of expansion blocks,
 * numbered from 1. Sizes count bytes. A NULL buffer asks for the size: that part then fails, and a size that was too
 * small has become the size needed. A data id names the layout of what was read: 3, 4, 6, 8, 10, 12 or 14 for a record
 * (1 when it is not known), and 2, 5, 7, 9, 11 or 13 for expansion blocks. */

#define WMX_APPLET_BLOCK_SIZE 128

/* The expansion ids from 1 to 9 stand for the runs of blocks that end with block 0x90, 0x98, 0xB0, 0xB8, 0xE0, 0xE8,
 * 0xF0, 0xF8 and 0x100. */
#define APPINFO_EX_NOT_ACQUIRE 0
#define APPINFO_EX_RESERVED 9

/* Reads the record, then the expansion blocks if its layout has any. Returns TRUE when the record was copied, or when
 * only its size was asked and all blocks were copied. *pSize changes only when it is too small. *pExSize, which may be
 * NULL with APPINFO_EX_NOT_ACQUIRE, receives the number of bytes copied. *pDataId receives the id of the last part that
 * was read. */
BOOL WMXAPI PrGetAppletInfo(LPCWSTR PrinterName, void* pBuffer, DWORD* pSize, void* pExBuffer, DWORD* pExSize,
                            DWORD dwExId, DWORD* pDataId);

/* The same with a data id for each part. A part whose size pointer is NULL is left out. The record needs pDataId, and
 * *pSize becomes 0 when the printer does not answer. */
BOOL WMXAPI PrGetAppletInfo2(LPCWSTR PrinterName, void* pBuffer, DWORD* pSize, void* pExBuffer, DWORD* pExSize,
                             DWORD dwExId, DWORD* pDataId, DWORD* pExDataId);

/* Reads dwCount expansion blocks. *pSize receives the number of bytes copied, or 0 when the printer lacks or refuses
 * one of the blocks. pDataId may be NULL. */
BOOL WMXAPI PrGetAppletInfoExBlock(LPCWSTR PrinterName, DWORD dwFirst, DWORD dwCount, DWORD* pSize, void* pBuffer,
                                   DWORD* pDataId);

/*
 * Information by level
 *
 * Records about the printer, in the level that the caller asks for. The five functions by level take
 *
 *   dwLevel           WMX_INFO_LEVEL, the only one so far
 *   lpdwSupportLevel  optional; receives the highest level when dwLevel is not supported
 *   lpData            the record; NULL with a size of 0 asks for the size
 *   lpdwData          the record's size in bytes; written only when it is too small, or memory ran out
 *
 * Every function returns WMX_INFO_OK or a failure, and writes its record only on success. Any printer may be named,
 * also beside the monitoring sequence, but the inks are those of the first model that the process has met.
 */

#define WMX_INFO_LEVEL 1

#define WMX_INFO_OK 0
#define WMX_INFO_NOT_CONFIRMED (-1)  /* another model answers, or there is no communication library */
#define WMX_INFO_NULL_ARGUMENT (-50) /* a required pointer is NULL, the name included */
#define WMX_INFO_EMPTY_NAME (-51)
#define WMX_INFO_NO_DRIVER (-52) /* the printer's driver name cannot be read */
#define WMX_INFO_NO_MODEL_ID (-54)
#define WMX_INFO_NOT_CONFIRMED_EX (-55) /* what PrGetInkStatusEx gives for WMX_INFO_NOT_CONFIRMED */
#define WMX_INFO_NO_PROFILE (-56)
#define WMX_INFO_BUFFER_TOO_SMALL (-57) /* the sizes that are needed have been written */
#define WMX_INFO_UNSUPPORTED (-58)      /* the level, or the layout of the printer's counters */
#define WMX_INFO_NO_MEMORY (-59)
#define WMX_INFO_NO_LIBRARY (-60) /* the communication library cannot be started */
#define WMX_INFO_NO_CHANNEL (-61)
#define WMX_INFO_NO_COUNTERS (-62) /* the counters cannot be read; for the ink status: no communication library */
#define WMX_INFO_NO_STATUS (-63)   /* the printer is busy or silent, or has other inks than the model */
#define WMX_INFO_NO_CHIPS (-64)    /* the model has no cartridge whose chip can be asked */
#define WMX_INFO_CHIP_UNANSWERED (-65)
#define WMX_INFO_CHIP_UNREADABLE (-66)
#define WMX_INFO_NO_COLOR (-68)      /* the colour code names no colour */
#define WMX_INFO_NO_ROUTING (-69)    /* the usage-information library cannot be loaded */
#define WMX_INFO_NO_RESOURCES (-71)  /* the resource library cannot be loaded */
#define WMX_INFO_DEVICE_IN_USE (-72) /* another caller is asking a printer; try again later */
#define WMX_INFO_NO_MODEL_DATA (-73)
#define WMX_INFO_FAILED (-99) /* the model or its table of colours is unknown, or the call was broken off */

/* No model has more ink slots. */
#define WMX_INFO_MAX_INKS 20

/* Values of the model's section in the profile file. */
typedef struct WmxSpecInfo
{
    DWORD dwTimeOut;      /* always 20 */
    WCHAR szKowver[16];   /* "KOWVER" */
    WCHAR szDriver[260];  /* "DRVNAME" */
    BYTE byCsic;          /* whether "IInum" is not 0 */
    BYTE byIInum;         /* "IInum" of the section "CSIC" */
    BYTE byMainteTankNum; /* "MaintenanceTankNum" */
    BYTE byReserved;
} WmxSpecInfo;
static_assert(sizeof(WmxSpecInfo) == 560, "WmxSpecInfo");
static_assert(offsetof(WmxSpecInfo, szKowver) == 4, "WmxSpecInfo");
static_assert(offsetof(WmxSpecInfo, szDriver) == 36, "WmxSpecInfo");
static_assert(offsetof(WmxSpecInfo, byCsic) == 556, "WmxSpecInfo");
static_assert(offsetof(WmxSpecInfo, byIInum) == 557, "WmxSpecInfo");
static_assert(offsetof(WmxSpecInfo, byMainteTankNum) == 558, "WmxSpecInfo");

/* lpData is a WmxSpecInfo. */
int WMXAPI PrGetWmxSpec(LPCWSTR lpszFriendlyName, DWORD dwLevel, DWORD* lpdwSupportLevel, void* lpData,
                        DWORD* lpdwData);

/* Pages and discs printed. A counter that the printer does not keep is 0. */
typedef struct PrinterUsageInfo
{
    DWORD dwNumOfPrintTotal; /* rear and front, without the discs */
    DWORD dwNumOfPrintRear;
    DWORD dwNumOfPrintFront;
    DWORD dwNumOfPrintCD;
} PrinterUsageInfo;
static_assert(sizeof(PrinterUsageInfo) == 16, "PrinterUsageInfo");
static_assert(offsetof(PrinterUsageInfo, dwNumOfPrintRear) == 4, "PrinterUsageInfo");
static_assert(offsetof(PrinterUsageInfo, dwNumOfPrintFront) == 8, "PrinterUsageInfo");
static_assert(offsetof(PrinterUsageInfo, dwNumOfPrintCD) == 12, "PrinterUsageInfo");

/* lpData is a PrinterUsageInfo. Blocks like a device query. */
int WMXAPI PrGetPrinterUsage(LPCWSTR lpszFriendlyName, DWORD dwLevel, DWORD* lpdwSupportLevel, void* lpData,
                             DWORD* lpdwData);

typedef struct StaticInkInfo
{
    WCHAR szName[20];  /* the cartridges that fit the slot, joined with "/" */
    DWORD dwColorCode; /* a bit for each of their colours; see PrGetInkName */
} StaticInkInfo;
static_assert(sizeof(StaticInkInfo) == 44, "StaticInkInfo");
static_assert(offsetof(StaticInkInfo, dwColorCode) == 40, "StaticInkInfo");

/* lpData is a StaticInkInfo for each of the model's ink slots, from the left. The printer is not asked. */
int WMXAPI PrGetStaticInkInfo(LPCWSTR lpszFriendlyName, DWORD dwLevel, DWORD* lpdwSupportLevel, void* lpData,
                              DWORD* lpdwData);

/* Copies the names of a colour code's colours, joined with "/". *lpdwData counts characters, the terminator included.
 */
int WMXAPI PrGetInkName(LPCWSTR lpszFriendlyName, DWORD dwColorCode, LPWSTR lpszInkName, DWORD* lpdwData);

/* The next three functions block while the printer is asked, and only one of them runs at a time in all processes of
 * the logon; the others get WMX_INFO_DEVICE_IN_USE at once. They first check the printer's model, also for a size
 * query, and a negative result above -50 is then the communication library's own. The two ink-status functions serve
 * the calling thread's windows while they wait. */

/* Conditions of a cartridge. */
#define WMX_INK_NORMAL 0
#define WMX_INK_LOW 1
#define WMX_INK_EMPTY 2
#define WMX_INK_END 4 /* to be replaced */
#define WMX_INK_UNRECOGNIZED 5
#define WMX_INK_NOT_GENUINE 6
#define WMX_INK_FAULTY 7

#define WMX_INK_GENUINE_UNKNOWN 0xFF

typedef struct IcStatus
{
    WCHAR szName[20];  /* the cartridge; empty without a colour code */
    DWORD dwColorCode; /* 0 for a cartridge that the model does not list */
    BYTE byRemain;     /* percent; from WMX_INK_END on, a letter that stands for the condition */
    BYTE byCondition;  /* a WMX_INK_ condition */
    BYTE byGenuine;    /* 1, 0 or WMX_INK_GENUINE_UNKNOWN */
    BYTE byCapacity;   /* as the printer reports it */
} IcStatus;
static_assert(sizeof(IcStatus) == 48, "IcStatus");
static_assert(offsetof(IcStatus, dwColorCode) == 40, "IcStatus");
static_assert(offsetof(IcStatus, byRemain) == 44, "IcStatus");
static_assert(offsetof(IcStatus, byCondition) == 45, "IcStatus");
static_assert(offsetof(IcStatus, byGenuine) == 46, "IcStatus");
static_assert(offsetof(IcStatus, byCapacity) == 47, "IcStatus");

/* States of a maintenance tank. */
#define WMX_TANK_NORMAL 0
#define WMX_TANK_NEARLY_FULL 1
#define WMX_TANK_FULL 2

#define WMX_TANK_LEVEL_UNKNOWN 0xFF

typedef struct TankStatus
{
    BYTE byLevel; /* percent, or WMX_TANK_LEVEL_UNKNOWN */
    BYTE byState; /* a WMX_TANK_ state */
} TankStatus;
static_assert(sizeof(TankStatus) == 2, "TankStatus");

/* The caller provides both arrays and their sizes in bytes. The sizes come back as what was written, or with
 * WMX_INFO_BUFFER_TOO_SMALL as what is needed. */
typedef struct IcStatusHeader
{
    BYTE byLogoChecked; /* whether the printer told which cartridges are genuine */
    BYTE abyReserved1[3];
    DWORD dwIcStatusSize; /* room for every slot; a record is written for every ink */
    IcStatus* pIcStatus;
    BYTE abyInfo1F[10]; /* the serial number in the printer's status, not terminated */
    BYTE abyReserved2[2];
    DWORD dwTankStatusSize;  /* levels and states are reported only into room for exactly two tanks */
    TankStatus* pTankStatus; /* may be NULL */
} IcStatusHeader;
static_assert(sizeof(IcStatusHeader) == 32, "IcStatusHeader");
static_assert(offsetof(IcStatusHeader, dwIcStatusSize) == 4, "IcStatusHeader");
static_assert(offsetof(IcStatusHeader, pIcStatus) == 8, "IcStatusHeader");
static_assert(offsetof(IcStatusHeader, abyInfo1F) == 12, "IcStatusHeader");
static_assert(offsetof(IcStatusHeader, dwTankStatusSize) == 24, "IcStatusHeader");
static_assert(offsetof(IcStatusHeader, pTankStatus) == 28, "IcStatusHeader");

/* lpData is an IcStatusHeader: the levels and conditions in the printer's status. */
int WMXAPI PrGetInkStatus(LPCWSTR lpszFriendlyName, DWORD dwLevel, DWORD* lpdwSupportLevel, void* lpData,
                          DWORD* lpdwData);

/* All zero for a slot beyond the model's inks. */
typedef struct IcStatusEx
{
    BYTE byGenuine; /* 1 or 0 */
    BYTE byReserved;
    WCHAR Logo[20];
    WCHAR szName[20]; /* the cartridge; empty without a colour code */
    BYTE abyReserved1[2];
    DWORD dwColorCode; /* 0 for a cartridge that the model does not list */
    BYTE byYear;       /* of production */
    BYTE byMonth;
    BYTE abyReserved2[2];
} IcStatusEx;
static_assert(sizeof(IcStatusEx) == 92, "IcStatusEx");
static_assert(offsetof(IcStatusEx, Logo) == 2, "IcStatusEx");
static_assert(offsetof(IcStatusEx, szName) == 42, "IcStatusEx");
static_assert(offsetof(IcStatusEx, dwColorCode) == 84, "IcStatusEx");
static_assert(offsetof(IcStatusEx, byYear) == 88, "IcStatusEx");
static_assert(offsetof(IcStatusEx, byMonth) == 89, "IcStatusEx");

typedef struct IcStatusExHeader
{
    DWORD dwCheckedCount;   /* the cartridges whose chips were judged */
    DWORD dwIcStatusExSize; /* the array's size in bytes; comes back as that of a record for every slot */
    IcStatusEx* pIcStatusEx;
} IcStatusExHeader;
static_assert(sizeof(IcStatusExHeader) == 12, "IcStatusExHeader");
static_assert(offsetof(IcStatusExHeader, dwIcStatusExSize) == 4, "IcStatusExHeader");
static_assert(offsetof(IcStatusExHeader, pIcStatusEx) == 8, "IcStatusExHeader");

/* lpData is an IcStatusExHeader: what the cartridges' chips hold. */
int WMXAPI PrGetInkStatusEx(LPCWSTR lpszFriendlyName, DWORD dwLevel, DWORD* lpdwSupportLevel, void* lpData,
                            DWORD* lpdwData);

/* Tells whether the printer is reached over the network (1 or 0), and the seconds between two status reads that the
 * driver defines for that connection: by default 30 on the network and 10 otherwise. */
int WMXAPI PrGetWmxMonitorTimer(LPCWSTR lpszFriendlyName, DWORD* lpdwNetwork, DWORD* lpdwInterval);

#define WMX_SPOOL_JOB_FAILED (-1)

/* Opens Windows' queue window of the printer, owned by hWnd. Returns WMX_INFO_OK whether or not it opened, and
 * WMX_SPOOL_JOB_FAILED for a name that is NULL or empty. */
int WMXAPI PrDisplaySpoolJob(LPCWSTR lpszFriendlyName, HWND hWnd);

/*
 * Support addresses and serial number
 *
 * Web addresses for the user, and the printer's serial number.
 *
 * An address comes from the driver's registry keys, or from its URL redirect module when the key says "GOKOLVE" or the
 * category is none of those below. Sizes count bytes and include the terminator. The first call that names a printer
 * completely fixes the process's printer, as in the monitoring sequence.
 */

/* Categories; only the low byte counts. Those that report the ink levels block while the printer is asked. */
#define WMX_URL_BUY_INK 2 /* reports the ink levels */
#define WMX_URL_SUPPORT 6
#define WMX_URL_SMART 7 /* smart ordering */
#define WMX_URL_SMART_INTRO 11
#define WMX_URL_INK_PAD 29
#define WMX_URL_MAIL 38 /* reports the ink levels */
#define WMX_URL_INK_PAD_BANNER 65

#define WMX_URL_OK 0
#define WMX_URL_NONE 1             /* the driver has no such address */
#define WMX_URL_BUFFER_TOO_SMALL 2 /* the size that is needed has been written */
#define WMX_URL_FAILED (-1)        /* a name or a required pointer is missing, or the printer is unknown */

/* Copies an address and returns a WMX_URL_ result. *pSize is the buffer's size, and receives the address's whenever
 * there is one; a NULL buffer asks for it. `additional` may be NULL. It is added to the query of WMX_URL_BUY_INK, and
 * handed to the redirect module, where for WMX_URL_MAIL the ink levels take its place. */
int WMXAPI PrGetGoKolveUrl(LPCWSTR PrinterName, LPCWSTR DriverName, LPCWSTR PortName, LPCWSTR ModelID, DWORD category,
                           LPCWSTR additional, int* pSize, LPWSTR pBuffer);

/* The same in a new block; *pSize is only written, and only with WMX_URL_OK. With WMX_URL_NONE the block holds an empty
 * text, or *ppUrl is NULL for lack of memory: free it either way. WMX_URL_FAILED leaves *ppUrl alone. */
int WMXAPI PrGetGoKolveUrl2(LPCWSTR PrinterName, LPCWSTR DriverName, LPCWSTR PortName, LPCWSTR ModelID, DWORD category,
                            LPCWSTR additional, int* pSize, LPWSTR* ppUrl);

/* PrGetGoKolveUrl2 with the other names looked up. `click` tells the ink shop which button was used. */
int WMXAPI PrGetGoKolveUrlForDriver(LPCWSTR PrinterName, DWORD category, int click, int* pSize, LPWSTR* ppUrl);

/* Each frees a block of either function, and accepts NULL. */
void WMXAPI PrGoKolveUrlFree(LPWSTR pUrl);
void WMXAPI PrGoKolveUrlFreeForDriver(LPWSTR pUrl);

/* Kinds of serial number. */
#define WMX_SERIAL_KIND_LONG 0  /* 18 characters */
#define WMX_SERIAL_KIND_SHORT 1 /* 10 characters */
#define WMX_SERIAL_KIND_NONE 0xFF

/* The smallest buffer with which the printer is asked. */
#define WMX_SERIAL_BUFFER_SIZE 19

#define WMX_SERIAL_NOT_CACHED (-65)

/* Asks the printer for its serial number and keeps it in the registry; that copy answers when the printer does not.
 * Returns the number of ASCII characters, which get no terminator, or a WMX_DEVICE_ failure. *pSize is the buffer's
 * size in bytes, and becomes that number for the copy, and one more for the printer's own answer. A NULL pSize gives
 * WMX_DEVICE_NO_NAME, and a name that no printer has WMX_DEVICE_NO_DRIVER. pKind may be NULL. */
int WMXAPI PrGetSerialID(LPCWSTR PrinterName, BYTE* pBuffer, DWORD* pSize, BYTE* pKind);

/* PrGetSerialID, or with bUseCache the registry's copy alone. Then pKind is required, and a missing copy gives
 * WMX_SERIAL_NOT_CACHED, or WMX_DEVICE_NOT_AVAILABLE when the printer has no registry key at all. */
int WMXAPI PrGetSerialID2(LPCWSTR PrinterName, BYTE* pBuffer, DWORD* pSize, BYTE* pKind, BOOL bUseCache);

/* Keeps a copy of the text for the life of the process, in place of the last. Returns whether it is not empty. */
BOOL WMXAPI PrSetSerialData(LPCWSTR text);

/*
 * Ordering pop-ups
 *
 * Offers to order ink and maintenance boxes. Each call shows its window on the calling thread and returns when the
 * window has closed.
 */

/* Ask whether to go on to the ink shop, in a message box whose texts come from hInst, normally the driver's resource
 * library. They return IDOK or IDCANCEL. The result is IDOK without a question when the model's profile has
 * "BuyInkMsgDlg" other than 1, when hInst or PrinterName is NULL, and for a printer of another driver. */
int WMXAPI PrBuyInkMsgDlg(HINSTANCE hInst, LPCWSTR PrinterName);
int WMXAPI PrBuyInkMsgDlg2(HWND hParent, HINSTANCE hInst, LPCWSTR PrinterName);

#define WMX_BUY_INK_MOBILE 1

/* The same with the question about ordering by mobile phone. The box has a title only when iOption is
 * WMX_BUY_INK_MOBILE. */
int WMXAPI PrBuyInkMsgDlgEx(HINSTANCE hInst, LPCWSTR PrinterName, int iOption);
int WMXAPI PrBuyInkMsgDlg2Ex(HWND hParent, HINSTANCE hInst, LPCWSTR PrinterName, int iOption);

/* What the functions below return, whether or not they showed anything. The trace log tells why they did not. */
#define WMX_POPUP_DONE 1

/* The ordering program's parameters, as the status window wrote them. Each text may be NULL. The five that describe the
 * inks count only together; otherwise the printer is asked. */
typedef struct IoParamInfo2
{
    LPCWSTR lpMode;          /* "MENU", "INVITE", "AUTO20", "AUTO10", "AUTO05" or "AUTO00" */
    LPCWSTR lpDunxRem;       /* for each ink two hexadecimal digits: its level */
    LPCWSTR lpDunxColor;     /* for each ink two decimal digits: its notification colour */
    LPCWSTR lpDunxM1;        /* for each ink two hexadecimal digits: its cartridge's code byte */
    LPCWSTR lpDunxCondition; /* for each ink two hexadecimal digits: its condition */
    LPCWSTR lpDunxTcode;     /* what to order for each ink, separated by ","; "@" stands for a line break */
} IoParamInfo2;
static_assert(sizeof(IoParamInfo2) == 24, "IoParamInfo2");

/* Has the driver's smart-ordering library offer ink, and records the answer under the printer's per-user key. Unless
 * the mode contains "MENU" or "INVITE", it does so only when an ink is empty or below its ordering level and the user
 * has not already ordered. Like the next two it needs the driver's "IO_URL" key. */
int WMXAPI PrSmrtDunekaPopUp(LPCWSTR PrinterName, LPCWSTR DriverName, LPCWSTR PortName, LPCWSTR ModelID,
                             IoParamInfo2 Info);

/* Has that library offer a maintenance box, and records whether the user wants to be asked again. It does nothing for a
 * printer that was never monitored, or while a program of the same name shows this pop-up for the printer. */
int WMXAPI PrMaintenancePopUp(LPCWSTR PrinterName, LPCWSTR DriverName, LPCWSTR PortName, LPCWSTR ModelID);

/* The newer form of that offer, which records nothing and may be open twice. dwValue is passed on to the library. */
int WMXAPI PrMaintenancePopUpFY11(LPCWSTR PrinterName, LPCWSTR DriverName, LPCWSTR PortName, LPCWSTR ModelID,
                                  DWORD dwValue);

/* Shows the package of an ink's cartridge, which the user can print or, where a shop is set up, order. All texts are
 * required. InkNumber is the ink's index in two digits, and InkStatus "L" (low), "LH" (lower) or "E" (empty), as the
 * status window passes them to the ink-monitor program. A printer's ink has one such window in all processes. */
int WMXAPI PrPackagePopUp(LPCWSTR PrinterName, LPCWSTR DriverName, LPCWSTR PortName, LPCWSTR ModelID, LPCWSTR InkNumber,
                          LPCWSTR InkStatus);

/* Starts the calling program once more for each printer of the driver, with the options that make it offer ink. Mode is
 * "MENU". Always 1. */
int WMXAPI PrDunxSameDrvs(LPCWSTR DriverName, LPCWSTR ModelID, LPCWSTR Mode);

/* Does nothing; drivers that import it still load. */
int WMXAPI PrDunekaPopUp(void);

/*
 * Promotion
 *
 * The promotion dialogs and the user's consent. The model's profile value "PromotionDlg" chooses the dialog: 0 none,
 * 1 the first, 2 the second. The desktop shows one dialog of a kind for a printer, however many processes ask. Answers
 * are kept under the printer's per-user key, so a printer that was never monitored counts as having declined; consent
 * to the usage-information service is kept for the machine.
 */

/* Offer the promotion unless the user has decided, with the template and texts of hInst, normally the driver's resource
 * library. They return IDOK when it is accepted, now or before, and otherwise IDCANCEL. A first dialog that is open
 * already comes to the front in place of a new one; an open second dialog is closed and replaced. Only the second
 * dialog is owned by hParent. */
int WMXAPI PrKoPromoMsgDlg(HINSTANCE hInst, LPCWSTR PrinterName);
int WMXAPI PrKoPromoMsgDlg2(HWND hParent, HINSTANCE hInst, LPCWSTR PrinterName);

/* Results of PrFirstPromoDlg. */
#define WMX_PROMO_DONE 1           /* it was accepted before, or has now been offered, whatever the answer */
#define WMX_PROMO_DECLINED 0       /* the user does not want to be asked */
#define WMX_PROMO_UNAVAILABLE (-1) /* the printer has no promotion, or a name or the resource library is missing */

/* The offer that follows a printer's first status window. It shows the second dialog, or brings an open one to the
 * front; a model that has the first dialog only gets its banner switched on. */
int WMXAPI PrFirstPromoDlg(LPCWSTR PrinterName, LPCWSTR DriverName, LPCWSTR PortName, LPCWSTR ModelID);

/* Whether a user who has declined is to be offered the promotion again. */
BOOL WMXAPI PrIsRetryPromotion(LPCWSTR PrinterName);

/* Whether the user has accepted. */
BOOL WMXAPI PrIsAcceptPromotion(LPCWSTR PrinterName);

#define WMX_PROMO_KIND_BANNER 2

/* The same, except that for a model with the first dialog it gives TRUE and notes that the question is settled. With an
 * iKind of WMX_PROMO_KIND_BANNER it notes nothing while the banner is switched on. */
BOOL WMXAPI PrIsAcceptPromotion2(LPCWSTR PrinterName, int iKind);

/* Whether nothing about the promotion is stored for the printer yet. In spite of its name it changes nothing. */
BOOL WMXAPI PrResetPromotionCondition(LPCWSTR PrinterName);

#ifdef __cplusplus
}
#endif

#endif
