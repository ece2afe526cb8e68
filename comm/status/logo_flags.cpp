#include "comm/status/logo_flags.h"

#include "core/app/model_info.h"
#include "core/log/trace.h"

#include <climits>

namespace
{
constexpr int JUDGED_BOXES = 2;

uint32_t KeepFirstFlags(const CTraceScope& trace, uint32_t errors, int count)
{
    trace.Write(L"Logo check Result & RC flag = %#x\n", errors);
    for (int index = 0; index < count; ++index)
        TraceLogoFlag(trace, errors, index);
    return errors & ((1u << count) - 1);
}
} // namespace

uint32_t CheckLOGOflagErr(uint32_t logoResult, uint32_t cartridgeFlags)
{
    const CTraceScope trace(L"CsicWrDlg::CheckLOGOflagErr");
    const CPrinterDependInfoManager& model = GetPrinterDependInfoManager();
    const uint32_t marked = model.GetW3rdParty(logoResult) | model.GetWRefilled(logoResult);
    return KeepFirstFlags(trace, LOWORD(marked & model.GetWRcMask(cartridgeFlags)), GetInkCount());
}

uint32_t CheckMainteGenuineErr(uint32_t genuineResult, uint32_t boxFlags)
{
    const CTraceScope trace(L"CMainteWaitDlg::CheckMainteGenuineErr");
    const uint32_t marked = genuineResult | genuineResult >> CHAR_BIT;
    return KeepFirstFlags(trace, marked & boxFlags & MAINTENANCE_BOX_FLAGS, JUDGED_BOXES);
}

void TraceLogoFlag(const CTraceScope& trace, uint32_t flags, int index)
{
    trace.Write(L"*** Bit %d   ink : %s\n", index, IsFlagged(flags, index) ? L"Error ***" : L"Ok    ***");
}
