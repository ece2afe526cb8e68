#include "comm/direct/cartridge_verdict.h"

#include "comm/cartridges/csic_ii_status_check.h"
#include "comm/status/logo_flags.h"
#include "core/app/model_info.h"
#include "core/config/csic_settings.h"
#include "core/driver/driver_paths.h"
#include "core/driver/printer_identity.h"

namespace
{
std::optional<uint32_t> JudgeByChips(LPCWSTR printerName, const CGetPrinterStatus& reader, std::span<uint8_t> status)
{
    const CString driver = GetPrinterDriverName(printerName);
    CsicIIStatusCheck check(GetProfilePath(driver, GetPrivateModelID(printerName, driver), printerName));
    if (check.CheckComInkStatus(printerName, reader.GetChannel(), reader.GetChannelMode(), status) != CSIC_CHECK_OK)
        return std::nullopt;
    return check.GetLogoResult();
}
} // namespace

bool CartridgeVerdict::IsAllGenuine() const
{
    if (flaggedInks != 0)
        return false;
    CTraceScope(nullptr).Write(L"Genuine result : %#x\n", genuineResult);
    return genuineResult == DWORD_NOT_REPORTED || CheckMainteGenuineErr(genuineResult) == 0;
}

std::optional<CartridgeVerdict> JudgeCartridges(LPCWSTR printerName, HANDLE printer, const CGetPrinterStatus& reader,
                                                std::span<uint8_t> status)
{
    if (printer)
        CreatePrinterDependInfoManager(printer, printerName);
    else
        CreatePrinterDependInfoManager(printerName);

    CsicStatusCheck check;
    if (check.CheckPrnStatus(reader.GetChannel(), reader.GetChannelMode(), status) != CSIC_CHECK_OK)
        return std::nullopt;

    std::optional<uint32_t> flaggedInks = 0;
    if (const uint32_t logoResult = check.GetLogoResultField(); logoResult != DWORD_NOT_REPORTED)
        flaggedInks = CheckLOGOflagErr(logoResult, RCallColor());
    else if (!JudgesCartridgesItself())
        flaggedInks = JudgeByChips(printerName, reader, status);

    if (!flaggedInks)
        return std::nullopt;
    return CartridgeVerdict{*flaggedInks, check.GetGenuineResultField()};
}
