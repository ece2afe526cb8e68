#include "comm/status/logo_flags.h"

#include "core/config/model_info.h"
#include "core/log/trace.h"

uint32_t CheckLOGOflagErr(uint32_t logoResult, uint32_t cartridgeFlags)
{
    CTraceScope trace(L"CsicWrDlg::CheckLOGOflagErr");
    const CPrinterDependInfoManager& model = GetPrinterDependInfoManager();
    const uint32_t errors =
        LOWORD((model.GetW3rdParty(logoResult) | model.GetWRefilled(logoResult)) & model.GetWRcMask(cartridgeFlags));
    trace.Write(L"Logo check Result & RC flag = %#x\n", errors);

    const int inkCount = GetInkCount();
    for (int ink = 0; ink < inkCount; ++ink)
        trace.Write(L"*** Bit %d   ink : %s\n", ink, errors >> ink & 1 ? L"Error ***" : L"Ok    ***");
    return errors & ((1u << inkCount) - 1);
}

InkStateType GetInkStateType(const CPrinterStatus& status)
{
    const CStatusBuff* record = status.GetStatusBuff();
    if (!record || record->m_dwLogoResult == DWORD_NOT_REPORTED)
        return INK_STATE_TYPE_GENUINE;
    return status.CheckInkStateType(CheckLOGOflagErr(record->m_dwLogoResult, RCallColor()));
}
