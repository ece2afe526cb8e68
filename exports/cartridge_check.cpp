#include <k_rn73w2.h>

#include "comm/cartridges/csic_ii_status_check.h"
#include "comm/transport/model_check.h"
#include "core/app/app.h"
#include "core/app/model_info.h"
#include "core/app/resource_modules.h"
#include "core/driver/driver_paths.h"
#include "core/driver/printer_identity.h"
#include "core/driver/usage_info_library.h"
#include "exports/boundary.h"
#include "ui/alerts/pemblo_wait_dlg.h"

namespace
{
// The caller's blocks.
struct CheckOutput
{
    WMX_CSIC_RESULT* result;
    WMX_CSIC_DETAIL* detail;
    DWORD* detailSize;
};

enum class AfterCheck
{
    Nothing,
    SendReset,
};

class CCheckGenuineCartridge
{
public:
    CCheckGenuineCartridge(const CString& printerName, const CheckOutput& output)
        : m_csPrinterName(printerName), m_output(output)
    {
    }

    int ProcMain(AfterCheck afterCheck);

private:
    int SetUpPrinter();
    int SendReset() const;
    void WriteOutput(const CPembloWaitDlg& dialog) const;

    const CTraceScope m_trace{L"CCheckGenuineCartridge::ProcMain"};
    const CString m_csPrinterName;
    const CheckOutput m_output;
    CResourceModules m_modules;
};

int CCheckGenuineCartridge::ProcMain(AfterCheck afterCheck)
{
    m_trace.Write(L"lpFriendlyName = %s\n", m_csPrinterName);
    if (m_csPrinterName.IsEmpty())
    {
        m_trace.Write(L"Error lpFriendlyName\n");
        return WMX_CSIC_ERR_PRINTER_NAME;
    }
    if (!m_output.detailSize)
    {
        m_trace.Write(L"Error lpDetailSize\n");
        return WMX_CSIC_ERR_DETAIL_SIZE;
    }

    const CScopedKOAUDFRouting routing(KOAUDF_BY_PRINTER, m_csPrinterName);
    if (routing.Failed())
        return WMX_CSIC_ERR_FAILED;
    if (*m_output.detailSize < sizeof(WMX_CSIC_DETAIL) || !m_output.result || !m_output.detail)
    {
        m_trace.Write(L"Error CSIC_ERR_BUFFSIZE\n");
        *m_output.detailSize = sizeof(WMX_CSIC_DETAIL);
        return WMX_CSIC_ERR_BUFFSIZE;
    }
    if (const int result = SetUpPrinter(); result != WMX_CSIC_OK)
        return result;

    CPembloWaitDlg dialog;
    const int answer = dialog.DoModal(m_csPrinterName);
    if (dialog.GetResultCode() != WMX_CSIC_OK)
    {
        m_trace.Write(L"Error PembloCSICcheck Result = %d\n", dialog.GetResultCode());
        return dialog.GetResultCode();
    }

    const int result = afterCheck == AfterCheck::SendReset && answer == IDOK ? SendReset() : WMX_CSIC_OK;
    WriteOutput(dialog);
    return result;
}

int CCheckGenuineCartridge::SetUpPrinter()
{
    const auto names = GetPrinterDriverAndPort(m_csPrinterName);
    if (!names)
        return WMX_CSIC_ERR_DRIVER_NAME;
    m_trace.Write(L"Driver = %s, Port = %s\n", names->driver, names->port);
    G_csCommonKey = GetDriverKey(names->driver);

    const CString model = GetPrivateModelID(m_csPrinterName, names->driver);
    if (model.IsEmpty())
        return WMX_CSIC_ERR_MODEL_ID;
    m_trace.Write(L"ModelID = %s\n", model);

    CBaseInfo& base = GetApp().m_BaseInfo;
    base.SetPrinterInformation(m_csPrinterName, names->driver, names->port, model);
    if (base.m_csResDllName.IsEmpty() || base.m_csBmpResName.IsEmpty())
        return WMX_CSIC_ERR_RESOURCES;
    if (const int result = CheckModelID(m_csPrinterName, model); result < 0)
        return result;

    GetApp().ReadProfileValue(model, base.m_csProfileName);
    const bool loaded = m_modules.LoadResources(base.m_csResDllName) && m_modules.LoadBitmaps(base.m_csBmpResName);
    return loaded ? WMX_CSIC_OK : WMX_CSIC_ERR_RESOURCES;
}

int CCheckGenuineCartridge::SendReset() const
{
    m_trace.Write(L"bexCommand == TRUE and iRet == IDOK\n");
    CsicIIStatusCheck check(GetApp().m_BaseInfo.m_csProfileName);
    check.SetUseWindow(RunInCheckWindow);
    return check.CheckComInkStatus(m_csPrinterName, {.replacementReset = true});
}

void CCheckGenuineCartridge::WriteOutput(const CPembloWaitDlg& dialog) const
{
    *m_output.result = dialog.GetSummary();

    WMX_CSIC_DETAIL& detail = *m_output.detail;
    detail.nInkCount = GetInkCount();
    detail.pInks = detail.aInks;
    std::ranges::copy(dialog.GetInks(), detail.aInks);
    for (int index = 0; index < detail.nInkCount; ++index)
    {
        const WMX_CSIC_INK& ink = detail.aInks[index];
        m_trace.Write(L"Result idx : %d, m1 = %#x, m2 = %#x, LogoError = %s\n", index, ink.byInkCode, ink.byColorCode,
                      ink.bLogoError ? L"Error" : L"Nomal");
    }
}

template <class Character>
int CheckGenuineCartridge(LPCWSTR exportName, const Character* printerName, const CheckOutput& output,
                          AfterCheck afterCheck)
{
    return GuardExport(WMX_CSIC_ERR_INTERRUPTED, [&] {
        const CTraceScope trace(exportName);
        const CString name(printerName);
        CreatePrinterDependInfoManager(name);
        const int result = CCheckGenuineCartridge(name, output).ProcMain(afterCheck);
        trace.Write(L"Result : %d\n", result);
        trace.Write(L"End %s\n", exportName);
        return result;
    });
}
} // namespace

int WMXAPI PrCheckGenuineCartridgeA(LPCSTR lpFriendlyName, WMX_CSIC_RESULT* lpResult, WMX_CSIC_DETAIL* lpDetail,
                                    DWORD* lpDetailSize)
{
    return CheckGenuineCartridge(L"PrCheckGenuineCartridgeA", lpFriendlyName, {lpResult, lpDetail, lpDetailSize},
                                 AfterCheck::Nothing);
}

int WMXAPI PrCheckGenuineCartridgeW(LPCWSTR lpFriendlyName, WMX_CSIC_RESULT* lpResult, WMX_CSIC_DETAIL* lpDetail,
                                    DWORD* lpDetailSize)
{
    return CheckGenuineCartridge(L"PrCheckGenuineCartridgeW", lpFriendlyName, {lpResult, lpDetail, lpDetailSize},
                                 AfterCheck::Nothing);
}

int WMXAPI PrCheckGenuineCartridge2A(LPCSTR lpFriendlyName, WMX_CSIC_RESULT* lpResult, WMX_CSIC_DETAIL* lpDetail,
                                     DWORD* lpDetailSize)
{
    return CheckGenuineCartridge(L"PrCheckGenuineCartridge2A", lpFriendlyName, {lpResult, lpDetail, lpDetailSize},
                                 AfterCheck::SendReset);
}

int WMXAPI PrCheckGenuineCartridge2W(LPCWSTR lpFriendlyName, WMX_CSIC_RESULT* lpResult, WMX_CSIC_DETAIL* lpDetail,
                                     DWORD* lpDetailSize)
{
    return CheckGenuineCartridge(L"PrCheckGenuineCartridge2W", lpFriendlyName, {lpResult, lpDetail, lpDetailSize},
                                 AfterCheck::SendReset);
}
