#include "core/config/ink_info.h"

#include "core/app/app.h"
#include "core/app/model_info.h"
#include "core/base/resource_bytes.h"
#include "core/config/ordering_settings.h"
#include "core/driver/dialog_template.h"
#include "core/driver/ini_file.h"
#include "core/driver/language_module.h"
#include "core/driver/printer_identity.h"
#include "core/driver/resource_ids.h"
#include "core/log/trace.h"

#include <ranges>

namespace
{
// With the terminator.
constexpr int NAME_CAPACITY = 127;
constexpr int LINES_CAPACITY = 128;

constexpr wchar_t LINE_BREAK[] = L"\r\n";
constexpr wchar_t INK_SECTION[] = L"InkInfo";

// By colour index.
constexpr LPCWSTR COLOR_KEYS[] = {L"BK", L"CL", L"CY", L"MA", L"YE",  L"LC", L"LM", L"DY", L"PK",
                                  L"LK", L"MK", L"RD", L"BL", L"LLK", L"CB", L"OR", L"GR"};

// The ordering key may override both lines of the first inks, in the values "011"... and "111"...
constexpr int OVERRIDABLE_INKS = 9;
constexpr int FIRST_CODE_VALUE = 11;
constexpr int FIRST_TEXT_VALUE = 111;

const InkCartRow* FindCartridge(std::span<const InkCartRow> rows, uint16_t inkCode, int inkIndex)
{
    const auto row = std::ranges::find_if(
        rows, [&](const InkCartRow& row) { return row.inkIndex == inkIndex && row.inkCode == inkCode; });
    return row != rows.end() ? &*row : nullptr;
}

CString MarkLeftToRight(const CString& first, const CString& second)
{
    return FormatString(L"%s%c%s%c", first, LEFT_TO_RIGHT_MARK, second, LEFT_TO_RIGHT_MARK);
}

// A cartridge's text always has a break after its first line.
CartridgeLines SplitLines(const CString& text)
{
    const int lineBreak = text.Find(LINE_BREAK);
    return {text.Left(lineBreak), text.Mid(lineBreak + SafeStrlen(LINE_BREAK))};
}
} // namespace

CPrnInkInfo::CPrnInkInfo(HMODULE resourceModule)
    : m_hResModule(resourceModule), m_pLanguage(std::make_unique<CMultiLangCtrl>())
{
}

CPrnInkInfo::~CPrnInkInfo() = default;

std::span<const InkCartRow> CPrnInkInfo::GetpInkCartTable()
{
    CTraceScope trace(L"CPrnInkInfo::GetpInkCartTable");
    return GetPrinterDependInfoManager().GetInkCartTable();
}

std::span<const InkCartRow> CPrnInkInfo::GetpInkCsicCartTable()
{
    CTraceScope trace(L"CPrnInkInfo::GetpInkCsicCartTable");
    return GetPrinterDependInfoManager().GetInkCsicCartTable();
}

std::span<const InkCartRow> CPrnInkInfo::GetpInkIOCartSxTable()
{
    CTraceScope trace(L"CPrnInkInfo::GetpInkIOCartSxTable");
    return GetPrinterDependInfoManager().GetInkIOCartSxTable();
}

CString CPrnInkInfo::LoadResString(UINT id) const
{
    return LoadResourceString(id, m_hResModule ? m_hResModule : GetResourceModule()).Left(NAME_CAPACITY - 1);
}

CString CPrnInkInfo::GetInkColorName(LPCWSTR driverInfoFile, int colorIndex)
{
    if (colorIndex < 0 || colorIndex >= std::ssize(COLOR_KEYS))
        return {};
    const LPCWSTR key = COLOR_KEYS[colorIndex];

    if (m_csDriverName.IsEmpty())
        m_csDriverName = ReadIniString(L"VersionInformation", L"DriverName", driverInfoFile);
    if (m_csModelName.IsEmpty())
        m_csModelName = ReadIniString(COMMON_DRIVER_SECTION, L"ModelName", driverInfoFile);

    if (m_pLanguage->IsInitialized() || m_pLanguage->Initialize(m_csPrinterName, m_csDriverName, m_csModelName))
    {
        if (const auto name = m_pLanguage->GetInkCode(key, NAME_CAPACITY))
            return *name;
    }

    const CString& rid = GetApp().m_csRID;
    const CString section = rid.IsEmpty() ? CString(INK_SECTION) : FormatString(L"%s:%s", INK_SECTION, rid);
    return ReadIniString(section, key, driverInfoFile, NAME_CAPACITY);
}

// False when the printer's driver information file cannot be found.
bool CPrnInkInfo::UsePrinter(LPCWSTR printerName)
{
    m_csPrinterName = printerName;
    if (m_csDriverInfoFile.IsEmpty())
        m_csDriverInfoFile = GetDriverDataFile(printerName);
    return !m_csDriverInfoFile.IsEmpty();
}

CString CPrnInkInfo::GetInkColorNameByPrinter(LPCWSTR printerName, int colorIndex)
{
    return UsePrinter(printerName) ? GetInkColorName(m_csDriverInfoFile, colorIndex) : CString();
}

CString CPrnInkInfo::GetInkColorNameLines(LPCWSTR printerName, int colorIndex)
{
    CString name = GetInkColorNameByPrinter(printerName, colorIndex);
    name.Replace(L"/", LINE_BREAK);
    return name.GetLength() < LINES_CAPACITY ? name : CString();
}

CString CPrnInkInfo::GetInkText(LPCWSTR printerName, UINT textId, int colorIndex)
{
    if (!UsePrinter(printerName))
        return {};
    const CString text = LoadResString(textId);
    return text.IsEmpty() ? text : text + GetInkColorName(m_csDriverInfoFile, colorIndex);
}

CString CPrnInkInfo::GetInkName(LPCWSTR printerName, uint16_t inkCode, int inkIndex)
{
    const auto rows = RowsBefore(GetpInkCartTable(), &InkCartRow::textId, END_OF_TABLE);
    const InkCartRow* row = FindCartridge(rows, inkCode, inkIndex);
    return row ? GetInkColorNameByPrinter(printerName, row->colorIndex) : CString();
}

CPrnInkInfoEx::CPrnInkInfoEx(LPCWSTR printerName, HMODULE resourceModule)
    : CPrnInkInfo(resourceModule), m_bRtlReading(IsResourceRtlReading(resourceModule)), m_csPrinter(printerName)
{
}

CString CPrnInkInfoEx::CartridgeName(const InkCartRow& row)
{
    if (!m_bRtlReading)
        return GetInkText(m_csPrinter, row.textId, row.colorIndex);
    return MarkLeftToRight(LoadResourceString(row.textId), GetInkColorNameByPrinter(m_csPrinter, row.colorIndex))
        .Left(MAX_PATH - 1);
}

std::optional<CString> CPrnInkInfoEx::GetCsicCartName(int inkIndex)
{
    const auto rows = GetpInkCsicCartTable();
    const auto row = std::ranges::find(rows, inkIndex, &InkCartRow::inkIndex);
    if (row == rows.end())
        return std::nullopt;
    return CartridgeName(*row);
}

std::optional<CString> CPrnInkInfoEx::GetInkCartName(std::span<const uint16_t> inkCodes, int inkIndex)
{
    if (inkIndex < 0 || inkIndex >= std::ssize(inkCodes))
        return std::nullopt;
    const auto rows = RowsBefore(GetpInkCartTable(), &InkCartRow::inkIndex, END_OF_TABLE);
    const InkCartRow* row = FindCartridge(rows, inkCodes[inkIndex], inkIndex);
    if (!row)
        return std::nullopt;
    return CartridgeName(*row);
}

std::optional<CString> CPrnInkInfoEx::GetInkCartVertical(uint16_t inkCode, int inkIndex)
{
    CTraceScope trace(L"CPrnInkInfoEx::GetInkCartVertical");
    if (inkIndex < 0)
        return std::nullopt;
    trace.Write(L"Get Tcode from vif\n");
    const InkCartRow* row = FindCartridge(GetpInkIOCartSxTable(), inkCode, inkIndex);
    if (!row)
        return std::nullopt;

    const CString first = LoadResString(row->textId) + LINE_BREAK;
    CString second = GetInkColorNameLines(m_csPrinter, row->colorIndex);
    if (m_bRtlReading)
        second.Replace(LINE_BREAK, MarkLeftToRight(L"", LINE_BREAK));

    const CString text = m_bRtlReading ? MarkLeftToRight(first, second) : first + second;
    trace.Write(L"csBuffer = %s\n", text);
    return text;
}

std::optional<CartridgeLines> CPrnInkInfoEx::GetInkCartVerticalPart(uint16_t inkCode, int inkIndex)
{
    const auto text = GetInkCartVertical(inkCode, inkIndex);
    if (!text)
        return std::nullopt;
    return SplitLines(*text);
}

std::optional<CartridgeLines> CPrnInkInfoEx::GetDunxCartridgeSx(uint16_t inkCode, uint16_t size, int inkIndex)
{
    CTraceScope trace(L"CPrnInkInfoEx::GetDunxCartridgeSx");
    trace.Write(L"nIdx = %d, wInkCode = %d, wSize = %d\n", inkIndex, inkCode, size);
    const auto lines = GetInkCartVerticalPart(inkCode, inkIndex);
    if (!lines)
        return std::nullopt;
    trace.Write(L"csLoad1 = %s, csLoad2 = %s\n", lines->first, lines->second);
    if (inkIndex >= OVERRIDABLE_INKS)
        return lines;

    const auto readOverride = [&](int firstValue) {
        return GetIoUrlValue(FormatString(L"%03d", firstValue + inkIndex), m_csPrinter, IoUrlOwner::Printer);
    };
    const CString code = readOverride(FIRST_CODE_VALUE);
    if (code.IsEmpty())
        return lines;
    const CString text = readOverride(FIRST_TEXT_VALUE);
    return CartridgeLines{code, text.IsEmpty() ? lines->second : text};
}

std::optional<InkCodes> CPrnInkInfoEx::GetInkCartCodes()
{
    const auto rows = GetPrinterDependInfoManager().GetColorNotifyTable();
    if (rows.empty())
        return std::nullopt;
    InkCodes codes = {};
    std::ranges::transform(rows | std::views::take(GetInkCountMax()), codes.begin(), &ColorNotifyRow::inkCode);
    return codes;
}

int CPrnInkInfoEx::FindInkCartValue(int inkIndex)
{
    const auto codes = GetInkCartCodes();
    if (!codes || inkIndex < 0 || inkIndex >= MAX_INKS)
        return 0;
    for (const auto& row : GetPrinterDependInfoManager().GetColorNotifyTable() | std::views::take(GetInkCountMax()))
    {
        if (row.inkIndex == inkIndex && row.inkCode == (*codes)[inkIndex])
            return row.value;
    }
    return 0;
}

bool IsResourceRtlReading(HMODULE module)
{
    if (!module)
        module = GetResourceModule();
    if (!module)
        return false;
    const auto exStyle = ParseDialogExStyle(LoadResourceBytes(module, IDD_DETAIL, RT_DIALOG));
    return exStyle && (*exStyle & WS_EX_RTLREADING);
}

CString GetIoUrlValue(LPCWSTR valueName, LPCWSTR printerOrModel, IoUrlOwner owner)
{
    const CString name = owner == IoUrlOwner::Model ? CString(printerOrModel) : GetPrinterDriverName(printerOrModel);
    if (name.IsEmpty())
        return {};

    constexpr DWORD MAX_VALUE_BYTES = MAX_PATH * sizeof(wchar_t);
    return OpenIoUrlKey(name)->GetString(valueName, L"", MAX_VALUE_BYTES);
}
