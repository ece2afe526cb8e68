#pragma once

#include "core/base/string.h"
#include "core/driver/model_api.h"

#include <windows.h>
#include <array>
#include <memory>
#include <optional>
#include <span>

class CMultiLangCtrl;

// Closes a run of left-to-right text, such as an ordering code, inside a right-to-left one.
constexpr wchar_t LEFT_TO_RIGHT_MARK = 0x200E;

// The cartridge code of each ink position.
using InkCodes = std::array<uint16_t, MAX_INKS>;

// The names of a driver's ink colours and cartridges. A text that cannot be had is empty.
class CPrnInkInfo
{
public:
    // Null stands for the application's resource module.
    explicit CPrnInkInfo(HMODULE resourceModule = nullptr);
    virtual ~CPrnInkInfo();

    static std::span<const InkCartRow> GetpInkCartTable();
    static std::span<const InkCartRow> GetpInkCsicCartTable();
    static std::span<const InkCartRow> GetpInkIOCartSxTable();

    CString LoadResString(UINT id) const;

    // From the language module, else from the driver information file.
    CString GetInkColorName(LPCWSTR driverInfoFile, int colorIndex);
    CString GetInkColorNameByPrinter(LPCWSTR printerName, int colorIndex);
    // The same, with a line break for each "/".
    CString GetInkColorNameLines(LPCWSTR printerName, int colorIndex);

    // The resource text, followed directly by the colour's name.
    CString GetInkText(LPCWSTR printerName, UINT textId, int colorIndex);

    // The colour name of the cartridge with that code at that ink position.
    CString GetInkName(LPCWSTR printerName, uint16_t inkCode, int inkIndex);

private:
    bool UsePrinter(LPCWSTR printerName);

    HMODULE m_hResModule;
    CString m_csPrinterName;
    CString m_csDriverName;
    CString m_csModelName;
    CString m_csDriverInfoFile;
    std::unique_ptr<CMultiLangCtrl> m_pLanguage;
};

// A cartridge's text, split for two labels.
struct CartridgeLines
{
    CString first;  // from the resource library
    CString second; // the driver's text for the colour
};

// Cartridge names for one printer, marked so that they keep their order in a right-to-left resource library. The
// look-ups give nothing when the model does not list the cartridge.
class CPrnInkInfoEx : public CPrnInkInfo
{
public:
    explicit CPrnInkInfoEx(LPCWSTR printerName, HMODULE resourceModule = nullptr);

    std::optional<CString> GetCsicCartName(int inkIndex);
    // `inkCodes` are those of a status record (CStatusBuff::ReportedInkCodes).
    std::optional<CString> GetInkCartName(std::span<const uint16_t> inkCodes, int inkIndex);

    // The cartridge's resource text, a line break, and the colour's name.
    std::optional<CString> GetInkCartVertical(uint16_t inkCode, int inkIndex);
    std::optional<CartridgeLines> GetInkCartVerticalPart(uint16_t inkCode, int inkIndex);
    // The same two lines, unless the driver's ordering key overrides them.
    std::optional<CartridgeLines> GetDunxCartridgeSx(uint16_t inkCode, uint16_t size, int inkIndex);

    // The model's usual cartridges, for use before the printer has named its own.
    static std::optional<InkCodes> GetInkCartCodes();
    // The colour-notify value of an ink's usual cartridge, or 0.
    static int FindInkCartValue(int inkIndex);

private:
    CString CartridgeName(const InkCartRow& row);

    bool m_bRtlReading;
    CString m_csPrinter;
};

// Whether the module's status window reads right to left. Null stands for the application's resource module.
bool IsResourceRtlReading(HMODULE module = nullptr);

enum class IoUrlOwner
{
    Printer, // the key is named after this printer's driver
    Model,   // the key is named after the text itself
};

// A value of the machine's "IO_URL" ordering key, or empty.
CString GetIoUrlValue(LPCWSTR valueName, LPCWSTR printerOrModel, IoUrlOwner owner);
