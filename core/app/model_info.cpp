#include "core/app/model_info.h"

#include "core/app/app.h"
#include "core/base/crit_sec_lock.h"
#include "core/base/library_loader.h"
#include "core/driver/driver_paths.h"
#include "core/driver/printer_identity.h"
#include "core/log/trace.h"

#include <cstring>

namespace
{
constexpr int DEFAULT_INK_GRAY_OUT = 25;
constexpr int NO_PAPER_PATH_INFO = -1;
constexpr int NO_COLOR_NOTIFY_TABLE = -1;

// Any thread may be the first to ask for the manager.
CCriticalSection g_creationLock;

std::span<const MonitorSettingRow> GetMonitorSettingTable()
{
    return GetPrinterDependInfoManager().GetMonitorSettingInfo();
}

struct RawTable
{
    Bytes bytes;
    uint32_t count = 0;
};

int ReadValue(HMODULE library, LPCSTR name, int fallback = 0)
{
    const auto get = GetExport<ModelValueFn>(library, name);
    return get ? get() : fallback;
}

uint32_t ReadInkMask(HMODULE library, LPCSTR name, uint32_t value)
{
    const auto get = GetExport<ModelInkMaskFn>(library, name);
    return get ? get(value) : 0;
}

template <class Block>
void ReadBlock(HMODULE library, LPCSTR name, Block& block)
{
    if (const auto get = GetExport<ModelBlockFn<Block>>(library, name))
        get(&block);
}

RawTable ReadRawTable(HMODULE library, LPCSTR name)
{
    const auto get = GetExport<ModelTableFn>(library, name);
    uint32_t size = 0;
    RawTable table;
    if (!get || get(nullptr, &size, &table.count) != MODEL_TABLE_OK)
        return {};
    try
    {
        table.bytes.resize(size);
    }
    catch (const std::exception&)
    {
        return {};
    }
    // What the second call did not fill is not the library's.
    uint32_t count = table.count;
    if (get(table.bytes.data(), &size, &count) != MODEL_TABLE_OK)
        return {};
    table.bytes.resize(std::min<size_t>(size, table.bytes.size()));
    table.count = std::min(count, table.count);
    return table;
}

// The size alone bounds a table, so that one without its end row cannot be overrun.
template <class Row>
std::vector<Row> ToRows(ByteSpan bytes)
{
    std::vector<Row> rows(bytes.size() / sizeof(Row));
    if (!rows.empty())
        std::memcpy(rows.data(), bytes.data(), rows.size() * sizeof(Row));
    return rows;
}

template <class Row>
void ReadTable(HMODULE library, LPCSTR name, std::vector<Row>& rows)
{
    rows = ToRows<Row>(ReadRawTable(library, name).bytes);
}

// For the tables that have no end row.
template <class Row>
std::vector<Row> ToCountedRows(const RawTable& table)
{
    std::vector<Row> rows = ToRows<Row>(table.bytes);
    rows.resize(std::min<size_t>(rows.size(), table.count));
    return rows;
}

std::span<const InkCartRow> CartridgeRows(std::span<const InkCartRow> table)
{
    return RowsBefore(RowsBefore(table, &InkCartRow::inkIndex, END_OF_TABLE), &InkCartRow::inkIndex, END_OF_CARTRIDGES);
}

int InkCount(InkCountKind kind)
{
    return GetPrinterDependInfoManager().GetInkCountByKind(kind);
}

bool HasManager()
{
    const CAutoLock hold(g_creationLock);
    return GetApp().pPrinterDependInfoManager != nullptr;
}

// `handle` is the open printer, if the caller has one.
int CreateManagerForPrinter(std::optional<HANDLE> handle, LPCWSTR printer)
{
    CTraceScope trace(L"CreatePrinterDependInfoManager");
    if (HasManager())
        return MODEL_INFO_OK;

    const CString driver = handle ? GetPrinterDriverNameByHandle(*handle) : GetPrinterDriverName(printer);
    if (driver.IsEmpty())
        return MODEL_INFO_FAILED;
    trace.Write(L"csDrv = %s\n", driver);

    const CString model =
        handle ? GetPrivateModelIDByHandle(*handle, printer, driver) : GetPrivateModelID(printer, driver);
    if (model.IsEmpty())
        return MODEL_INFO_FAILED;
    trace.Write(L"csMdlId = %s\n", model);

    const CString library =
        handle ? GetBmpResPathByHandle(*handle, driver, model, printer) : GetBmpResPath(driver, model, printer);
    trace.Write(L"csBmpResPath = %s\n", library);

    GetApp().m_BaseInfo.NoteQueriedPrinter(
        {.name = printer, .driver = driver, .model = model, .modelLibraryPath = library});
    return CreatePrinterDependInfoManager();
}
} // namespace

CPrinterDependInfoManager::CPrinterDependInfoManager()
{
    CTraceScope trace(L"CPrinterDependInfoManager::CPrinterDependInfoManager");
    m_hModule = LoadDriverLibrary(GetApp().m_BaseInfo.m_csBmpResName);
    if (m_hModule)
        BindModelLibrary();
}

CPrinterDependInfoManager::~CPrinterDependInfoManager()
{
    CTraceScope trace(L"CPrinterDependInfoManager::~CPrinterDependInfoManager");
}

void CPrinterDependInfoManager::BindModelLibrary()
{
    const HMODULE library = m_hModule.get();
    m_nPrinterTypeID = ReadValue(library, "GetPrinterTypeID");
    m_nCountryID = ReadValue(library, "GetCountryID");
    m_nInkCount = ReadValue(library, "GetInkCount");
    m_nInkCountMax = ReadValue(library, "GetInkCountMax");
    m_nInkCountRemain = ReadValue(library, "GetInkCountRemain");
    m_nInkGrayOut = ReadValue(library, "GetInkGrayOut", DEFAULT_INK_GRAY_OUT);

    ReadTable(library, "GetCsicCheck", m_CsicCheck);
    ReadTable(library, "GetColorNotifyTable", m_ColorNotify);
    ReadTable(library, "GetMonitorSettingInfo", m_MonitorSetting);
    ReadTable(library, "GetPrinterBmpTable", m_PrinterBmp);
    BindStatusCodes();
    ReadTable(library, "GetStatusInfo", m_StatusInfo);
    ReadTable(library, "GetInkConditionIDTable", m_InkCondition);
    ReadTable(library, "GetInkErrReportIDTable", m_InkErrReport);
    ReadTable(library, "GetInkWrnReportIDTable", m_InkWrnReport);
    ReadTable(library, "GetInkCartTable", m_InkCart);
    ReadTable(library, "GetInkCsicCartTable", m_InkCsicCart);
    ReadTable(library, "GetInkIOCartSxTable", m_InkIOCartSx);
    ReadTable(library, "GetInkStatusInfo", m_InkStatus);
    m_CartColorCode = ToCountedRows<CartColorRow>(ReadRawTable(library, "GetCartColorCode"));

    ReadBlock(library, "GetCheckBeforePrintingTable", m_CheckBeforePrinting);
    ReadBlock(library, "GetCompileSw", m_CompileSw);
    if (const auto get = GetExport<ModelInkSelectFn>(library, "GetInkSelectNumber"))
        get(&m_InkSelect.first, &m_InkSelect.second);
    m_nPrinterModel = ReadValue(library, "GetPrinterModel");
    m_nPaperPathInfoTypeID = ReadValue(library, "GetPaperPathInfoTypeID", NO_PAPER_PATH_INFO);
}

void CPrinterDependInfoManager::BindStatusCodes()
{
    const RawTable table = ReadRawTable(m_hModule.get(), "GetStatusCode");
    if (table.count == 0)
        return;

    switch (table.bytes.size() / table.count)
    {
    case sizeof(StatusCodeRow):
        m_StatusCode = ToCountedRows<StatusCodeRow>(table);
        break;
    case sizeof(OldStatusCodeRow):
        m_StatusCodeForm = StatusCodeForm::Old;
        for (const OldStatusCodeRow& row : ToCountedRows<OldStatusCodeRow>(table))
        {
            m_StatusCode.push_back({.status = row.status,
                                    .error = row.error,
                                    .warning = row.warning,
                                    .detail = row.detail,
                                    .condition1 = row.condition1,
                                    .condition2 = row.condition2,
                                    .statusNo = row.statusNo});
        }
        break;
    default:
        m_StatusCodeForm = StatusCodeForm::Unknown;
    }
}

int CPrinterDependInfoManager::GetInkCountByKind(InkCountKind kind) const
{
    const int count = kind == INK_COUNT_MAX ? m_nInkCountMax : kind == INK_COUNT_REMAIN ? m_nInkCountRemain : 0;
    return std::clamp(count != 0 ? count : m_nInkCount, 0, MAX_INKS);
}

int CPrinterDependInfoManager::GetCheckBeforePrintingItem(int id) const
{
    static constexpr std::pair<CheckItem, int32_t CheckBeforePrinting::*> ITEMS[] = {
        {CHECK_ITEM_CARTRIDGE, &CheckBeforePrinting::cartridge},
        {CHECK_ITEM_INK_SET, &CheckBeforePrinting::inkSet},
        {CHECK_ITEM_PAPER_PATH, &CheckBeforePrinting::paperPath},
        {CHECK_ITEM_PHOTO_PAPER, &CheckBeforePrinting::photoPaper},
        {CHECK_ITEM_BLACK_INK_SAVE, &CheckBeforePrinting::blackInkSave},
        {CHECK_ITEM_PLATEN_GAP, &CheckBeforePrinting::platenGap},
        {CHECK_ITEM_SCRAPE, &CheckBeforePrinting::scrape},
        {CHECK_ITEM_12, &CheckBeforePrinting::item12},
        {CHECK_ITEM_CD_DVD_TRAY, &CheckBeforePrinting::trays},
        {CHECK_ITEM_ASF_TRAY, &CheckBeforePrinting::trays},
        {CHECK_ITEM_15, &CheckBeforePrinting::item15},
        {CHECK_ITEM_16, &CheckBeforePrinting::item16},
        {CHECK_ITEM_BLACK_PRINT_MODE, &CheckBeforePrinting::blackPrintMode},
        {CHECK_ITEM_18, &CheckBeforePrinting::item18},
        {CHECK_ITEM_19, &CheckBeforePrinting::item19},
    };
    for (const auto& [item, field] : ITEMS)
    {
        if (item == id)
            return m_CheckBeforePrinting.*field;
    }
    return 0;
}

std::span<const CsicCheckRow> CPrinterDependInfoManager::GetCsicCheck() const
{
    return RowsBefore<CsicCheckRow>(m_CsicCheck, &CsicCheckRow::inkBit, END_OF_TABLE);
}

std::span<const MonitorSettingRow> CPrinterDependInfoManager::GetMonitorSettingInfo() const
{
    return RowsBefore<MonitorSettingRow>(m_MonitorSetting, &MonitorSettingRow::textId, 0);
}

std::span<const InkConditionRow> CPrinterDependInfoManager::GetInkConditionIDTable() const
{
    return RowsBefore<InkConditionRow>(m_InkCondition, &InkConditionRow::meterId, 0);
}

std::span<const InkReportRow> CPrinterDependInfoManager::GetInkErrReportIDTable() const
{
    return RowsBefore<InkReportRow>(m_InkErrReport, &InkReportRow::meterId, 0);
}

std::span<const InkReportRow> CPrinterDependInfoManager::GetInkWrnReportIDTable() const
{
    return RowsBefore<InkReportRow>(m_InkWrnReport, &InkReportRow::meterId, 0);
}

std::span<const InkCartRow> CPrinterDependInfoManager::GetInkCsicCartTable() const
{
    return CartridgeRows(m_InkCsicCart);
}

std::span<const InkCartRow> CPrinterDependInfoManager::GetInkIOCartSxTable() const
{
    return CartridgeRows(m_InkIOCartSx);
}

std::span<const InkStatusRow> CPrinterDependInfoManager::GetInkStatusInfo() const
{
    return RowsBefore<InkStatusRow>(m_InkStatus, &InkStatusRow::inkCode, 0);
}

uint32_t CPrinterDependInfoManager::RCallColor() const
{
    return ReadValue(m_hModule.get(), "RCALLCOLOR");
}

uint32_t CPrinterDependInfoManager::GetW3rdParty(uint32_t logoResult) const
{
    return ReadInkMask(m_hModule.get(), "GETW3RDPARTY", logoResult);
}

uint32_t CPrinterDependInfoManager::GetWRefilled(uint32_t logoResult) const
{
    return ReadInkMask(m_hModule.get(), "GETWREFILLED", logoResult);
}

uint32_t CPrinterDependInfoManager::GetWRcMask(uint32_t cartridgeFlags) const
{
    return ReadInkMask(m_hModule.get(), "GETWRCMASK", cartridgeFlags);
}

CPrinterDependInfoManager& GetPrinterDependInfoManager()
{
    if (!HasManager() && CreatePrinterDependInfoManager() != MODEL_INFO_OK)
        throw std::bad_alloc();
    return *GetApp().pPrinterDependInfoManager;
}

int CreatePrinterDependInfoManager()
{
    CTraceScope trace(L"CreatePrinterDependInfoManager");
    try
    {
        const CAutoLock hold(g_creationLock);
        auto& manager = GetApp().pPrinterDependInfoManager;
        if (!manager)
            manager = std::make_unique<CPrinterDependInfoManager>();
        return MODEL_INFO_OK;
    }
    catch (const std::bad_alloc&)
    {
        trace.Write(L"GetApp()->pPrinterDependInfoManager == NULL\n");
        return MODEL_INFO_NO_MEMORY;
    }
    catch (...)
    {
        return MODEL_INFO_FAILED;
    }
}

int CreatePrinterDependInfoManager(LPCWSTR printerName)
{
    return CreateManagerForPrinter(std::nullopt, printerName);
}

int CreatePrinterDependInfoManager(HANDLE printer, LPCWSTR printerName)
{
    return CreateManagerForPrinter(printer, printerName);
}

// Takes no lock: at process exit its holder may be a thread that no longer exists.
int DestroyPrinterDependInfoManager()
{
    CTraceScope trace(L"DestroyPrinterDependInfoManager");
    if (auto& manager = GetApp().pPrinterDependInfoManager)
    {
        manager.reset();
        trace.Write(L"Succeeded in deletion PrinterDependInfoManager\n");
    }
    trace.Write(L"lRet = %d\n", MODEL_INFO_OK);
    return MODEL_INFO_OK;
}

int GetInkCount()
{
    return InkCount(INK_COUNT_PLAIN);
}

int GetInkCountMax()
{
    return InkCount(INK_COUNT_MAX);
}

int GetInkCountRemain()
{
    return InkCount(INK_COUNT_REMAIN);
}

uint32_t RCallColor()
{
    return GetPrinterDependInfoManager().RCallColor();
}

int GetPaperPathInfoTypeID()
{
    return GetPrinterDependInfoManager().GetPaperPathInfoTypeID();
}

int GetCheckBeforePrintingItem(int id)
{
    return GetPrinterDependInfoManager().GetCheckBeforePrintingItem(id);
}

const CompileSw& GetCompileSw()
{
    return GetPrinterDependInfoManager().GetCompileSw();
}

std::span<const CartColorRow> GetCartColorCode()
{
    return GetPrinterDependInfoManager().GetCartColorCode();
}

int GetColorNotifyValue(uint16_t inkCode)
{
    const auto table = GetPrinterDependInfoManager().GetColorNotifyTable();
    if (table.empty())
        return NO_COLOR_NOTIFY_TABLE;
    const auto rows = RowsBefore(table, &ColorNotifyRow::inkCode, END_INK_CODE);
    const auto row = std::ranges::find(rows, inkCode, &ColorNotifyRow::inkCode);
    return row != rows.end() ? row->value : 0;
}

MonitorSettingRow GetMonitorSettingItem(int index)
{
    for (const MonitorSettingRow& row : GetMonitorSettingTable())
    {
        if (row.textId != MONITOR_SETTING_HEADER && index-- == 0)
            return row;
    }
    return {};
}

int GetMonitorSettingHeader(int index)
{
    const auto rows = GetMonitorSettingTable();
    if (index < 0 || index >= std::ssize(rows) || rows[index].textId != MONITOR_SETTING_HEADER)
        return 0;
    return rows[index].item;
}
