#pragma once

#include "core/base/handles.h"
#include "core/driver/model_api.h"

#include <windows.h>
#include <algorithm>
#include <span>
#include <vector>

// The ids of GetCheckBeforePrintingItem.
enum CheckItem
{
    CHECK_ITEM_CARTRIDGE = 1,
    CHECK_ITEM_INK_SET = 2,
    CHECK_ITEM_PAPER_PATH = 3,
    CHECK_ITEM_PHOTO_PAPER = 4,
    CHECK_ITEM_BLACK_INK_SAVE = 5,
    CHECK_ITEM_OLD_PLATEN_GAP = 7, // no model has it
    CHECK_ITEM_PLATEN_GAP = 8,
    CHECK_ITEM_SCRAPE = 9,
    CHECK_ITEM_12 = 12,
    CHECK_ITEM_CD_DVD_TRAY = 13,
    CHECK_ITEM_ASF_TRAY = 14,
    CHECK_ITEM_15 = 15,
    CHECK_ITEM_16 = 16,
    CHECK_ITEM_BLACK_PRINT_MODE = 17,
    CHECK_ITEM_18 = 18,
    CHECK_ITEM_19 = 19,
};

enum InkCountKind
{
    INK_COUNT_MAX = 1,
    INK_COUNT_REMAIN = 2,
    INK_COUNT_PLAIN = 3,
};

// The two inks that share a nozzle row, counted from 1; 0 when the model has none.
struct InkSelectNumbers
{
    int32_t first = 0;
    int32_t second = 0;
};

// Which rows the model's status-code table had.
enum class StatusCodeForm
{
    Current,
    Old,
    Unknown,
};

// The rows before the first whose `key` is `end`; all of them when there is no such row.
template <class Row, class Key>
std::span<const Row> RowsBefore(std::span<const Row> rows, Key Row::*key, std::type_identity_t<Key> end)
{
    return {rows.begin(), std::ranges::find(rows, end, key)};
}

// Everything about the printer model that is not text, copied once from the driver's per-model library. What the
// library lacks has its default here: 0, or a table without rows.
class CPrinterDependInfoManager
{
public:
    // Loads the library that the base information names.
    CPrinterDependInfoManager();
    ~CPrinterDependInfoManager();

    int GetPrinterTypeID() const { return m_nPrinterTypeID; }
    int GetCountryID() const { return m_nCountryID; }
    int GetPaperPathInfoTypeID() const { return m_nPaperPathInfoTypeID; }
    int GetPrinterModel() const { return m_nPrinterModel; }
    // The ink meter's property code for "greyed out".
    int GetInkGrayOut() const { return m_nInkGrayOut; }
    // A count that the model does not give is the plain one.
    int GetInkCountByKind(InkCountKind kind) const;
    InkSelectNumbers GetInkSelectNumber() const { return m_InkSelect; }
    int GetCheckBeforePrintingItem(int id) const;
    const CompileSw& GetCompileSw() const { return m_CompileSw; }

    // These tables come without their end row.
    std::span<const CsicCheckRow> GetCsicCheck() const;
    std::span<const MonitorSettingRow> GetMonitorSettingInfo() const;
    std::span<const InkConditionRow> GetInkConditionIDTable() const;
    std::span<const InkReportRow> GetInkErrReportIDTable() const;
    std::span<const InkReportRow> GetInkWrnReportIDTable() const;
    std::span<const InkCartRow> GetInkCsicCartTable() const;
    std::span<const InkCartRow> GetInkIOCartSxTable() const;
    std::span<const InkStatusRow> GetInkStatusInfo() const;

    // These come whole, because their readers differ about the end row or need it; see RowsBefore.
    std::span<const ColorNotifyRow> GetColorNotifyTable() const { return m_ColorNotify; }
    std::span<const InkCartRow> GetInkCartTable() const { return m_InkCart; }
    std::span<const PrinterBmpRow> GetPrinterBmpTable() const { return m_PrinterBmp; }
    std::span<const StatusInfoEntry> GetStatusInfo() const { return m_StatusInfo; }
    std::span<const CartColorRow> GetCartColorCode() const { return m_CartColorCode; }

    // Old rows are given in the current form; a table of unknown form has no rows.
    std::span<const StatusCodeRow> GetStatusCode() const { return m_StatusCode; }
    StatusCodeForm GetStatusCodeForm() const { return m_StatusCodeForm; }

    // Ink masks that the library works out on each call: all its colours; the inks that a logo result marks as made
    // by another maker, and as refilled; the inks to which cartridge flags apply.
    uint32_t RCallColor() const;
    uint32_t GetW3rdParty(uint32_t logoResult) const;
    uint32_t GetWRefilled(uint32_t logoResult) const;
    uint32_t GetWRcMask(uint32_t cartridgeFlags) const;

private:
    void BindModelLibrary();
    void BindStatusCodes();

    UniqueModule m_hModule;
    int m_nPrinterTypeID = 0;
    int m_nInkCount = 0;
    int m_nInkCountMax = 0;
    int m_nInkCountRemain = 0;
    int m_nCountryID = 0;
    int m_nPaperPathInfoTypeID = 0;
    int m_nInkGrayOut = 0;
    int m_nPrinterModel = 0;
    InkSelectNumbers m_InkSelect;
    CheckBeforePrinting m_CheckBeforePrinting = {};
    CompileSw m_CompileSw = {};
    StatusCodeForm m_StatusCodeForm = StatusCodeForm::Current;

    std::vector<CsicCheckRow> m_CsicCheck;
    std::vector<ColorNotifyRow> m_ColorNotify;
    std::vector<MonitorSettingRow> m_MonitorSetting;
    std::vector<PrinterBmpRow> m_PrinterBmp;
    std::vector<StatusCodeRow> m_StatusCode;
    std::vector<StatusInfoEntry> m_StatusInfo;
    std::vector<InkConditionRow> m_InkCondition;
    std::vector<InkReportRow> m_InkErrReport;
    std::vector<InkReportRow> m_InkWrnReport;
    std::vector<InkCartRow> m_InkCart;
    std::vector<InkCartRow> m_InkCsicCart;
    std::vector<InkCartRow> m_InkIOCartSx;
    std::vector<InkStatusRow> m_InkStatus;
    std::vector<CartColorRow> m_CartColorCode;
};

// The application's one manager, created on first use; the first model stays for the life of the process. Throws
// when memory runs out.
CPrinterDependInfoManager& GetPrinterDependInfoManager();

constexpr int MODEL_INFO_OK = 0;
constexpr int MODEL_INFO_NO_MEMORY = -73;
constexpr int MODEL_INFO_FAILED = -99;

// Each gives a MODEL_INFO_ code and does nothing when the manager exists. The forms that name a printer first note
// its names and its per-model library's path in the base information, unless the process has its printer already.
int CreatePrinterDependInfoManager();
int CreatePrinterDependInfoManager(LPCWSTR printerName);
int CreatePrinterDependInfoManager(HANDLE printer, LPCWSTR printerName);
int DestroyPrinterDependInfoManager();

// The model's ink counts, from 0 to MAX_INKS.
int GetInkCount();
int GetInkCountMax();
int GetInkCountRemain();

uint32_t RCallColor();
int GetPaperPathInfoTypeID();
int GetCheckBeforePrintingItem(int id);
// All switches are 0 for a model that gives none.
const CompileSw& GetCompileSw();
std::span<const CartColorRow> GetCartColorCode();

// The colour-notify value of a cartridge: 0 when it is not listed, -1 when the model has no such table.
int GetColorNotifyValue(uint16_t inkCode);

// The index-th notification item that the user may switch; all 0 past the last.
MonitorSettingRow GetMonitorSettingItem(int index);

// The item in the table's index-th row when that is a header row, else 0.
int GetMonitorSettingHeader(int index);
